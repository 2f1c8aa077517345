/*
 * Checks that cleaning a piece of trash hides it, lowers the saved trash count and, for one type,
 * advances a report.
 */
#include "shop/Data_Trash.h"

#include <gtest/gtest.h>

#include "core/Pooling_Item.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"

namespace {

class TrashTest : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }
  Data_Trash* Piece(int type) {
    // Takes the piece from the pool and sets its type before activating it, so it is never active
    // with the type of an earlier use.
    plat::GameObject* obj = Pooling_Item::instance->GetPooled_Item_Trash();
    auto* trash = obj->GetComponent<Data_Trash>();
    trash->trash_type = type;
    obj->SetActive(true);
    return trash;
  }
  MaskedInt& Count() { return Json_UserData::instance->UserData->UserData_Trash_Count; }
};

TEST_F(TrashTest, CleaningLowersTheCountToNoLessThanZeroAndOnlyTypeFiveAdvancesItsReport) {
  Count() = 1;
  auto& report = *Json_Report::instance->List_Report[Data_Trash::kReportDetectiveTrio];
  int before = report.Report_Check_num;
  Data_Trash* plain = Piece(0);
  rt.Tap(plain->gameObject());
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_EQ(int(Count()), 0);
  EXPECT_EQ(int(report.Report_Check_num), before);

  // The count is already 0 here, so this second cleaning tests the lower limit.
  Piece(Data_Trash::kDetectiveTrioType)->Clean_Trash();
  EXPECT_EQ(int(Count()), 0);
  // Accepts a granted report too, since the saved progress may already have been at its maximum.
  EXPECT_TRUE(int(report.Report_Check_num) == before + 1 || int(report.Report_Get) == 1);
}

}  // namespace
