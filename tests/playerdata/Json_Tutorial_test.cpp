/*
 * Checks how the tutorial pages are split into groups by index, completed, saved and merged with
 * what the player saved earlier. Tests ship a small table, let the component parse it or read the
 * backend, run the clock with Settle so that answers arrive, then look at the groups in memory,
 * the saved "Tutorial" key, the analytics events and the number of update calls. A resource or
 * saved key has to be in place before the table reads it, so ShipResource and Poke come ahead of
 * the parsing, reading or restoring call.
 */
#include <functional>

#include "playerdata/Json_Tutorial.h"

#include "PlayerDataFixture.h"
#include "platform/popup.h"

namespace {

// Builds one page as compact JSON with its keys in the order the table saves them, because a test
// compares a saved row's dump with this text directly. The content is pasted in unescaped, so it
// must not hold quotes or backslashes.
std::string Page(int index, int get = 0, const std::string& content = "c") {
  return "{\"index\":" + std::to_string(index) + ",\"Tutorial_Character_Name\":\"n\",\"Tutorial_Content\":\"" +
         content + "\",\"Tutorial_Image\":0,\"Tutorial_Image_Position\":0,\"Tutorial_Get\":" + std::to_string(get) +
         "}";
}

// One page per group, plus a page below 100 and one past the last range.
const std::string kSmallTable = "[" + Page(95) + "," + Page(100) + "," + Page(110) + "," + Page(120) + "," + Page(130) +
                                "," + Page(140) + "," + Page(150) + "," + Page(160) + "," + Page(170) + "," +
                                Page(180) + "," + Page(190) + "," + Page(200) + "," + Page(210) + "]";

// Keeps the order of the saved rows, which is what the caller checks.
std::vector<int> Indexes(const plat::Json& saved) {
  std::vector<int> out;
  for (auto& row : saved) out.push_back(row["index"].get<int>());
  return out;
}

class TutorialTest : public PlayerDataTest {
 protected:
  Json_Tutorial* table = nullptr;
  // The table is shipped before the component parses it. Parsing also saves, and Settle lets that
  // save reach the backend, so Saved("Tutorial") has a value when Make returns.
  void Make(const std::string& shipped) {
    ShipResource("00_Json/JsonData_14_Tutorial", shipped);
    table = AddTable<Json_Tutorial>();
    table->Parsing_Json_Tutorial();
    Settle();
  }
};

}  // namespace

TEST_F(TutorialTest, PagesSplitByIndexAndSaveInDeclarationOrder) {
  Make(kSmallTable);
  // Of the thirteen shipped pages, 95 joins the facility group although it lies below 100, and 210
  // is dropped, which leaves twelve to save.
  ASSERT_EQ(table->Tutorial_Facility.size(), 2u);  // 95 and 100
  EXPECT_EQ(int(table->Tutorial_Facility[0]->index), 95);
  EXPECT_EQ(int(table->Tutorial_Complete[0]->index), 150);
  EXPECT_EQ(int(table->Tutorial_Rest_Instant[0]->index), 170);
  EXPECT_EQ(int(table->Tutorial_Salestand_Complete[0]->index), 200);
  auto saved = Saved("Tutorial");
  ASSERT_TRUE(saved);
  // Rest and Rest_Instant are saved before Complete; 210 belongs to no group.
  EXPECT_EQ(Indexes(*saved), (std::vector<int>{95, 100, 110, 120, 130, 140, 160, 170, 150, 180, 190, 200}));
  EXPECT_EQ((*saved)[0].dump(), Page(95));
}

