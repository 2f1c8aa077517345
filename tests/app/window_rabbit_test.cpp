// The space rabbit's quiz in the window: the rabbit, its story and offer and
// the quiz's answers are all worked with the mouse.
#include <gtest/gtest.h>

#include "app/common/ShopGrants.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "guests/UI_Special_Story.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// Both languages' names must fit their buttons.
class WindowRabbitTest : public WindowHarness, public ::testing::WithParamInterface<SystemLanguage> {};

TEST_P(WindowRabbitTest, AMousePlaysTheQuizAndTheRightAnswerEndsInTheRabbitsLoss) {
  // The language goes into the folder and the picture names, so the two runs do not overwrite each
  // other's files.
  const std::string language = GetParam() == SystemLanguage::Korean ? "kr" : "en";
  GameOnDisk game(TempFile("game_rabbit_" + language), GetParam());
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  Json_UserData::instance->UserData->UserData_Honor = 12.0;
  // The grant answers with a value when it is refused, so an empty result means the rabbit is on
  // its way.
  ASSERT_FALSE(GrantToShop("special-spacerabbit", 0).has_value());
  // Each look is kept in the test's folder, for a person to see.
  auto keep = [&](const std::string& what) {
    fe.Frame(0);
    auto shot = fe.RenderAndRead();
    ASSERT_TRUE(shot);
    WriteFileBytes(TempFile("space_rabbit_" + what + "_" + language + ".png"),
                   EncodeCompressedPng(shot->width, shot->height, shot->rgb));
  };
  game.rt.RunFor(4.6);
  keep("landing");  // the rabbit on its way down the beam
  game.rt.RunFor(3.4);
  Settle(fe);
  // An ASSERT inside a lambda leaves only the lambda. A failed click is recorded, but the test
  // goes on to the next check.
  auto click = [&](GameObject* obj) { ASSERT_TRUE(ClickObject(fe, obj)) << (obj ? obj->name : "nothing"); };
  GameObject* canvas = SpecialGuestManager::instance->SpecialStory_Canvas;
  GameObject* rabbit = game.rt.FindActive("Special_Guest_SpaceRabbit");
  ASSERT_TRUE(rabbit);
  // The rabbit takes a tap only once its release handler is set, so the test waits for that and
  // not for a fixed time.
  ASSERT_TRUE(game.rt.RunUntil([&] { return bool(rabbit->onRelease); }, 20)) << "landed and waiting for its tap";
  // One landing in twenty earns a report, whose card would take the tap.
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  game.rt.RunFor(0.1);
  Settle(fe);
  click(rabbit);
  ASSERT_TRUE(canvas->activeSelf()) << "the tap told no story";
  // Skips at most two stories and stops as soon as the canvas closes, so a single story works as
  // well.
  for (int story = 0; story < 2 && canvas->activeSelf(); ++story) {
    game.rt.RunFor(0.3);
    fe.Frame(0);
    click(canvas->Find("Btn_Story_Skip"));
  }
  ASSERT_TRUE(game.rt.popups().IsVisible(Guest_Special_Spacerabbit::kOfferPopup));
  click(game.rt.popups().Visible(Guest_Special_Spacerabbit::kOfferPopup)->Find("Btn_Minigame"));
  GameObject* popup = game.rt.popups().Visible(UI_Minigame_SpaceRabbit::kPopup);
  ASSERT_TRUE(popup);
  game.rt.RunFor(1.0);
  keep("countdown");
  // One second has already run, so waiting the full countdown again ends safely past it, with the
  // question on show.
  game.rt.RunFor(UI_Minigame_SpaceRabbit::kCountdownSeconds);
  fe.Frame(0);

  auto* quiz = popup->GetComponent<UI_Minigame_SpaceRabbit>();
  for (const DrawItem& item : fe.layout().items()) EXPECT_FALSE(item.placeholder) << item.sprite;
  EXPECT_TRUE(OnScreen(fe.layout().Find(quiz->Quiz_Image))) << "the picture flew off the screen";
  for (GameObject* caption : quiz->Answer_Caption) {
    EXPECT_FALSE(caption->label->text.empty());
    EXPECT_TRUE(OnScreen(fe.layout().Find(caption)));
  }
  keep("quiz");

  // The button is named after the question's own answer, so an answer of 2 clicks Answer_2. The
  // test stays right whichever question is drawn.
  click(popup->Find("Answer_" + std::to_string(quiz->Quiz_Answer)));
  EXPECT_FALSE(game.rt.popups().IsVisible(UI_Minigame_SpaceRabbit::kPopup));
  auto* story = canvas->GetComponent<UI_Special_Story>();
  ASSERT_TRUE(canvas->activeSelf());
  // The story that opens after the win is known by the index of its first entry. The canvas being
  // open would not be enough, since it also showed the rabbit's earlier stories.
  EXPECT_EQ(int(story->Cur_SpecialStory.front()->index), 5300);
}

// Runs the whole visit once for each language, as captions of different lengths must fit the same
// buttons.
INSTANTIATE_TEST_SUITE_P(Languages, WindowRabbitTest,
                         ::testing::Values(SystemLanguage::Korean, SystemLanguage::English));

}  // namespace
