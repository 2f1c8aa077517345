// Which saved state the loader trusts: the snapshot's age on the back-end's
// own clock, and a damaged snapshot that the next good upload replaces.
#include "PlayerDataFixture.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_UserData.h"
#include "services/PlayfabCloudSave.h"

namespace {

plat::DateTime At(int day, int hour) { return plat::DateTime::FromCivil(2024, 5, day, hour, 0, 0); }

struct ClockCase {
  const char* name;
  plat::DateTime uploadField;  // what the device's clock wrote into the record
  plat::DateTime storedAt;     // when the back-end stored the record
  plat::DateTime snapshotAt;   // the snapshot's stamp, from the back-end's clock
  const char* storeName;       // the user record after the load
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class SnapshotClockTest : public PlayerDataTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SnapshotClockTest, TheSnapshotAgeIsJudgedOnTheBackEndsClock) {
  const ClockCase& c = GetParam();
  env.prefs->SetInt("LoginType", 1);
  ASSERT_TRUE(backend->PokeUserData(
      player, "UserData",
      R"({"UserData_StoreName":"Saved Shop","UserData_Upload_Time":")" + c.uploadField.ToString() + "\"}", c.storedAt));
  Poke("CloudData",
       R"({"Cloud_User":[{"UserData_StoreName":"Cloud Shop"}],"Cloud_Date":")" + c.snapshotAt.ToString() + "\"}");
  auto* loader = rt.CreateObject("JsonManager")->AddComponent<JsonManager>();
  rt.popups().Register(JsonManager::kRetryPopup, [](plat::GameObject&) {});
  loader->Load_PlayerData();
  rt.RunFor(3.0);
  ASSERT_TRUE(Json_UserData::instance && Json_UserData::instance->UserData);
  EXPECT_EQ(Json_UserData::instance->UserData->UserData_StoreName.Get(), c.storeName);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, SnapshotClockTest,
    ::testing::Values(
        // The device's clock a day ahead made every saved record look newer than any snapshot.
        ClockCase{"DeviceClockAheadNewerSnapshotIsRestored", At(2, 10), At(1, 10), At(1, 11), "Cloud Shop"},
        // The device's clock behind let a stale snapshot replace newer tables.
        ClockCase{"DeviceClockBehindStaleSnapshotIsNotRestored", At(1, 1), At(1, 10), At(1, 9), "Saved Shop"},
        ClockCase{"SameMomentRestores", At(1, 10), At(1, 10), At(1, 10), "Cloud Shop"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

class DamagedSnapshotTest : public PlayerDataTest {
 protected:
  DamagedSnapshotTest() {
    users = AddTable<Json_UserData>();
    cloud = rt.CreateObject("cloud")->AddComponent<PlayfabCloudSave>();
    users->Parsing_Json_UserData();
    Settle();
    Poke("CloudData", "{\"Cloud_User\": [ broken");
  }
  bool SnapshotIsGood() {
    auto saved = Saved("CloudData");
    return saved && saved->is_object() && saved->contains("Cloud_Date");
  }
  Json_UserData* users = nullptr;
  PlayfabCloudSave* cloud = nullptr;
};

TEST_F(DamagedSnapshotTest, TheLoginCheckDoesNotCountItAsASnapshot) {
  cloud->OnCheckCloudData();
  Settle();
  EXPECT_FALSE(cloud->hasCloud);
}

TEST_F(DamagedSnapshotTest, TheAutomaticRuleReplacesItWithAGoodUpload) {
  cloud->OnGetCloudData_forAutoUpdate();
  Settle();
  EXPECT_TRUE(SnapshotIsGood());
}

TEST_F(DamagedSnapshotTest, TheLoaderDoesNotCountItAsASnapshot) {
  env.prefs->SetInt("LoginType", 1);
  auto* loader = rt.CreateObject("JsonManager")->AddComponent<JsonManager>();
  loader->Load_PlayerData();
  rt.RunFor(3.0);
  EXPECT_FALSE(loader->hasCloud) << "the main scene then uploads a good snapshot over it";
  EXPECT_TRUE(plat::Log::Contains("Snapshot CloudData is not a JSON object"));
}

}  // namespace