TEST_F(TutorialTest, EachCompletionSetsItsGroupSendsItsEventAndSaves) {
  struct Case {
    std::function<void(Json_Tutorial&)> complete;
    // A pointer to member, so a row of the table can name a group before any Json_Tutorial exists;
    // it is bound to the real table in the loop.
    List<Data_Tutorial> Json_Tutorial::*group;
    const char* event;  // null: none
  };
  const Case cases[] = {
      {&Json_Tutorial::Complete_Tutorial_Facility, &Json_Tutorial::Tutorial_Facility, "Tutorial3_BuyMat"},
      {&Json_Tutorial::Complete_Tutorial_Promote, &Json_Tutorial::Tutorial_Promote, "Tutorial4_Promote"},
      {&Json_Tutorial::Complete_Tutorial_EmployeeStaff, &Json_Tutorial::Tutorial_EmployeeStaff, "Tutorial5_FirstHire"},
      {&Json_Tutorial::Complete_Tutorial_LearnSkill, &Json_Tutorial::Tutorial_LearnSkill, "Tutorial6_BuyFirstOil"},
      {&Json_Tutorial::Complete_Tutorial_Working, &Json_Tutorial::Tutorial_Working, "Tutorial8_FirstRecollect"},
      {&Json_Tutorial::Complete_Tutorial_Complete, &Json_Tutorial::Tutorial_Complete, nullptr},
      {&Json_Tutorial::Complete_Tutorial_Rest, &Json_Tutorial::Tutorial_Rest, "Tutorial9_BuyFirstCushion"},
      {&Json_Tutorial::Complete_Tutorial_Rest_Instant, &Json_Tutorial::Tutorial_Rest_Instant,
       "Tutorial10_CatRested (edited)"},
      {&Json_Tutorial::Complete_Tutorial_Craft_Wig, &Json_Tutorial::Tutorial_Craft_Wig, nullptr},
      {&Json_Tutorial::Complete_Tutorial_Sale_Wig, &Json_Tutorial::Tutorial_Sale_Wig, nullptr},
      {&Json_Tutorial::Complete_Tutorial_Salestand_Complete, &Json_Tutorial::Tutorial_Salestand_Complete, nullptr},
  };
  Make(kSmallTable);
  for (const auto& c : cases) {
    auto& group = table->*c.group;
    // Counts over all groups, so a completion that also touched a foreign group would show. One
    // table serves all the cases and finished pages add up: facility takes the count from 0 to 2,
    // promote from 2 to 3.
    auto DoneCount = [&] {
      auto rows = table->AllRows();
      return int(std::count_if(rows.begin(), rows.end(), [](auto& p) { return p->Tutorial_Get == 1; }));
    };
    const int doneBefore = DoneCount();
    const size_t eventsBefore = env.analytics->Sent().size();
    const int updatesBefore = Updates();
    // Twice: no flag test, so the event and the save repeat.
    for (int round = 0; round < 2; ++round) c.complete(*table);
    Settle();
    EXPECT_TRUE(Json_Tutorial::IsDone(group));
    for (auto& page : group) EXPECT_EQ(int(page->Tutorial_Get), 1);
    EXPECT_EQ(DoneCount(), doneBefore + int(group.size())) << "only its own group changes";
    const auto& sent = env.analytics->Sent();
    if (c.event) {
      // Two more events, one for each of the two calls. The ASSERT also keeps back() from being
      // called on an empty list.
      ASSERT_EQ(sent.size(), eventsBefore + 2);
      EXPECT_EQ(sent.back(), c.event);
    } else {
      EXPECT_EQ(sent.size(), eventsBefore);
    }
    // Only a lower bound: the second call leaves the pages as they were, and a table saved
    // unchanged writes nothing.
    EXPECT_GE(Updates(), updatesBefore + 1);
    auto saved = Saved("Tutorial");
    ASSERT_TRUE(saved);
    for (auto& row : *saved) {
      // Looks at the group's first page alone; for facility that is 95, not 100.
      if (row["index"] == int(group.front()->index)) {
        EXPECT_EQ(row["Tutorial_Get"], 1);
      }
    }
  }
}

TEST_F(TutorialTest, SalestandCompletionTurnsTheBackButtonOn) {
  Make(kSmallTable);
  auto& popups = rt.popups();
  // Turned off first, so that finding it on proves the completion did it.
  popups.SetBackButtonEnabled(false);
  table->Complete_Tutorial_Salestand_Complete();
  EXPECT_TRUE(popups.backButtonEnabled());
}

TEST_F(TutorialTest, SkipAllSendsTheFunnelInOrderAndLeavesTheWigChapters) {
  Make(kSmallTable);
  const int updatesBefore = Updates();
  table->Complete_Tutorial_All_Skip();
  Settle();
  // Compares the whole list, so a missing, extra or swapped event fails. Tutorial7_FirstMassage is
  // sent here although none of the single completions above sends it, and the Complete group adds
  // no event of its own.
  EXPECT_EQ(env.analytics->Sent(),
            (std::vector<std::string>{"Tutorial3_BuyMat", "Tutorial4_Promote", "Tutorial5_FirstHire",
                                      "Tutorial6_BuyFirstOil", "Tutorial7_FirstMassage", "Tutorial8_FirstRecollect",
                                      "Tutorial9_BuyFirstCushion", "Tutorial10_CatRested (edited)"}));
  // Eight groups are marked, but they go out in one save.
  EXPECT_EQ(Updates(), updatesBefore + 1);
  for (auto* g : {&table->Tutorial_Facility, &table->Tutorial_Promote, &table->Tutorial_EmployeeStaff,
                  &table->Tutorial_LearnSkill, &table->Tutorial_Working, &table->Tutorial_Rest,
                  &table->Tutorial_Rest_Instant, &table->Tutorial_Complete})
    EXPECT_TRUE(Json_Tutorial::IsDone(*g));
  for (auto* g : {&table->Tutorial_Craft_Wig, &table->Tutorial_Sale_Wig, &table->Tutorial_Salestand_Complete})
    EXPECT_FALSE(Json_Tutorial::IsDone(*g));
}

