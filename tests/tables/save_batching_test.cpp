// Saves cost what changed: a table's saves asked for in one step are built and
// sent once, at the step's end; a table equal to its stored value is not sent;
// a write that failed is sent again even when nothing changed since.
#include <algorithm>

#include "playerdata/PlayerDataFixture.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/SaveWatch.h"

namespace {

const std::string kSlots = R"([
  {"index":0,"Staff_Massage_get":1,"Staff_Massage_work":0,"Staff_Massage_tired":0,"Staff_Massage_hp":10,
   "Staff_Massage_field_01":"A"},
  {"index":1,"Staff_Massage_get":0,"Staff_Massage_work":0,"Staff_Massage_tired":0,"Staff_Massage_hp":10,
   "Staff_Massage_field_01":"B"}])";

class SaveBatchingTest : public PlayerDataTest {
 protected:
  Json_Staff_Massage* table = nullptr;

  void SetUp() override {
    ShipResource("00_Json/JsonData_05_staff_massage", kSlots);
    table = AddTable<Json_Staff_Massage>();
    table->OnGetUserData();  // nothing saved: the shipped rows are saved
    Settle();
    ASSERT_EQ(table->state(), TableState::Loaded);
  }
  Data_Staff_Massage& Row(int i) { return *table->List_Massage_Staff[i]; }
  int SavedTired(int i) { return (*Saved("Staff_Massage"))[i]["Staff_Massage_tired"].get<int>(); }
  static long Lines(const std::string& text) {
    const auto& lines = plat::Log::Lines();
    return std::count(lines.begin(), lines.end(), text);
  }
};

}  // namespace

TEST_F(SaveBatchingTest, SavesAskedForInOneStepGoAsOneWriteAtItsEnd) {
  const int before = Updates();
  const long lines = Lines("Successfully updated Staff_Massage data");
  for (int tap = 1; tap <= 5; ++tap) {
    Row(0).Staff_Massage_tired = tap;
    table->Save_Json_Staff_Massage();
  }
  EXPECT_EQ(Updates(), before) << "nothing is sent before the step ends";
  rt.Step();
  EXPECT_EQ(Updates(), before + 1);
  Settle();
  EXPECT_EQ(Updates(), before + 1);
  EXPECT_EQ(SavedTired(0), 5) << "the one write holds the last change";
  EXPECT_EQ(Lines("Successfully updated Staff_Massage data"), lines + 1);
}

TEST_F(SaveBatchingTest, AnUnchangedTableIsNotWrittenAndStillCountsAsStored) {
  const int before = Updates();
  const std::string stamp = backend->PeekUserData(player, "Staff_Massage")->value;
  bool told = false;
  SaveWatch::AfterNextStored("Staff_Massage", [&] { told = true; });
  table->Save_Json_Staff_Massage();
  Settle();
  EXPECT_EQ(Updates(), before);
  EXPECT_TRUE(told) << "whoever waits for a stored save has one: the stored value holds everything";
  // A text field counts as a change as much as a number does.
  Row(1).Staff_Massage_field_01 = std::string("C");
  table->Save_Json_Staff_Massage();
  Settle();
  EXPECT_EQ(Updates(), before + 1);
  EXPECT_EQ((*Saved("Staff_Massage"))[1]["Staff_Massage_field_01"].get<std::string>(), "C");
  EXPECT_NE(backend->PeekUserData(player, "Staff_Massage")->value, stamp);
}

TEST_F(SaveBatchingTest, AFailedWriteIsSentAgainAtTheNextSaveThoughNothingChanged) {
  backend->FailNext(1, plat::BackendCall::UpdateUserData, plat::BackendError{"ServiceUnavailable", "the disk is full"});
  Row(0).Staff_Massage_tired = 7;
  table->Save_Json_Staff_Massage();
  Settle();
  EXPECT_EQ(SavedTired(0), 0);
  const int before = Updates();
  table->Save_Json_Staff_Massage();
  Settle();
  EXPECT_EQ(Updates(), before + 1);
  EXPECT_EQ(SavedTired(0), 7);
}

TEST_F(SaveBatchingTest, ChangesMadeWhileAWriteIsOnItsWayFollowItInOneWrite) {
  backend->SetLatency(0.5);  // the steps below all fall before the first answer
  const int before = Updates();
  Row(0).Staff_Massage_tired = 1;
  table->Save_Json_Staff_Massage();
  rt.Step();  // sent
  for (int tap = 2; tap <= 4; ++tap) {
    Row(0).Staff_Massage_tired = tap;
    table->Save_Json_Staff_Massage();
    rt.Step();
  }
  EXPECT_EQ(Updates(), before + 1);
  rt.RunFor(2);
  EXPECT_EQ(Updates(), before + 2);
  EXPECT_EQ(SavedTired(0), 4);
}

namespace {
// Tells when a full sync is asked for, and how many writes were sent by then.
class SyncAskingBackend : public plat::MemoryBackend {
 public:
  using MemoryBackend::MemoryBackend;
  void RequestFullSync() override { sentAtAsk.push_back(CallCount(plat::BackendCall::UpdateUserData)); }
  std::vector<int> sentAtAsk;
};
}  // namespace

TEST_F(SaveBatchingTest, ASaveOfEverythingAsksForAFullSyncOnceInTheStepAfterItsWritesAreSent) {
  auto asking = std::make_unique<SyncAskingBackend>(kStart);
  SyncAskingBackend* be = asking.get();
  env.backend = std::move(asking);
  backend = be;
  be->LoginWithCustomID(
      "tester", true, [this](const plat::LoginResult& r) { player = r.playerId; }, nullptr);
  Settle();
  Row(0).Staff_Massage_tired = 3;
  table->SaveTable();
  table->SaveTable();
  EXPECT_TRUE(be->sentAtAsk.empty());
  rt.Step();
  EXPECT_EQ(be->sentAtAsk, std::vector<int>{1});
  // A save of a single table is no save of everything.
  Settle();
  Row(0).Staff_Massage_tired = 4;
  table->Save_Json_Staff_Massage();
  Settle();
  EXPECT_EQ(be->sentAtAsk.size(), 1u);
  EXPECT_EQ(SavedTired(0), 4);
}
