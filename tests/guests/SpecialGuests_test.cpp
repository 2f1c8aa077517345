/*
 * Runs the emperor, the cricket and the story canvas in a booted shop and checks what a tap on a
 * guest does in each state. A first tap tells the guest's story, and finishing it starts the
 * guest's act; once the story has been heard, a tap starts the act directly. The tests share that
 * heard state through Json_Special_Story, and some set it beforehand to skip the telling. Others
 * drive the canvas alone, to check the computed offer text and where the speaker stands.
 */
#include <gtest/gtest.h>

#include "app/common/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/NightManager.h"
#include "core/ResourcesManager.h"
#include "core/Pooling_Item.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Special_Story.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "platform/popup.h"
#include "guests/SpecialGuestFixture.h"

namespace {

class SpecialGuestTest : public SpecialGuestFixture {
 protected:
  static UI_Special_Story* Story() { return Canvas()->GetComponent<UI_Special_Story>(); }
  // Reads a text of the story canvas by the name of its child object; the name has to exist there,
  // as the result of Find is used unchecked.
  static std::string Shown(const char* label) { return Canvas()->Find(label)->label->text; }

  // The row is set before Invite_Special_Guest, and eight seconds pass so that the emperor stands
  // inside and can be tapped. Returns null when the pool hands out none, which every test checks
  // first.
  Guest_Special_EmperorNyang* InviteEmperor() {
    plat::GameObject* obj = Pooling_Guest::instance->Get_Special_EmperorNyang();
    if (!obj) return nullptr;
    obj->position = {-1.7f, 3.5f, 0};
    obj->SetActive(true);
    auto* emperor = obj->GetComponent<Guest_Special_EmperorNyang>();
    emperor->data_special = Row(1);
    emperor->Invite_Special_Guest();
    RunFor(8);  // the walk in
    return emperor;
  }
  // Counts over both lists, because a drop may be apples or honor and a test cannot know which one
  // it will be.
  int EmperorPickupsOut() {
    int out = 0;
    for (auto* list :
         {&Pooling_Item::instance->List_Item_AppleByEmperor, &Pooling_Item::instance->List_Item_HonorByEmperor})
      for (auto* item : *list) out += item->activeSelf() ? 1 : 0;
    return out;
  }
};

TEST_F(SpecialGuestTest, TheEmperorTellsItsStoryOnceRoamsForTwentySecondsAndLeavesMet) {
  Row(1)->Guest_Open = 1;
  const int counted = GameManager::instance->SpecialGuest_Count;
  auto* emperor = InviteEmperor();
  ASSERT_NE(emperor, nullptr);
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted + 1);
  EXPECT_TRUE(emperor->point->activeSelf());

  ASSERT_TRUE(player.Tap("Special_Guest_EmperorNyang"));
  ASSERT_TRUE(Canvas()->activeSelf());
  EXPECT_EQ(Shown("Story_Name"), Json_TextData::instance->GetTextData("Story_Name_Emperornyang"));
  RunFor(0.5);
  ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  EXPECT_FALSE(Canvas()->activeSelf());
  EXPECT_TRUE(SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Emperornyang_Story));
  EXPECT_TRUE(emperor->isActive);

  // The pauses keep the taps apart, and each of the three has to leave exactly one pickup lying.
  for (int tap = 0; tap < 3; ++tap) {
    RunFor(0.3);
    ASSERT_TRUE(player.Tap("Special_Guest_EmperorNyang"));
  }
  EXPECT_EQ(EmperorPickupsOut(), 3);

  RunFor(15.5);
  EXPECT_TRUE(emperor->TextCanvas->activeSelf());
  // About 3 * 0.3 + 15.5 = 16.4 s of the twenty have passed, so 3.6 remain and the label shows
  // them rounded up. Five more seconds bring it to 21.4, past the end.
  EXPECT_EQ(emperor->Countdown->label->text, "4");
  RunFor(5);
  EXPECT_FALSE(emperor->isActive);
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted);
  // The place is free and the row entered as soon as the roam ends; the walk out that follows
  // takes longer and is waited for separately.
  EXPECT_EQ(int(Row(1)->Guest_Get), 1);
  RunFor(20);
  EXPECT_FALSE(emperor->gameObject()->activeSelf());
}

