// The whole-state snapshot: its contents and stamp, and the automatic upload rule.
#include "PlayerDataFixture.h"
#include "core/TimeManager.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "services/PlayfabCloudSave.h"
#include "playerdata/SaveCloudData.h"
#include "services/UI_Popup_CloudData.h"

namespace {

// Puts three tables and the cloud service on one runtime. An upload is refused while a table has
// never been loaded, so the constructor parses all three, then settles so that their own saves are
// stored before a test begins.
class CloudSaveTest : public PlayerDataTest {
 protected:
  Json_UserData* users = nullptr;
  Json_Tutorial* tutorial = nullptr;
  Json_Store* store = nullptr;
  PlayfabCloudSave* cloud = nullptr;

  CloudSaveTest() {
    users = AddTable<Json_UserData>();
    tutorial = AddTable<Json_Tutorial>();
    store = AddTable<Json_Store>();
    cloud = rt.CreateObject("cloud")->AddComponent<PlayfabCloudSave>();
    users->Parsing_Json_UserData();
    tutorial->Parsing_Json_Tutorial();
    store->Parsing_Json_Store();
    Settle();
  }

  // Changes the record in memory only; nothing is saved.
  void SetHonor(double honor) { users->UserData->UserData_Honor = honor; }

  // The smallest snapshot the automatic rule can judge: one user record with its honor, and the
  // date. Being fixed text, it can be compared exactly to tell whether an upload replaced it.
  std::string Snapshot(double honor, plat::DateTime date) {
    return "{\"Cloud_User\":[{\"UserData_Honor\":" + plat::WriteJson(plat::JsonDouble(honor)) + "}],\"Cloud_Date\":\"" +
           date.ToString() + "\"}";
  }
};

}  // namespace

TEST_F(CloudSaveTest, SnapshotHoldsEveryTablesOwnSaveAndARealServerStamp) {
  tutorial->Complete_Tutorial_Facility();
  // Moves the store away from its shipped values, so the later comparison would catch a snapshot
  // built from the shipped table.
  store->List_Data_Store_Apple[0]->Shop_Remaintime = 12.5;
  store->Save_Json_Store();
  Settle();
  auto* time = rt.CreateObject("time")->AddComponent<TimeManager>();
  rt.Step();
  time->TT = TimeType::OfflineTime;  // a start-up request still pending

  cloud->CloudUpdate();
  // No time has run since CloudUpdate, so the server's answer can't have arrived yet.
  EXPECT_FALSE(SavedText("CloudData")) << "nothing is uploaded before the server time arrives";
  Settle();
  auto snapshot = Saved("CloudData");
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(time->TT, TimeType::OfflineTime) << "the upload's time request leaves the pending type alone";

  EXPECT_EQ(snapshot->begin().key(), "Cloud_User");
  EXPECT_EQ((--snapshot->end()).key(), "Cloud_Date");
  for (const char* name : SaveCloudData::ListNames()) EXPECT_TRUE(snapshot->contains(name)) << name;

  auto stamp = plat::DateTime::Parse((*snapshot)["Cloud_Date"].get<std::string>());
  ASSERT_TRUE(stamp);
  // The exact moment of the answer isn't known, so the stamp is held between the start and the
  // server's present time.
  EXPECT_GE(*stamp, kStart);
  EXPECT_LE(*stamp, backend->ServerNow());

  EXPECT_EQ((*snapshot)["Cloud_Tutorial"], *Saved("Tutorial"));
  EXPECT_EQ((*snapshot)["Cloud_Store"], *Saved("Store"));
  ASSERT_EQ((*snapshot)["Cloud_User"].size(), 1u);
  // The server time has to be put on the user record before that record is copied into the
  // snapshot, or the two stamps would differ.
  EXPECT_EQ((*snapshot)["Cloud_User"][0]["UserData_Upload_Time"], (*snapshot)["Cloud_Date"])
      << "the user record in the snapshot carries the snapshot's time";
  EXPECT_EQ(users->UserData->UserData_Upload_Time.Get(), (*snapshot)["Cloud_Date"].get<std::string>());
}

TEST_F(CloudSaveTest, NoServerTimeMeansNoSnapshot) {
  // Only the time request fails. Without its answer the upload stops and no CloudData key is
  // created.
  backend->FailNext(1, plat::BackendCall::GetTime);
  cloud->CloudUpdate();
  Settle();
  EXPECT_FALSE(SavedText("CloudData"));
  EXPECT_TRUE(plat::Log::Contains("no server time"));
}

TEST_F(CloudSaveTest, ATableThatNeverLoadedKeepsTheOldSnapshot) {
  Poke("CloudData", Snapshot(50, kStart));
  // The loaded store has to go first. Its replacement then has its single read fail, so it never
  // reaches Loaded, and the upload must leave the poked snapshot exactly as it was.
  rt.Destroy(store->gameObject());
  rt.Step();
  auto* fresh = AddTable<Json_Store>();
  backend->FailNext(1, plat::BackendCall::GetUserData);
  fresh->OnGetUserData();
  Settle();
  ASSERT_NE(fresh->state(), TableState::Loaded);
  cloud->CloudUpdate();
  Settle();
  EXPECT_EQ(*SavedText("CloudData"), Snapshot(50, kStart));
  EXPECT_TRUE(plat::Log::Contains("Store was never loaded"));
}

