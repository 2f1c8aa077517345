/*
 * Drives the wig craft and detail popups with player taps and checks what each step does to
 * apples, wool, stock, experience and tutorial rows. A test writes its starting state straight
 * into the live data rows, walks from the room's stand through the detail popup, and reads the
 * same singletons back. Expected prices, times and materials come from the Calcuration tables, so
 * the tests follow the tables' values. Popups are hidden between the cases of a loop because every
 * case starts again from the stand.
 */
#include <gtest/gtest.h>

#include "screens/StandScreensFixture.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Item.h"
#include "screens/UI_Salestand_Wig_Craft.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "shop/CraftManager.h"
#include "tables/CalcurationCraftWig.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Hair::CalcurationCraftWig;
using Calcuration_Data_Hair::CalcurationWig;

namespace {

TEST(WigCraftTimeText, ShowsTheHoursMinutesOrSecondsAndEveryHourOfALongBatch) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut, not rounded: 90.7 leaves 30.7 after one minute and reads 30s. Hours do not
  // wrap into days, so 25 hours and 60 seconds read 25h 1m. A part that is zero is left out,
  // except that 0 itself still gives 0s.
  const Case cases[] = {{3720, "1h 2m"}, {3600, "1h"}, {59, "59s"},          {90.7, "1m 30s"},
                        {120, "2m"},     {0, "0s"},    {30 * 3600.0, "30h"}, {25 * 3600.0 + 60, "25h 1m"}};
  for (const Case& c : cases) EXPECT_EQ(UI_Salestand_Wig_Craft::Time_Text(c.seconds), c.text) << c.seconds;
}

class WigScreensTest : public StandScreensTest {
 protected:
  // Gives a reference to the live row, so what a test writes here is what the craft popup reads.
  // It has to be written before the popup opens.
  Data_Staff_Business& WigStaff() {
    return *Json_Staff_Business::instance->List_Business_Staff[size_t(UI_Salestand_Wig_Craft::kWigStaffRow)];
  }
  // From the room's stand to the craft popup of wig row `row`.
  UI_Salestand_Wig_Craft* Open_Craft(int row) {
    // A step that fails ends the walk with nullptr, so callers assert on the result before using
    // it. The wig must be learned first, or the detail popup is not in the state that leads to
    // crafting.
    if (!Open_Stand()) return nullptr;
    if (!player.Tap("UI-Popup_Salestand/Sale_Item_" + std::to_string(row))) return nullptr;
    RunFor(0.1);
    if (!player.Tap("UI-Popup_Sale_Item_Detail/Craft_Btn")) return nullptr;
    RunFor(0.1);
    plat::GameObject* popup = rt.popups().Visible(UI_Salestand_Wig_Craft::kPopup);
    return popup ? popup->GetComponent<UI_Salestand_Wig_Craft>() : nullptr;
  }
};

// The staff's level counts only when the get value is 2: with get 1 and level 4 the limit stays 3,
// while get 2 gives 1 + 5 = 6 and 10 + 5 = 15. The minimum is 1 in every case.
TEST_F(WigScreensTest, TheCraftSliderReachesThreeOrTheHiredWigStaffsLevelPlusFive) {
  struct Case {
    int get, lv, max;
  };
  for (Case c : {Case{0, 0, 3}, Case{1, 4, 3}, Case{2, 1, 6}, Case{2, 10, 15}}) {
    WigStaff().Staff_Business_get = c.get;
    WigStaff().Staff_Business_lv = c.lv;
    Learned(0, 0);
    UI_Salestand_Wig_Craft* craft = Open_Craft(0);
    ASSERT_TRUE(craft) << c.get << " " << c.lv;
    ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Max"));
    RunFor(0.05);
    EXPECT_EQ(craft->craft_count, c.max) << c.get << " " << c.lv;
    ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Min"));
    RunFor(0.05);
    EXPECT_EQ(craft->craft_count, 1);
    // Closes from the top popup down to the stand, so the next case opens the popups anew with its
    // own staff values.
    for (const char* popup : {UI_Salestand_Wig_Craft::kPopup, UI_Salestand_Wig_Detail::kPopup, UI_Salestand::kPopup})
      rt.popups().Hide(popup);
    RunFor(0.1);
  }
}

