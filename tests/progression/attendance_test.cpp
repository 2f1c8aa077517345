// The attendance card over calendar days, its claimed-today flag kept in the
// back-end, and a full card after the day turns.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "core/GameManager.h"
#include "playerdata/Json_Attendance.h"
#include "progression/UI_Item_Attendance.h"
#include "progression/UI_Popup_Attendance.h"
#include "tables/Json_MassageObject.h"

namespace {

class AttendanceTest : public QuestFixture {
 protected:
  static std::vector<int> Card() {
    std::vector<int> out;
    for (auto& day : Json_Attendance::instance->List_AttendData) out.push_back(day->Attend_Reward_Get);
    return out;
  }
  static int Day_Apples() { return Json_MassageObject::instance->Get_AttendApple(); }
  static constexpr const char* kClaim = "UI-Popup_Attendance/Btn_Claim";
};

TEST_F(AttendanceTest, EightCalendarDaysPayTheCardInOrderAndTheEighthStartsANewCard) {
  struct Day {
    bool apples;
    int churu;
    std::vector<int> card;
  };
  const Day days[] = {
      {true, 0, {1, 0, 0, 0, 0, 0, 0}},   {false, 50, {1, 1, 0, 0, 0, 0, 0}}, {true, 0, {1, 1, 1, 0, 0, 0, 0}},
      {false, 50, {1, 1, 1, 1, 0, 0, 0}}, {true, 0, {1, 1, 1, 1, 1, 0, 0}},   {false, 50, {1, 1, 1, 1, 1, 1, 0}},
      {true, 50, {1, 1, 1, 1, 1, 1, 1}},  {true, 0, {1, 0, 0, 0, 0, 0, 0}},
  };
  for (size_t d = 0; d < std::size(days); ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    ASSERT_TRUE(Restart(1));
    ASSERT_TRUE(Visible(UI_Popup_Attendance::kPopup)) << "the day's card opens by itself";
    EXPECT_FALSE(Part(UI_Popup_Attendance::kPopup, "Btn_Close")->activeSelf()) << "and stays until claimed";
    EXPECT_FALSE(player.Tap("UI-Popup_Attendance/Btn_Close"));
    const int apples = Apples(), churu = Churu(), pay = Day_Apples();
    ASSERT_TRUE(player.Tap(kClaim));
    EXPECT_EQ(Apples(), apples + (days[d].apples ? pay : 0)) << "paid at the claim";
    EXPECT_EQ(Churu(), churu + days[d].churu);
    RunFor(1);
    EXPECT_FALSE(Visible(UI_Popup_Attendance::kPopup)) << "closed as the reward landed";
    EXPECT_EQ(Apples(), apples + (days[d].apples ? pay : 0)) << "and not paid again on landing";
    EXPECT_EQ(Card(), days[d].card);
    ASSERT_TRUE(Restart(0));
    EXPECT_FALSE(Visible(UI_Popup_Attendance::kPopup)) << "a second start on the same day";
  }
}

// The claimed-today flag lives with the card in the back-end: a reinstall (or
// another device) on the same day cannot claim again.
TEST_F(AttendanceTest, TodaysClaimIsKeptWithTheCardSoANewDeviceCannotClaimAgain) {
  env.prefs->SetInt(UI_Popup_Attendance::kClaimedPref, 0);
  GameManager::instance->Open_Attendance();
  ASSERT_TRUE(Visible(UI_Popup_Attendance::kPopup));
  ASSERT_TRUE(player.Tap(kClaim));
  RunFor(1);
  const int apples = Apples();
  EXPECT_EQ(Saved("AttendData")[0].value("Attend_Reward_Get", 0), 1);

  env.prefs->DeleteKey(UI_Popup_Attendance::kClaimedPref);
  ASSERT_TRUE(Restart(0));
  EXPECT_FALSE(Visible(UI_Popup_Attendance::kPopup));
  plat::GameObject* popup = rt.popups().Show(UI_Popup_Attendance::kPopup);
  popup->GetComponentInChildren<UI_Popup_Attendance>()->Check_Attendance();
  ASSERT_TRUE(player.Tap(kClaim));
  RunFor(1);
  EXPECT_EQ(Apples(), apples);
  EXPECT_EQ(Card(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Visible(UI_Popup_Attendance::kPopup)) << "the claim button only closes it";
}

// A full card whose day turned while the game ran: the menu's look at the card
// starts the new card and pays its first day, not day 1 of the old one again.
TEST_F(AttendanceTest, AFullCardAfterTheDayTurnsStartsANewCardFromTheMenu) {
  const int yesterday = int(UI_Popup_Attendance::Today() - 1);
  for (auto& day : Json_Attendance::instance->List_AttendData)
    day->Attend_Reward_Get = 1, day->Attend_Reward_Day = yesterday;
  env.prefs->SetInt(UI_Popup_Attendance::kClaimedPref, 0);
  const int apples = Apples(), pay = Day_Apples();

  ASSERT_TRUE(From_Menu("Btn_Attendance"));
  ASSERT_TRUE(Visible(UI_Popup_Attendance::kPopup));
  EXPECT_TRUE(Part(UI_Popup_Attendance::kPopup, "Btn_Close")->activeSelf()) << "a look can be closed";
  ASSERT_TRUE(player.Tap(kClaim));
  RunFor(1);
  EXPECT_EQ(Apples(), apples + pay);
  EXPECT_EQ(Card(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));

  // A look after today's claim: the claimed day shows its mark, no day is today's, and claiming only closes.
  ASSERT_TRUE(From_Menu("Btn_Attendance"));
  auto* card = UI_Popup_Attendance::instance;
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->List_Attend[0]->AttendCheck->activeSelf());
  for (auto* cell : card->List_Attend) EXPECT_FALSE(cell->curAttend);
  ASSERT_TRUE(player.Tap(kClaim));
  RunFor(1);
  EXPECT_EQ(Apples(), apples + pay);
  EXPECT_FALSE(Visible(UI_Popup_Attendance::kPopup));
}

}  // namespace
