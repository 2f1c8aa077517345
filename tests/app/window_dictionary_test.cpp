// A guest's dictionary card in the window: a need the shop lacks is drawn in
// red inside its line, the rest of the line in the card's ink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "playerdata/Json_Guest.h"
#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryData.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "tables/Json_Skill_Massage.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

constexpr int kGuest1006 = 6;  // needs skill 1004 (not learned by a new shop) and 35 honor
constexpr SDL_Color kUnmet{0xce, 0x2f, 0x13, 255};

class WindowDictionaryTest : public WindowHarness {};

TEST_F(WindowDictionaryTest, AnUnmetNeedIsRedInsideItsLine) {
  GameOnDisk game(TempFile("game_dictionary"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  Settle(fe);
  ASSERT_TRUE(ClickPath(fe, game.rt, "Btn_Menu"));
  ASSERT_TRUE(ClickPath(fe, game.rt, "UI-Popup_Menu/Btn_Dictionary"));
  ASSERT_TRUE(UI_Dictionary::instance);
  UI_Dictionary::instance->List_Dictionary_Guest[kGuest1006]->Open_Guest_Info();
  Settle(fe);
  GameObject* popup = game.rt.popups().Visible(UI_DictionaryInfo_Guest::kPopup);
  ASSERT_TRUE(popup);
  auto* card = popup->GetComponent<UI_DictionaryInfo_Guest>();
  ASSERT_TRUE(card && card->TextField_02);
  const DrawItem* drawn = fe.layout().Find(card->TextField_02);
  ASSERT_TRUE(drawn) << "the skill line is drawn";
  const Rect line = drawn->rect;  // the capture lays out a new frame

  const auto file = TempFile("dictionary_card.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  if (const char* keep = std::getenv("SNUGSHOP_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  const auto shot = ReadPng(file);
  ASSERT_TRUE(shot);
  // The label "...: " comes first and the skill's name after it: red only on the right.
  // The capture is of the reference screen, whatever the window's size.
  const float k = float(shot->w) / kScreenWidth;
  auto red = [&](float from, float to) {
    int n = 0;
    for (int y = int(line.y * k); y < int((line.y + line.h) * k); ++y)
      for (int x = int((line.x + line.w * from) * k); x < int((line.x + line.w * to) * k); ++x)
        n += Near(shot->At(x, y), kUnmet, 40);
    return n;
  };
  EXPECT_GT(red(0.6f, 1.0f), 20) << "the unmet skill's name is red";
  EXPECT_EQ(red(0.0f, 0.25f), 0) << "the line's label keeps the card's ink";
}

}  // namespace
