/*
 * Follows the message banner through its life: shown at full strength, faded, then its canvas
 * switched off. The panel, the label and the honor icon each have their own opacity, and the times
 * are counted from the latest message. The tests therefore advance the clock to just before and
 * just after each change.
 */
#include "core/UI_SystemMessage.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "playerdata/Json_TextData.h"
#include "support/GameFixture.h"

namespace {

class SystemMessageTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootToMain());
    gm = GameManager::instance;
    banner = gm->SystemMessage->GetComponent<UI_SystemMessage>();
    ASSERT_NE(banner, nullptr);
  }
  bool CanvasOn() const { return gm->Canvas_SystemMessage->activeSelf(); }
  float Opacity() const { return *banner->message->groupAlpha; }

  GameManager* gm = nullptr;
  UI_SystemMessage* banner = nullptr;
};

TEST_F(SystemMessageTest, ShownFor2SecondsThenFadedAndSwitchedOffAt2Point75) {
  ASSERT_FALSE(CanvasOn());
  // The braces show that a plain message is displayed as given, with no placeholder filled in.
  gm->Send_System_Message("{0} stays {as} it is");
  EXPECT_TRUE(CanvasOn());
  EXPECT_EQ(banner->message->label->text, "{0} stays {as} it is");
  EXPECT_FLOAT_EQ(banner->panel->color.a, 0.8f);
  RunFor(1.95);
  EXPECT_FLOAT_EQ(banner->panel->color.a, 0.8f);
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);
  RunFor(0.3);  // 2.25 s: the panel fades, the label has dropped its steps of 2.1 and 2.2 s
  EXPECT_LT(banner->panel->color.a, 0.8f);
  EXPECT_GT(banner->panel->color.a, 0.0f);
  // Each step takes 0.15, so two leave 1 - 0.30 = 0.7. Seven take 1.05, which is why the later
  // check accepts zero or less.
  EXPECT_NEAR(Opacity(), 0.7f, 1e-4);
  RunFor(0.47);  // 2.72 s: the label's seven steps are done, the canvas still on
  EXPECT_LE(Opacity(), 0.0f);
  EXPECT_FALSE(banner->isCoroutine);
  EXPECT_TRUE(CanvasOn());
  RunFor(0.06);
  EXPECT_FALSE(CanvasOn());
}

TEST_F(SystemMessageTest, ANewMessageReplacesTheOldAndOnlyItsFadeSwitchesTheCanvasOff) {
  gm->Send_System_Message("first");
  RunFor(1.0);
  gm->Send_System_Message("second");
  // 3.7 s after the first message but 2.7 s after the second, so an old timer still running would
  // have switched the canvas off by now.
  RunFor(2.7);  // past the first message's end
  EXPECT_TRUE(CanvasOn());
  EXPECT_EQ(banner->message->label->text, "second");
  RunFor(0.1);
  EXPECT_FALSE(CanvasOn());
}

TEST_F(SystemMessageTest, HonorMessagePutsTheIconLeftOfTheTextAndAPlainOneCentresAgain) {
  std::string text = Json_TextData::instance->GetTextData(UI_SystemMessage::kHonorKey);
  ASSERT_NE(text.find("{0}"), std::string::npos);
  gm->Send_System_Message_Honor(25);
  std::string shown = banner->message->label->text;
  EXPECT_NE(shown.find("25"), std::string::npos);
  EXPECT_EQ(shown.find("{0}"), std::string::npos);
  int n = TextManager::Utf16_Length(shown);
  EXPECT_TRUE(Logged("text length   " + std::to_string(n)));
  EXPECT_TRUE(banner->icon_Honor->activeSelf());
  // The icon moves 3 units left for each UTF-16 unit of text, from a base of -51: ten units would
  // put it at -81.
  EXPECT_EQ(banner->icon_Honor->position, (plat::Vec3{-3.0f * float(n) - 51.0f, 5, 0}));
  EXPECT_EQ(banner->message->position, (plat::Vec3{60, 0, 0}));

  gm->Send_System_Message("plain");
  EXPECT_FALSE(banner->icon_Honor->activeSelf());
  EXPECT_EQ(banner->message->position, (plat::Vec3{0, 0, 0}));
}

TEST_F(SystemMessageTest, TheHonorIconFadesWithThePanel) {
  gm->Send_System_Message_Honor(200);
  RunFor(2.4);
  // The panel starts at 0.8 and the icon at 1, so dividing by 0.8 compares the share left of each.
  EXPECT_NEAR(banner->icon_Honor->color.a, banner->panel->color.a / 0.8f, 0.02f);
  EXPECT_LT(banner->icon_Honor->color.a, 1.0f);
}

}  // namespace
