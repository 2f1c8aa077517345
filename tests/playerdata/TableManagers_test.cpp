// The one list of table managers: what it makes and the orders taken from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playerdata/SaveCloudData.h"
#include "playerdata/TableManagers.h"
#include "support/GameFixture.h"
#include "tables/TableRegistry.h"

namespace {

using Keys = std::vector<std::string>;

TEST(TableManagersTest, TheSaveAllWritesItsTwentyTwoTablesInItsOwnOrder) {
  // Vector equality compares length, spelling and position together, so a table added, dropped or
  // moved in the save-all fails here. Report sits at index 15, the same index at which the
  // snapshot test below expects Cloud_Report.
  const Keys expected = {"UserData",
                         "Tutorial",
                         "Object_Massage",
                         "Object_Hair",
                         "Object_Rest",
                         "Hair_Wig",
                         "Salestand_Item",
                         "Staff_Business",
                         "Staff_Massage",
                         "Staff_Hair",
                         "Skill_Massage",
                         "Rest_Cushion",
                         "Inven_Massage",
                         "Inven_Hair",
                         "Guest",
                         "Report",
                         "Dictionary_Staff_Massage",
                         "Dictionary_Staff_Hair",
                         "Quest_Achievement",
                         "Quest_Daily",
                         "Special_Story",
                         "Store"};
  EXPECT_EQ(SaveAllOrder(), expected);
}

TEST(TableManagersTest, TheLoaderReadsTheReportThirdAndTheSelfSavingTablesLast) {
  const Keys& load = TableLoadOrder();
  // The size is asserted first because the slices below step three in from the front and two back
  // from the end, which is undefined on a shorter vector.
  ASSERT_EQ(load.size(), kSavedTableCount);
  EXPECT_EQ(Keys(load.begin(), load.begin() + 3), (Keys{"UserData", "Tutorial", "Report"}));
  EXPECT_EQ(Keys(load.end() - 2, load.end()), (Keys{"GuideQuest", "AttendData"}));
}

TEST(TableManagersTest, TheSnapshotListsFollowTheSaveAllThenTheSelfSavingTables) {
  const auto& names = SaveCloudData::ListNames();
  EXPECT_STREQ(names.front(), "Cloud_User");
  // The save-all's 22 tables take indexes 0 to 21, so the two self-saving tables land on 22 and
  // 23. Names are matched letter for letter.
  EXPECT_STREQ(names[15], "Cloud_Report");
  EXPECT_STREQ(names[16], "Cloud_Dictionray_Staff_Massage");
  EXPECT_STREQ(names[22], "Cloud_GuideQuest");
  EXPECT_STREQ(names[23], "Cloud_Attend");
}

class TableManagersGameTest : public GameFixture {};

TEST_F(TableManagersGameTest, EveryKeyOfTheLoadOrderHasItsManagerOnceTheGameRuns) {
  ASSERT_TRUE(BootToMain());
  for (const std::string& key : TableLoadOrder()) {
    SavedTable* table = TableRegistry::Find(key);
    // Stops at the first key without a manager, because the next check dereferences the pointer.
    ASSERT_NE(table, nullptr) << key << " has no manager";
    EXPECT_EQ(table->Key(), key);
  }
  // The loop shows that no key lacks a manager; the equal count adds that the registry lists no
  // extra one.
  EXPECT_EQ(TableRegistry::InLoadOrder().size(), kSavedTableCount);
}

}  // namespace