// The rule is static and is handed both times, so it needs neither fixture nor backend.
TEST(AutoUploadRule, OldSnapshotsWithLowerHonorAreReplaced) {
  const auto t = plat::DateTime::FromCivil(2024, 5, 1, 12);
  struct Case {
    double playerHonor;
    int snapshotHonor;
    double age;
    bool upload;
  };
  // An upload needs an age of at least 1800 seconds and a player honor above the snapshot's whole
  // number. So 1799 is too young and 1800 is enough; 12.5 beats 12 but 12.0 doesn't. An age of
  // -60, a snapshot dated in the future, counts as young.
  const Case cases[] = {
      {13.0, 12, 1799, false}, {13.0, 12, 1800, true},  {12.0, 12, 5000, false},
      {12.5, 12, 5000, true},  {11.0, 12, 5000, false}, {13.0, 12, -60, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayfabCloudSave::ShouldAutoUpload(c.playerHonor, c.snapshotHonor, t, t.AddSeconds(c.age)), c.upload)
        << c.playerHonor << " vs " << c.snapshotHonor << " at " << c.age << " s";
  // The fraction is cut off, not rounded: 12.7 gives 12. A snapshot without a user record counts
  // as 0.
  EXPECT_EQ(SaveCloudData::Honor(*plat::ParseJson("{\"Cloud_User\":[{\"UserData_Honor\":12.7}]}")), 12);
  EXPECT_EQ(SaveCloudData::Honor(*plat::ParseJson("{\"Cloud_User\":[]}")), 0);
}

TEST_F(CloudSaveTest, TheAutomaticRuleReadsTheSnapshotAndUploadsOnlyWhenDue) {
  struct Case {
    const char* name;
    std::optional<std::pair<double, double>> snapshot;  // honor, age in seconds
    double playerHonor;
    bool replaced;
    int auto_honor;
  };
  // The order matters, since one cloud object serves all the cases: the third leaves auto_honor at
  // 1, so the 0 expected last shows that a missing snapshot resets it.
  const Case cases[] = {
      {"old, lower honor", std::pair{12.7, 4000.0}, 12.9, true, 12},
      {"old, same whole honor", std::pair{12.7, 4000.0}, 12.0, false, 12},
      {"young, higher honor", std::pair{1.0, 100.0}, 50.0, false, 1},
      {"no snapshot", std::nullopt, 50.0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string before;
    if (c.snapshot) {
      before = Snapshot(c.snapshot->first, backend->ServerNow().AddSeconds(-c.snapshot->second));
      Poke("CloudData", before);
    } else {
      // The earlier cases left a snapshot in the store.
      backend->EraseUserData(player, "CloudData");
    }
    SetHonor(c.playerHonor);
    // Starts a chain of requests: the snapshot is read, and if an upload is due, the server time
    // is fetched and the new snapshot written. Settle has to cover all of them.
    cloud->OnGetCloudData_forAutoUpdate();
    Settle();
    auto after = SavedText("CloudData");
    EXPECT_EQ(cloud->auto_honor, c.auto_honor);
    if (!c.snapshot) {
      EXPECT_FALSE(after);
      EXPECT_TRUE(plat::Log::Contains("Null Cloud Data"));
      // With no snapshot to replace, the automatic path creates none, even at honor 50.
      continue;
    }
    ASSERT_TRUE(after);
    EXPECT_EQ(*after != before, c.replaced);
  }
}

TEST_F(CloudSaveTest, ThePopupShowsTheSnapshotAndIsRefreshedAfterAnUpload) {
  plat::GameObject* obj = rt.CreateObject("popup");
  auto* popup = obj->AddComponent<UI_Popup_CloudData>();
  popup->T_Cloud_Date = rt.CreateObject("T_Cloud_Date", obj);
  popup->Btn_Upload = rt.CreateObject("Btn_Upload", obj);
  popup->Btn_Upload->button.emplace();
  Settle();
  // The popup has asked for the snapshot by itself and found none.
  EXPECT_EQ(popup->T_Cloud_Date->label->text, "Not Cloud Data");
  EXPECT_EQ(popup->Value_Cloud_Honor, 0);
  SetHonor(33.9);
  popup->GetCloudData();  // with honor to lose, the popup offers the upload
  Settle();
  popup->Upload_CloudData();
  Settle();
  EXPECT_TRUE(plat::Log::Contains("Successfully updated Cloud data"));
  // Honor 33.9 shows as 33. The test doesn't call GetCloudData again, so the new value and date
  // come from the refresh that follows the upload.
  EXPECT_EQ(popup->Value_Cloud_Honor, 33);
  EXPECT_EQ(popup->T_Cloud_Date->label->text, (*Saved("CloudData"))["Cloud_Date"].get<std::string>());
}
