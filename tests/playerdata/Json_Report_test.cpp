/*
 * Checks that the report table joins two sources: the shipped rows, which define what a report is,
 * and the saved rows, which hold the player's progress. Each test prepares its data and then calls
 * Make, which loads through OnGetUserData and settles. One test runs on the real shipped table
 * with nothing saved, and the other lays a partial, unordered save over three small rows and then
 * checks the exact text that is saved back.
 */
#include "playerdata/Json_Report.h"

#include "PlayerDataFixture.h"

namespace {

// The maximum is written as a quoted number, so the loader has to accept numeric text for it.
// Names and contents are short fillers.
std::string Report(int index, int check, int max, int honor = 5) {
  const std::string id = std::to_string(index);
  return "{\"index\":" + id + ",\"Report_Check_num\":" + std::to_string(check) + ",\"Report_Max_Num\":\"" +
         std::to_string(max) + "\",\"Report_Get\":0,\"Report_grade\":1,\"Report_Honor\":" + std::to_string(honor) +
         ",\"Report_Honor_Get\":0,\"Report_Name\":\"R" + id + "\",\"Report_Content\":\"C\",\"Report_Day\":\"\"}";
}

class ReportTest : public PlayerDataTest {
 protected:
  Json_Report* table = nullptr;
  // Loading is a separate step because ShipResource and Poke must run before it to have an effect.
  void Make() {
    table = AddTable<Json_Report>();
    table->OnGetUserData();
    Settle();
  }
};

}  // namespace

TEST_F(ReportTest, ShippedReportsSitAtTheirIdsAndEachCanReachItsMaximum) {
  Make();
  const auto& reports = table->List_Report;
  ASSERT_EQ(reports.size(), 57u);
  for (size_t id = 0; id < reports.size(); ++id) {
    SCOPED_TRACE(id);
    // A report's position in the list equals its index minus 1000, so the order and the absence of
    // gaps both matter: position 56 must hold 1056.
    EXPECT_EQ(int(reports[id]->index), 1000 + int(id));
    EXPECT_GE(int(reports[id]->Report_Max_Num), 1);
    EXPECT_EQ(int(reports[id]->Report_Check_num), 0);
    EXPECT_EQ(int(reports[id]->Report_Get), 0);
    EXPECT_EQ(std::string(reports[id]->Report_Day), "");
  }
  auto saved = Saved("Report");
  ASSERT_TRUE(saved);
  // Only progress is saved. Maximum, honor, name and content are taken from the shipped row at
  // each load.
  EXPECT_EQ((*saved)[0].dump(),
            R"({"index":1000,"Report_Check_num":0,"Report_Get":0,"Report_Honor_Get":0,"Report_Day":""})");
}

TEST_F(ReportTest, LoadLaysSavedProgressOverTheCurrentShippedReports) {
  ShipResource("00_Json/JsonData_15_Report",
               "[" + Report(1000, 2, 3) + "," + Report(1001, 0, 10) + "," + Report(1002, 0, 5, 40) + "]");
  // Row 0 lacks its counter (shipped row 0 has 2); 1002 was granted under an
  // older maximum; 1099 is no report any more.
  Poke("Report", R"([{"index":1002,"Report_Get":1,"Report_Honor_Get":0,"Report_Day":"05/01/2024 12:00:00"},
                     {"index":1099,"Report_Check_num":4,"Report_Get":1,"Report_Honor_Get":1,"Report_Day":"x"},
                     {"index":1000,"Report_Check_num":3,"Report_Get":1,"Report_Honor_Get":1,"Report_Day":"d"}])");
  const int before = Updates();
  Make();
  // Loading an existing save must not upload anything by itself.
  EXPECT_EQ(Updates(), before);
  const auto& reports = table->List_Report;
  ASSERT_EQ(reports.size(), 3u);
  const Data_Report& granted = *reports[2];
  EXPECT_EQ(int(granted.index), 1002);
  // The saved record for 1002 stands first and lacks its counter, so it takes the 2 of the shipped
  // row at that same position, report 1000, and not the 0 shipped for 1002.
  EXPECT_EQ(int(granted.Report_Check_num), 2);
  // The report stays granted although its counter of 2 is below the current maximum of 5.
  EXPECT_EQ(int(granted.Report_Get), 1);
  EXPECT_EQ(std::string(granted.Report_Day), "05/01/2024 12:00:00");
  EXPECT_EQ(int(granted.Report_Max_Num), 5);
  EXPECT_EQ(int(granted.Report_Honor), 40);
  EXPECT_EQ(int(reports[0]->Report_Check_num), 3);
  EXPECT_EQ(int(reports[1]->Report_Get), 0);  // not in the save: shipped progress

  table->Save_Json_Report();
  Settle();
  // The rows come out in index order whatever the order of the old save, 1001 is added with its
  // shipped progress, and 1099 is gone.
  EXPECT_EQ(*SavedText("Report"),
            R"([{"index":1000,"Report_Check_num":3,"Report_Get":1,"Report_Honor_Get":1,"Report_Day":"d"},)"
            R"({"index":1001,"Report_Check_num":0,"Report_Get":0,"Report_Honor_Get":0,"Report_Day":""},)"
            R"({"index":1002,"Report_Check_num":2,"Report_Get":1,"Report_Honor_Get":0,)"
            R"("Report_Day":"05/01/2024 12:00:00"}])");
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Report data"));
}