// Level 10 allows 10 + 5 = 15 pieces, and the stock of 2 set by Learned must end at 17. Payment is
// checked right after the tap, stock only after the whole craft time.
TEST_F(WigScreensTest, ABatchAtTheHiredStaffsLimitIsPaidCraftedAndStocked) {
  WigStaff().Staff_Business_get = 2;
  WigStaff().Staff_Business_lv = 10;
  Learned(3, 2);  // kind 103 needs wool
  // Only the apples are set below. The wool figure has to equal what the player already holds,
  // because the later check subtracts the material from it.
  const int apples = 5000000, wool = 100000;
  Set_Apples(apples);
  UI_Salestand_Wig_Craft* craft = Open_Craft(3);
  ASSERT_TRUE(craft);
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Max"));
  RunFor(0.05);
  const int n = 15;
  // Arguments are the kind, the wig's level and the batch size. The kind is the row plus 100, so
  // row 3 is kind 103.
  const double seconds = CalcurationCraftWig::CalcurationCraftWigTime(103, 1, n);
  const int price = CalcurationCraftWig::CalcurationCraftWigPrice(103, 1, n);
  const int material = CalcurationCraftWig::CalcurationCraftWigMaterial(103, 1, n);
  // Without a material cost above zero, the wool check further down would pass even if no wool
  // were taken.
  ASSERT_GT(material, 0);
  EXPECT_EQ(craft->Craft_Time->label->text, UI_Salestand_Wig_Craft::Time_Text(seconds));
  // Read before the craft, so the check is on the increase of 15 and not on a total that depends
  // on earlier progress.
  const int crafted = AchievementCount(UI_Salestand_Wig_Craft::kAchievementCraft);
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Craft"));
  RunFor(0.1);
  EXPECT_FALSE(Visible(UI_Salestand_Wig_Craft::kPopup));
  EXPECT_FALSE(Visible(UI_Salestand_Wig_Detail::kPopup));
  Data_Wig& wig = *Wigs()[3];
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples - price);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Wool), wool - material);
  EXPECT_EQ(int(wig.Hair_Wig_Expected_Value), n);
  // The timer has already run for the 0.1 s after the tap, hence a tolerance and not an exact
  // match.
  EXPECT_NEAR(double(wig.Hair_Wig_Craft_Time), seconds, 0.2);
  EXPECT_EQ(AchievementCount(UI_Salestand_Wig_Craft::kAchievementCraft), crafted + n);
  // The stand's cell shows the batch under way, and the stock once it is done.
  ASSERT_TRUE(UI_Salestand::instance);
  EXPECT_TRUE(UI_Salestand::instance->List_Sale_Item[3]->Crafting_Icon->activeSelf());
  // One second more than the batch needs, so the stock and the cell have been updated when they
  // are read.
  RunFor(seconds + 1);
  EXPECT_EQ(int(wig.Hair_Wig_Value), 2 + n);
  EXPECT_EQ(UI_Salestand::instance->List_Sale_Item[3]->Text_Count->label->text, std::to_string(2 + n));
  EXPECT_FALSE(UI_Salestand::instance->List_Sale_Item[3]->Crafting_Icon->activeSelf());
}

// Without a hired staff one batch may run at a time. Row 1 holds that place with 500 s left, so
// the tap for row 0 must leave both the apples and row 0's timer as they were.
TEST_F(WigScreensTest, ASecondBatchPastTheLimitIsRefusedAndNothingIsPaid) {
  WigStaff().Staff_Business_get = 0;
  Learned(0, 0);
  Learned(1, 0);
  Wigs()[1]->Hair_Wig_Craft_Time = 500.0;  // the one batch allowed is under way
  Wigs()[1]->Hair_Wig_Expected_Value = 1;
  const int apples = ResourcesManager::instance->Value_Apple;
  ASSERT_TRUE(Open_Craft(0));
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Craft"));
  RunFor(0.1);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples);
  EXPECT_EQ(double(Wigs()[0]->Hair_Wig_Craft_Time), 0.0);
  EXPECT_EQ(Message(), Text("Popup_Wig_Message_00"));
}

TEST_F(WigScreensTest, TheFirstCraftOfTheTutorialIsFreeTakesHalfASecondAndEndsTheChapter) {
  // Zero marks the chapter as not yet done, which is what makes this craft free and short.
  Json_Tutorial::instance->Tutorial_Craft_Wig.front()->Tutorial_Get = 0;
  Learned(2, 0);  // kind 102 needs wool even now
  const int apples = ResourcesManager::instance->Value_Apple, wool = ResourcesManager::instance->Value_Wool;
  UI_Salestand_Wig_Craft* craft = Open_Craft(2);
  ASSERT_TRUE(craft);
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Max"));
  RunFor(0.05);
  EXPECT_EQ(craft->craft_price, 0);
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Craft_Item/Button_Craft"));
  // Checked with no time run since the tap: payment and the end of the chapter belong to the tap
  // itself, only the stock waits for the timer.
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Wool),
            wool - CalcurationCraftWig::CalcurationCraftWigMaterial(102, 1, 3));
  EXPECT_TRUE(Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Craft_Wig));
  RunFor(0.7);
  EXPECT_EQ(int(Wigs()[2]->Hair_Wig_Value), 3);
}

