// The report book lists earned cards newest first and pays each card's honor
// once; the result card flies in, and keeping the review card asks for a review.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "playerdata/Data_User.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_UserData.h"
#include "progression/ReturningShop.h"
#include "progression/UI_Report.h"
#include "progression/UI_Report_Item.h"
#include "progression/UI_Report_Result.h"
#include "shop/ReportManager.h"

namespace {

class ReportBookTest : public ReturningShop {
 protected:
  // Returns the live row. The tests compare its address with a card's data_report, so it must stay
  // a reference and not become a copy.
  Data_Report& Row(int id) { return *Json_Report::instance->List_Report[size_t(id)]; }
  // Writes the row directly, without ReportManager, so no result card flies in over the book.
  // Report_Honor_Get at 0 makes the card's honor payable again.
  void Earn(int id, const std::string& day, int honor = 0) {
    Row(id).Report_Get = 1;
    Row(id).Report_Day = day;
    Row(id).Report_Honor = honor;
    Row(id).Report_Honor_Get = 0;
  }
  // The rest room's computer opens the book, as a player's tap does.
  UI_Report* Open_Book() {
    if (!player.Tap("Object_PC")) return nullptr;
    RunFor(0.1);
    return UI_Report::instance;
  }
  // Skips empty slots and keeps the book's order, which the newest-first test relies on.
  std::vector<UI_Report_Item*> Rows(UI_Report& book) {
    std::vector<UI_Report_Item*> out;
    for (auto& row : book.List_Report)
      if (row) out.push_back(row->GetComponent<UI_Report_Item>());
    return out;
  }
  double Honor() { return ResourcesManager::instance->Value_Honor; }
  std::string Shop() { return Json_UserData::instance->UserData->UserData_StoreName; }
};

TEST_F(ReportBookTest, TheBookListsTheLaterCardFirstAndCountsEarnedOfAll) {
  // A returning player may already hold cards; clearing them all leaves exactly the three earned
  // below.
  for (auto& row : Json_Report::instance->List_Report) row->Report_Get = 0;
  // Earned in the order 3, 7, 0, while the dates put April's 7 first, then March's 3, then
  // January's 0. The order of earning therefore cannot give the expected list.
  Earn(3, "2024-03-07 09:00:00");
  Earn(7, "2024-04-01 18:30:00");
  Earn(0, "2024-01-02 08:00:00");
  UI_Report* book = Open_Book();
  ASSERT_TRUE(book);
  auto rows = Rows(*book);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->data_report.get(), &Row(7));
  EXPECT_EQ(rows[1]->data_report.get(), &Row(3));
  EXPECT_EQ(rows[2]->data_report.get(), &Row(0));
  // The label keeps the day, with slashes for dashes, and drops the time.
  EXPECT_EQ(rows[1]->Report_Date->label->text, "2024/03/07");
  const size_t total = Json_Report::instance->List_Report.size();
  EXPECT_EQ(book->Report_Count->label->text, "3 / " + std::to_string(total));
  EXPECT_NE(rows[2]->Report_Text->label->text.find(Shop()), std::string::npos)
      << "the opening card names the shop: " << rows[2]->Report_Text->label->text;
  EXPECT_EQ(book->Report_StoreName->label->text, Shop());
}