TEST_F(SpecialGuestTest, TheAutomaticPlayerReadsTheEmperorsStoryAndSeesItOut) {
  auto* emperor = InviteEmperor();
  ASSERT_NE(emperor, nullptr);
  AutoPlayer player_at_controls(rt);
  // No test step taps here: the automatic player has to find the emperor, get through the story
  // and let the roam run out, all within its sixty seconds.
  player_at_controls.PlayFor(60);
  EXPECT_TRUE(SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Emperornyang_Story));
  EXPECT_FALSE(emperor->gameObject()->activeSelf()) << "roamed its twenty seconds and left";
}

TEST_F(SpecialGuestTest, AHeardStoryReplayedClosesWithoutActingAndATapStartsTheRoamAtOnce) {
  Json_Special_Story::instance->Complete_Story_Emperornyang();
  auto* emperor = InviteEmperor();
  ASSERT_NE(emperor, nullptr);
  SpecialGuestManager::instance->Show_SpecialStory(2000);
  // The limit of five taps keeps a story that never closes from hanging the test; the check after
  // the loop then fails instead.
  for (int line = 0; line < 5 && Canvas()->activeSelf(); ++line) ASSERT_TRUE(player.Tap("Btn_Story_Next"));
  EXPECT_FALSE(Canvas()->activeSelf());
  EXPECT_FALSE(emperor->isActive);

  RunFor(0.5);
  ASSERT_TRUE(player.Tap("Special_Guest_EmperorNyang"));
  EXPECT_FALSE(Canvas()->activeSelf());
  EXPECT_TRUE(emperor->isActive);
}

TEST_F(SpecialGuestTest, NoTapActsWhileAStoryIsOnScreenOrBeforeTheSkillLesson) {
  auto* emperor = InviteEmperor();
  ASSERT_NE(emperor, nullptr);
  Json_Tutorial::instance->Tutorial_LearnSkill.front()->Tutorial_Get = 0;
  // Tap returning true means that the touch landed on the guest, not that it acted. That nothing
  // happened shows in the closed canvas and in the scale still being exactly 1.
  ASSERT_TRUE(player.Tap("Special_Guest_EmperorNyang"));
  EXPECT_FALSE(Canvas()->activeSelf());
  EXPECT_EQ(emperor->gameObject()->scale.x, 1.0f);

  Json_Tutorial::instance->Tutorial_LearnSkill.front()->Tutorial_Get = 1;
  SpecialGuestManager::instance->Show_SpecialStory(1000);
  RunFor(0.1);
  ASSERT_TRUE(player.Tap("Special_Guest_EmperorNyang"));
  // With the lesson done again, the open story is the only thing holding the tap back, so the
  // emperor must be neither selected nor started.
  EXPECT_EQ(GameManager::instance->Select_Guest, nullptr);
  EXPECT_FALSE(emperor->isActive);
}

TEST_F(SpecialGuestTest, WithEveryEmperorPickupLyingAboutATapIsCreditedAtOnce) {
  Json_Special_Story::instance->Complete_Story_Emperornyang();
  auto* emperor = InviteEmperor();
  ASSERT_NE(emperor, nullptr);
  emperor->Emperor_Active();
  for (auto* list :
       {&Pooling_Item::instance->List_Item_AppleByEmperor, &Pooling_Item::instance->List_Item_HonorByEmperor})
    for (auto* item : *list) item->SetActive(true);
  const int out = EmperorPickupsOut();
  const int apples = ResourcesManager::instance->Value_Apple;
  const double honor = ResourcesManager::instance->Value_Honor;
  emperor->Drop_Item();
  EXPECT_EQ(EmperorPickupsOut(), out) << "the room holds no more";
  // Either value may rise, depending on which kind was drawn, so one of the two is enough.
  EXPECT_TRUE(int(ResourcesManager::instance->Value_Apple) > apples ||
              double(ResourcesManager::instance->Value_Honor) > honor);
}

// The honor is cut to whole points before it is multiplied: 123.9 gives 123 * 20 = 2460, not 2478,
// and 0.7 gives 0, not 14. The expected text only has to occur somewhere in the message.
struct LineCase {
  const char* name;
  int story;
  double honor;
  const char* expectInMessage;
};

class StoryLineTest : public SpecialGuestTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(StoryLineTest, TheQuizOfferNamesTwentyApplesPerWholeHonor) {
  const LineCase& c = GetParam();
  // Set before the story is shown, so that the message is made from this value.
  Json_UserData::instance->UserData->UserData_Honor = c.honor;
  SpecialGuestManager::instance->Show_SpecialStory(c.story);
  EXPECT_NE(Shown("Story_Message").find(c.expectInMessage), std::string::npos) << Shown("Story_Message");
}