TEST_F(WigScreensTest, LearningTakesTheApplesOnlyWhenTheyAreThereAndShowsTheLearnedPanel) {
  Data_Wig& wig = *Wigs()[0];
  wig.Hair_Wig_Open = 1;
  // The poor pass has to come first, since the rich one leaves the wig learned. One apple under
  // the price must change nothing; the exact price must be enough and leave 0.
  for (bool rich : {false, true}) {
    const int apples = rich ? int(wig.Hair_Wig_Buy) : int(wig.Hair_Wig_Buy) - 1;
    Set_Apples(apples);
    // Drops the message of the pass before, so the rich pass cannot read the refusal shown to the
    // poor one.
    Forget_Message();
    ASSERT_TRUE(Open_Stand());
    ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_0"));
    RunFor(0.1);
    ASSERT_TRUE(player.Tap("UI-Popup_Sale_Item_Detail/Button_Learing"));
    EXPECT_EQ(int(wig.Hair_Wig_Get), rich ? 1 : 0);
    EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), rich ? 0 : apples);
    EXPECT_EQ(Message() == Text("Popup_Apple_Message_00"), !rich);
    EXPECT_EQ(UI_Salestand_Wig_Detail::instance->Field_Learnend->activeSelf(), rich);
    EXPECT_EQ(UI_Salestand::instance->List_Sale_Item[0]->Object_Count->activeSelf(), rich);
    rt.popups().Hide(UI_Salestand_Wig_Detail::kPopup);
    rt.popups().Hide(UI_Salestand::kPopup);
    RunFor(0.1);
  }
}

TEST_F(WigScreensTest, AFullGaugeLevelsUpForNothingAndTheValuesFollowTheLevel) {
  Learned(5, 0);
  Data_Wig& wig = *Wigs()[5];
  wig.Hair_Wig_Lv = 3;
  const int max = CalcurationWig::CalcurationWigMaxExp(105, 3);
  // One point short of the level's maximum, the closest value that must still be refused.
  wig.Hair_Wig_Exp = max - 1;
  ASSERT_TRUE(Open_Stand());
  ASSERT_TRUE(player.Tap("UI-Popup_Salestand/Sale_Item_5"));
  RunFor(0.1);
  UI_Salestand_Wig_Detail* detail = UI_Salestand_Wig_Detail::instance;
  ASSERT_TRUE(detail);
  // Entry 2 shows the craft price of a single piece at the current level, and Learned_Field the
  // same price one level higher.
  EXPECT_EQ(detail->Text_Field[2].Value_Text->label->text,
            std::to_string(CalcurationCraftWig::CalcurationCraftWigPrice(105, 3, 1)));
  EXPECT_EQ(detail->Learned_Field[2]->label->text,
            std::to_string(CalcurationCraftWig::CalcurationCraftWigPrice(105, 4, 1)));
  EXPECT_EQ(detail->Upgrade_Btn_Image->image->sprite, detail->Upgrade_Btn_Sprite[0]);
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Item_Detail/Upgrade_Btn"));
  EXPECT_EQ(int(wig.Hair_Wig_Lv), 3) << "a gauge short of full does nothing";
  wig.Hair_Wig_Exp = max;
  // The experience was written behind the popup's back, so it has to redraw before its button
  // image can change.
  detail->Refresh();
  EXPECT_EQ(detail->Upgrade_Btn_Image->image->sprite, detail->Upgrade_Btn_Sprite[1]);
  const int apples = ResourcesManager::instance->Value_Apple;
  ASSERT_TRUE(player.Tap("UI-Popup_Sale_Item_Detail/Upgrade_Btn"));
  EXPECT_EQ(int(wig.Hair_Wig_Lv), 4);
  EXPECT_EQ(int(wig.Hair_Wig_Exp), 0);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples);
  EXPECT_EQ(detail->Text_Field[2].Value_Text->label->text,
            std::to_string(CalcurationCraftWig::CalcurationCraftWigPrice(105, 4, 1)));
}

}  // namespace