// A double tap on the badge, and a book refilled while the badge shrinks, pay the honor once.
TEST_F(ReportBookTest, TheHonorBadgePaysItsHonorOnceAndDoesNotComeBack) {
  Earn(5, "2024-03-07 09:00:00", 30);
  UI_Report* book = Open_Book();
  ASSERT_TRUE(book);
  UI_Report_Item* item = nullptr;
  for (auto* row : Rows(*book))
    if (row->data_report.get() == &Row(5)) item = row;
  ASSERT_TRUE(item);
  ASSERT_TRUE(item->Report_Honor->activeSelf()) << "a card with unpaid honor shows its badge";
  const double before = Honor();
  // No time runs between the two taps, so the second comes before the badge has finished
  // shrinking.
  rt.Tap(item->Report_Honor);
  rt.Tap(item->Report_Honor);
  book->Open_Report();  // a card earned meanwhile refills the book
  RunFor(1.0);
  // The rows are fetched again because the refill may have replaced the earlier item. The direct
  // call tries for the honor once more without needing a badge to tap.
  for (auto* row : Rows(*UI_Report::instance))
    if (row->data_report.get() == &Row(5)) row->GetReport_Honor();
  RunFor(1.0);
  // Two taps, a refill and a direct call must add 30 in all, not 60 or 90.
  EXPECT_DOUBLE_EQ(Honor(), before + 30);
  EXPECT_EQ(int(Row(5).Report_Honor_Get), 1);

  book->Close_Report();
  RunFor(0.5);
  book = Open_Book();
  ASSERT_TRUE(book);
  for (auto* row : Rows(*book))
    if (row->data_report.get() == &Row(5)) {
      EXPECT_FALSE(row->Report_Honor->activeSelf()) << "paid: no badge";
    }
}

TEST_F(ReportBookTest, KeepingTheReviewCardAsksForAReviewOnceItHasFlownOut) {
  // An empty setup is enough, since the test asks just whether this popup is shown.
  rt.popups().Register(UI_Report_Result::kReviewPopup, [](plat::GameObject&) {});
  struct Case {
    int card;
    bool review;
  };
  // The card next to the review card goes through the same steps, so the review must depend on
  // which card it is.
  for (Case c : {Case{UI_Report_Result::kReviewCard, true}, Case{UI_Report_Result::kReviewCard - 1, false}}) {
    Row(c.card).Report_Get = 0;
    Row(c.card).Report_Check_num = 0;
    // With a count of 0 and a maximum of 1, the single Get_Report below is enough to earn the
    // card.
    Row(c.card).Report_Max_Num = 1;
    ReportManager::instance->Get_Report(c.card);
    RunFor(2.0);
    ASSERT_TRUE(player.Tap(std::string(UI_Report_Result::kPopup) + "/Button_Confirm")) << c.card;
    // At 0.3 seconds the card is still leaving and the review must wait; a second later the card
    // is gone and the review may show.
    RunFor(0.3);
    EXPECT_TRUE(rt.popups().IsVisible(UI_Report_Result::kPopup)) << "the card is still flying out";
    EXPECT_FALSE(rt.popups().IsVisible(UI_Report_Result::kReviewPopup));
    RunFor(1.0);
    EXPECT_FALSE(rt.popups().IsVisible(UI_Report_Result::kPopup)) << c.card;
    EXPECT_EQ(rt.popups().IsVisible(UI_Report_Result::kReviewPopup), c.review) << c.card;
    Close_All();
  }
}

// A card earned while the last one flies out takes its place and stays.
TEST_F(ReportBookTest, ACardEarnedWhileTheLastFliesOutIsShown) {
  for (int id : {20, 21}) {
    Row(id).Report_Get = 0;
    Row(id).Report_Check_num = 0;
    Row(id).Report_Max_Num = 1;
  }
  ReportManager::instance->Get_Report(20);
  RunFor(2.0);
  ASSERT_TRUE(player.Tap(std::string(UI_Report_Result::kPopup) + "/Button_Confirm"));
  // Short enough to fall inside the flight out, which the test above still sees running at 0.3
  // seconds.
  RunFor(0.2);
  ReportManager::instance->Get_Report(21);
  RunFor(2.0);
  plat::GameObject* card = rt.popups().Visible(UI_Report_Result::kPopup);
  ASSERT_TRUE(card);
  // A visible popup alone could still be showing card 20. By now the first card's exit has had
  // time to end, so this also shows that its closing did not take card 21 away.
  EXPECT_EQ(card->GetComponent<UI_Report_Result>()->data_report.get(), &Row(21));
}

}  // namespace