INSTANTIATE_TEST_SUITE_P(Lines, StoryLineTest,
                         ::testing::Values(LineCase{"Honor123_9", 5100, 123.9, "2460"},
                                           LineCase{"HonorBelowOne", 5100, 0.7, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialGuestTest, ASpeakerPlacementOtherThanLeftOrRightKeepsThePreviousLines) {
  auto* story = Story();
  // Builds a line in which only picture and placement vary. As the checks below show, 1 puts the
  // speaker on the left, mirrored, 0 on the right, and 2 stands for a value that is neither.
  auto line = [](int image, int position) {
    return std::make_shared<Data_Special_Story>(9000, 1, "Story_Name_Manager", "Story_1001_Content", image, position,
                                                0);
  };
  Canvas()->SetActive(true);
  story->Cur_SpecialStory = {line(8, 1), line(1, 2), line(2, 0)};
  story->Story_num = -1;
  story->Next_Story();
  EXPECT_EQ(story->Story_NPC->position.x, -UI_Special_Story::kSpeakerX);
  EXPECT_LT(story->Story_NPC->scale.x, 0);
  story->Next_Story();
  // The picture does change with the second line; only the side and the mirroring stay as the
  // first line set them.
  EXPECT_EQ(story->Story_NPC->image->sprite, "Special_EmperorNyang");
  EXPECT_EQ(story->Story_NPC->position.x, -UI_Special_Story::kSpeakerX);
  EXPECT_LT(story->Story_NPC->scale.x, 0);
  story->Next_Story();
  EXPECT_EQ(story->Story_NPC->position.x, UI_Special_Story::kSpeakerX);
  EXPECT_GT(story->Story_NPC->scale.x, 0);
}

TEST_F(SpecialGuestTest, TheCricketBringsTheNightItsStoryOnceThenASpotlightAndTakesTheNightAway) {
  for (const auto& row : Json_Guest::instance->List_Guest_Normal)
    if (row->index == 1047) row->Guest_Open = 1;
  GameManager::instance->Spawn_Guest_Cricket();
  auto* cricket = Guest_Special_Cricket::instance;
  ASSERT_NE(cricket, nullptr);
  RunFor(8);
  EXPECT_TRUE(GameManager::instance->isNight);
  EXPECT_TRUE(cricket->point->activeSelf());

  ASSERT_TRUE(player.Tap("Special_Guest_Cricket"));
  ASSERT_TRUE(Canvas()->activeSelf());
  // The sign over the cricket goes out as soon as its story opens.
  EXPECT_FALSE(cricket->point->activeSelf());
  ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  EXPECT_TRUE(SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Cricket_Story));

  // Hearing it first met the cricket: its dictionary card shows it, and replays its story without acting again.
  plat::GameObject* card = rt.popups().Visible(SpecialGuestManager::kDictionaryPopup);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Find("Guest_Name")->label->text, Json_TextData::instance->GetTextData(Row(15)->Guest_Name));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap(std::string(SpecialGuestManager::kDictionaryPopup) + "/Btn_Story"));
  EXPECT_FALSE(rt.popups().IsAnyVisible());
  ASSERT_TRUE(Canvas()->activeSelf());
  ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  // The replay must not run the story's closing action again, or the card would come up a second
  // time.
  EXPECT_FALSE(rt.popups().IsAnyVisible()) << "a heard story replayed meets nobody again";
  RunFor(0.5);
  ASSERT_TRUE(player.Tap("Special_Guest_Cricket"));
  plat::GameObject* spotlight = NightManager::instance->Special_Guest_Spotlight;
  EXPECT_TRUE(spotlight->activeSelf());
  // Just over ten seconds, by which time the spotlight has to have gone out by itself.
  RunFor(10.5);
  EXPECT_FALSE(spotlight->activeSelf());

  // Sent away by hand here. The night ends with the call itself, while the cricket still needs
  // time to walk out before its object is put away.
  cricket->Exit_Special_Guest();
  EXPECT_FALSE(GameManager::instance->isNight);
  RunFor(20);
  EXPECT_FALSE(cricket->gameObject()->activeSelf());
}

}  // namespace
