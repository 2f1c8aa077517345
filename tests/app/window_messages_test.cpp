// System messages in the window: a refusal shows over the popup the player
// tapped in, and the banner never takes the taps meant for that popup.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

class WindowMessagesTest : public WindowHarness {};

// Where an item of this object or one of its descendants stands in the frame's order; -1 when none is drawn.
int LastDrawnUnder(const FrameLayout& layout, const GameObject* root) {
  int last = -1;
  const auto& items = layout.items();
  for (size_t i = 0; i < items.size(); ++i)
    for (const GameObject* o = items[i].object.get(); o; o = o->parent())
      if (o == root) last = int(i);
  return last;
}

TEST_F(WindowMessagesTest, ARefusedPurchaseShowsItsMessageOverTheOpenPopupsAndLetsTheirTapsThrough) {
  GameOnDisk game(TempFile("game_messages"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  ResourcesManager::instance->Value_Apple = 50000;
  ResourcesManager::instance->Value_Honor = 0;
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path); };
  const std::string detail = facility::kDetailPopups[facility::kMassage];

  ASSERT_TRUE(click("Btn_Facility"));
  ASSERT_TRUE(click(std::string(UI_Facility::kPopup) + "/Icon_Table_03"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail));
  auto* shown = UI_Facility_Menu_Detail_Massage::instance;
  ASSERT_NE(shown, nullptr);
  ASSERT_GT(shown->Field_03_Value, 0) << "the third mat needs honor";
  GameObject* banner = GameManager::instance->Canvas_SystemMessage;
  ASSERT_FALSE(banner->activeInHierarchy());

  ASSERT_TRUE(click(detail + "/Button_Buy"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail)) << "a refused purchase keeps the detail open";
  ASSERT_TRUE(banner->activeInHierarchy());
  GameObject* text = GameManager::instance->SystemMessage->Find("Text_Message");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->label->text, "You need " + std::to_string(shown->Field_03_Value) + " honor!");

  fe.Frame(0);
  const FrameLayout& layout = fe.layout();
  const int popups = LastDrawnUnder(layout, game.rt.popups().canvas());
  const int message = LastDrawnUnder(layout, banner);
  ASSERT_GE(popups, 0);
  EXPECT_GT(message, popups) << "the message is drawn after (over) every popup";
  const DrawItem* words = layout.Find(text);
  ASSERT_NE(words, nullptr);
  EXPECT_TRUE(OnScreen(words));

  // What lies under the banner answers a tap there as it would without it.
  const DrawItem* panel = layout.Find(GameManager::instance->SystemMessage->Find("Panel_SystemMessage"));
  ASSERT_NE(panel, nullptr);
  for (float x : {panel->rect.x + 8, panel->rect.CentreX(), panel->rect.x + panel->rect.w - 8}) {
    GameObject* hit = layout.HitTest(x, panel->rect.CentreY());
    EXPECT_NE(hit, nullptr) << "the popup's backdrop or a control takes the tap at x " << x;
    for (GameObject* o = hit; o; o = o->parent()) EXPECT_NE(o, banner) << "the banner took a tap at x " << x;
  }

  const auto file = TempFile("message_over_popup.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  const float k = float(pic->w) / float(kScreenWidth);
  const Rect seen{words->rect.x * k, words->rect.y * k, words->rect.w * k, words->rect.h * k};
  EXPECT_GT(InkPixels(Crop(*pic, seen)), 40u) << "the message's words show in the picture";

  // The banner fades out and leaves the popup as it was.
  game.rt.RunFor(3.5);
  EXPECT_FALSE(banner->activeInHierarchy());
  EXPECT_TRUE(game.rt.popups().IsVisible(detail));
}

}  // namespace