TEST_F(TutorialTest, SavedPagesWinByPositionWithinTheirGroup) {
  // Shipped: two pages in the facility group. Saved: only the first, with a
  // changed text and the flag; the second is then the new shipped page.
  const std::string shipped = "[" + Page(100, 0, "new") + "," + Page(101, 0, "second") + "," + Page(110) + "]";
  ShipResource("00_Json/JsonData_14_Tutorial", shipped);
  // Poked before the table exists, so the read finds one saved page against two shipped facility
  // pages. Position 0 takes the saved page with its "old" text, and position 1, with nothing
  // saved, stays as shipped.
  Poke("Tutorial", "[" + Page(100, 1, "old") + "]");
  table = AddTable<Json_Tutorial>();
  bool ok = false;
  table->ReadFromBackend([&](bool r) { ok = r; });
  Settle();
  ASSERT_TRUE(ok);
  ASSERT_EQ(table->Tutorial_Facility.size(), 2u);
  EXPECT_EQ(table->Tutorial_Facility[0]->Tutorial_Content.Get(), "old");
  EXPECT_EQ(int(table->Tutorial_Facility[0]->Tutorial_Get), 1);
  EXPECT_EQ(table->Tutorial_Facility[1]->Tutorial_Content.Get(), "second");
  EXPECT_EQ(int(table->Tutorial_Facility[1]->Tutorial_Get), 0);
  EXPECT_FALSE(Json_Tutorial::IsDone(table->Tutorial_Promote));
}

TEST_F(TutorialTest, ASavedPageLackingAKeyTakesItFromTheShippedPageAtTheSamePosition) {
  ShipResource("00_Json/JsonData_14_Tutorial",
               "[" + Page(100, 0, "a") + "," + Page(101, 0, "x") + "," + Page(110, 0, "b") + "]");
  // Saved element 1 lacks its content: the shipped element at position 1 gives it, whatever page that is.
  Poke("Tutorial", "[" + Page(100, 1, "a") + ",{\"index\":110,\"Tutorial_Get\":1}]");
  table = AddTable<Json_Tutorial>();
  table->OnGetUserData();
  Settle();
  ASSERT_EQ(table->Tutorial_Promote.size(), 1u);
  // The index and the position do different jobs here. Index 110 puts the page in the promote
  // group, while its place as element 1 picks the shipped page that fills the gap: that is page
  // 101 with "x", not page 110 with "b".
  EXPECT_EQ(table->Tutorial_Promote[0]->Tutorial_Content.Get(), "x");
  EXPECT_TRUE(Json_Tutorial::IsDone(table->Tutorial_Promote));
}

TEST_F(TutorialTest, SnapshotRestoresPagesInAnyGroupOrderAndNeedsItsList) {
  ShipResource("00_Json/JsonData_14_Tutorial", kSmallTable);
  table = AddTable<Json_Tutorial>();
  // Lists 150 ahead of 100, the reverse of their index order, to show that each page finds its
  // group by its index.
  auto snapshot = plat::ParseJson("{\"Cloud_Tutorial\":[" + Page(150, 1) + "," + Page(100, 1) + "]}");
  ASSERT_TRUE(table->RestoreFromCloud(*snapshot));
  Settle();
  EXPECT_TRUE(Json_Tutorial::IsDone(table->Tutorial_Complete));
  EXPECT_TRUE(Json_Tutorial::IsDone(table->Tutorial_Facility));
  EXPECT_FALSE(Json_Tutorial::IsDone(table->Tutorial_Working));
  auto saved = Saved("Tutorial");
  ASSERT_TRUE(saved);
  // The snapshot held two pages; the others come from the shipped table, so the save is complete
  // again, without 210.
  EXPECT_EQ(saved->size(), 12u);

  const int updates = Updates();
  // A snapshot without Cloud_Tutorial is refused, and the unchanged call count shows that a
  // refused restore saves nothing.
  EXPECT_FALSE(table->RestoreFromCloud(*plat::ParseJson("{\"Cloud_User\":[]}")));
  Settle();
  EXPECT_EQ(Updates(), updates);
}

TEST_F(TutorialTest, ShippedTableHasEveryGroupStartingAtItsBaseIndex) {
  table = AddTable<Json_Tutorial>();
  table->Parsing();
  auto lists = table->Lists();
  // In the order of Lists(), which is the save order, hence 150 after 170. The loop is bounded by
  // the lists, so a group added there needs its base index here at the same position.
  const int bases[] = {100, 110, 120, 130, 140, 160, 170, 150, 180, 190, 200};
  for (size_t g = 0; g < lists.size(); ++g) {
    ASSERT_FALSE(lists[g]->empty()) << "group " << bases[g];
    EXPECT_EQ(int(lists[g]->front()->index), bases[g]);
    EXPECT_FALSE(Json_Tutorial::IsDone(*lists[g]));
  }
}
