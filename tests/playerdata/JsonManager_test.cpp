/*
 * Runs the player data loader against a test back-end and checks which way each table gets its
 * data: read from its own key, reset to shipped values, or restored from a cloud snapshot. Two
 * probe tables note what the loader asks of them, while the real user record shows the values that
 * result. Preferences, stored values and faults have to be in place before Load_PlayerData is
 * called, and the runtime must then run for the answers to arrive. A failed, unanswered or
 * unusable read has to end in the retry popup, with the saved record left as it was.
 */
#include "playerdata/JsonManager.h"

#include <optional>
#include <vector>

#include "playerdata/PlayerDataFixture.h"
#include "platform/popup.h"
#include "platform/prefs.h"
#include "playerdata/Json_UserData.h"
#include "tables/TableRegistry.h"

namespace {

// A table that records which path reached it.
class ProbeTable : public plat::Behaviour, public SavedTable {
 public:
  explicit ProbeTable(std::string key) : key_(std::move(key)) {}
  // One entry per request in the order made. A refused restore leaves none.
  std::vector<std::string> calls;

  // Registration is how the loader gets to the probe, as no test hands it over directly.
  void Awake() override { TableRegistry::Add(this); }
  void OnDestroy() override { TableRegistry::Remove(this); }
  const std::string& Key() const override { return key_; }
  void ReadFromBackend(ReadDone done) override {
    // Noted before the request goes out, so a read counts as asked for even while its answer is
    // outstanding.
    calls.push_back("read");
    // The state stays as it was until an answer comes. The records themselves are ignored, so an
    // account with nothing under this key still counts as loaded.
    plat::Env::Current().backend->GetUserData({key_},
                                              Guard([this, done](const std::map<std::string, plat::UserDataRecord>&) {
                                                state_ = TableState::Loaded;
                                                done(true);
                                              }),
                                              Guard([this, done](const plat::BackendError&) {
                                                state_ = TableState::Failed;
                                                done(false);
                                              }));
  }
  // Completes at once without the back-end, so a reset probe has nothing to wait for.
  void ResetToShipped() override {
    calls.push_back("reset");
    state_ = TableState::Loaded;
  }
  bool RestoreFromCloud(const plat::Json& cloud) override {
    // Refuses before noting the call. With a snapshot that lacks Cloud_Report, the report probe's
    // first entry is therefore the read that follows, not a restore.
    if (!cloud.is_object() || !cloud.contains("Cloud_" + key_)) return false;
    calls.push_back("restore");
    state_ = TableState::Loaded;
    return true;
  }
  // The probes write nothing, so the checks on saved data rest on the user record alone.
  void SaveTable() override {}
  void WriteCloud(plat::Json&) const override {}
  TableState state() const override { return state_; }

 private:
  std::string key_;
  TableState state_ = TableState::NotLoaded;
};

constexpr const char* kLoaded = "Player data loaded; starting the main scene";

class LoaderTest : public PlayerDataTest {
 protected:
  // Puts both probes and the loader on one object and stores a played account as the starting
  // point. The popup gets an empty builder because the tests look only at whether it is visible.
  LoaderTest() {
    auto* title = rt.CreateObject("JsonManager");
    report = title->AddComponent<ProbeTable>("Report");
    guest = title->AddComponent<ProbeTable>("Guest");
    loader = title->AddComponent<JsonManager>();
    rt.popups().Register(JsonManager::kRetryPopup, [](plat::GameObject&) {});
    // Stored by the back-end at the time its upload stamp says.
    EXPECT_TRUE(backend->PokeUserData(
        player, "UserData", R"({"UserData_StoreName":"Saved Shop","UserData_Upload_Time":"2024-05-01 10:00:00"})",
        plat::DateTime::FromCivil(2024, 5, 1, 10, 0, 0)));
  }

  // An empty optional leaves its key unset, which is not the same as storing 0: for a guest on a
  // played account, an unset GuestConnected reads the tables while a stored 0 resets them.
  void SetPrefs(int loginType, std::optional<int> guestConnected, std::optional<int> loadCloud) {
    auto& prefs = *env.prefs;
    prefs.SetInt("LoginType", loginType);
    if (guestConnected) prefs.SetInt("GuestConnected", *guestConnected);
    if (loadCloud) prefs.SetInt("LoadCloud", *loadCloud);
  }
  std::string StoreName() const {
    return Json_UserData::instance && Json_UserData::instance->UserData
               ? Json_UserData::instance->UserData->UserData_StoreName.Get()
               : "<none>";
  }
  bool RetryShown() { return rt.popups().IsVisible(JsonManager::kRetryPopup); }
  bool Loaded() const { return plat::Log::Contains(kLoaded); }

  ProbeTable* report = nullptr;
  ProbeTable* guest = nullptr;
  JsonManager* loader = nullptr;
};

// The age is relative to the back-end's time for the saved user record. NewerWithoutReport is new
// enough to restore but has no entry for the report table.
enum class Snapshot { None, Newer, Older, NewerWithoutReport };

// The fields up to loadCloud set the scene and those from reportCall on are expected results,
// except accountHoldsTables, an input placed last so that its default can be left out.
struct PathCase {
  const char* name;
  int loginType;
  std::optional<int> guestConnected;
  Snapshot snapshot;
  std::optional<int> loadCloud;
  const char* reportCall;  // what the loader asked of the report table; "" for nothing
  const char* guestCall;
  const char* storeName;  // the user record after the load
  int guestConnectedAfter;
  int loadCloudAfter;
  bool hasCloudAfter;
  bool accountHoldsTables = true;  // false: the account has no saved table (a snapshot may still be there)
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the fixture's own.
class LoaderPathTest : public LoaderTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(LoaderPathTest, ChoosesThePathAndLeavesThePreferences) {
  const PathCase& c = GetParam();
  SetPrefs(c.loginType, c.guestConnected, c.loadCloud);
  // The fixture has already stored a user record, so an account without tables needs it removed
  // again.
  if (!c.accountHoldsTables) {
    ASSERT_TRUE(backend->EraseUserData(player, "UserData"));
  }
  if (c.snapshot != Snapshot::None) {
    plat::Json cloud = plat::Json::object();
    cloud["Cloud_User"] = plat::Json::array({{{"UserData_StoreName", "Cloud Shop"}}});
    // The probes look only for their key, so an empty array is enough for them to accept the
    // restore.
    if (c.snapshot != Snapshot::NewerWithoutReport) cloud["Cloud_Report"] = plat::Json::array();
    cloud["Cloud_Guest"] = plat::Json::array();
    // Newer is in fact a tie: the stamp equals the saved record's 10:00:00, and the restore is
    // still expected. One second earlier, 09:59:59, the saved tables win.
    cloud["Cloud_Date"] = c.snapshot == Snapshot::Older ? "2024-05-01 09:59:59" : "2024-05-01 10:00:00";
    Poke("CloudData", plat::WriteJson(cloud));
  }

  loader->Load_PlayerData();
  rt.RunFor(2.0);

  // Gives the first request only, or an empty string for none. The size check below makes sure the
  // report table was not asked a second time.
  auto calls = [](const ProbeTable* t) { return t->calls.empty() ? std::string() : t->calls.front(); };
  EXPECT_EQ(calls(report), c.reportCall);
  EXPECT_EQ(calls(guest), c.guestCall);
  EXPECT_LE(report->calls.size(), 1u);
  EXPECT_EQ(StoreName(), c.storeName);
  EXPECT_EQ(env.prefs->GetInt("GuestConnected"), c.guestConnectedAfter);
  EXPECT_EQ(env.prefs->GetInt("LoadCloud"), c.loadCloudAfter);
  EXPECT_EQ(loader->hasCloud, c.hasCloudAfter);
  // Only login types 1 and 2 lead to a load. With 0 nothing starts, and that must not raise the
  // retry popup either.
  EXPECT_EQ(Loaded(), c.loginType == 1 || c.loginType == 2);
  EXPECT_FALSE(RetryShown());
  if (std::string(c.storeName) == "Cloud Shop") {
    auto saved = Saved("UserData");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["UserData_StoreName"], "Cloud Shop");  // the restore is uploaded under the table's own key
  }
  if (std::string(c.reportCall) == "reset") {
    auto saved = Saved("UserData");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["UserData_StoreName"], "Mirello") << "the reset reaches the back-end too";
  }
}

// Guest logins, type 2, go by GuestConnected and whether the account holds tables; they leave
// hasCloud false even when a newer snapshot exists. Social logins, type 1, weigh the snapshot
// unless LoadCloud is already 1, and each of them ends with LoadCloud at 1, so the choice is made
// once.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoaderPathTest,
    ::testing::Values(
        PathCase{"KnownGuest", 2, 1, Snapshot::Newer, 0, "read", "read", "Saved Shop", 1, 0, false},
        PathCase{"NewGuest", 2, std::nullopt, Snapshot::Newer, 0, "reset", "reset", "Mirello", 1, 0, false, false},
        PathCase{"GuestFlagLostOnAPlayedAccount", 2, std::nullopt, Snapshot::Newer, 0, "read", "read", "Saved Shop", 1,
                 0, false},
        PathCase{"StartOverChosenOnAPlayedAccount", 2, 0, Snapshot::Newer, 0, "reset", "reset", "Mirello", 1, 0, false},
        PathCase{"SocialWithoutSnapshot", 1, std::nullopt, Snapshot::None, 0, "read", "read", "Saved Shop", 0, 1,
                 false},
        PathCase{"SocialAlreadyDecided", 1, std::nullopt, Snapshot::Newer, 1, "read", "read", "Saved Shop", 0, 1, true},
        PathCase{"SocialRestore", 1, std::nullopt, Snapshot::Newer, std::nullopt, "restore", "restore", "Cloud Shop", 0,
                 1, true},
        PathCase{"SocialSnapshotOlderThanSavedTables", 1, std::nullopt, Snapshot::Older, 0, "read", "read",
                 "Saved Shop", 0, 1, true},
        PathCase{"SnapshotLackingATableReadsThatTable", 1, std::nullopt, Snapshot::NewerWithoutReport, 0, "read",
                 "restore", "Cloud Shop", 0, 1, true},
        PathCase{"NoLoginType", 0, 1, Snapshot::Newer, 0, "", "", "<none>", 1, 0, false}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(LoaderTest, KnownPlayerWaitsForEveryAnswerBeforeTheMainScene) {
  SetPrefs(2, 1, std::nullopt);
  // Answers take at least 3 s: at 2.5 s none can be in, and by 4 s the load has to be finished.
  backend->SetExtraDelay(3.0, plat::BackendCall::GetUserData);
  loader->Load_PlayerData();
  rt.RunFor(2.5);  // every read has been sent, none answered
  EXPECT_EQ(report->calls.size(), 1u);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(Json_UserData::instance->state(), TableState::Loading);
  rt.RunFor(1.5);
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(StoreName(), "Saved Shop");
}

TEST_F(LoaderTest, ReadThatNeverAnswersEndsInTheRetryPopupAndRetryLoads) {
  SetPrefs(2, 1, std::nullopt);
  // A 5 s limit puts the two checks on either side of it, at 4.5 s and 5.5 s.
  env.settings.Set(JsonManager::kTimeoutSetting, 5.0);
  backend->SwallowNext(1, plat::BackendCall::GetUserData);  // the user record's read
  loader->Load_PlayerData();
  rt.RunFor(4.5);
  EXPECT_FALSE(RetryShown());
  rt.RunFor(1.0);
  EXPECT_TRUE(RetryShown());
  EXPECT_FALSE(Loaded());
  EXPECT_TRUE(plat::Log::Contains("no answer in time for UserData"));
  // A long wait shows that the load does not go on by itself after the timeout; it takes the
  // retry.
  rt.RunFor(30.0);
  EXPECT_FALSE(Loaded());

  // Only one call was swallowed, so the same read is answered this time and the popup has to go
  // away.
  loader->Retry_Load();
  rt.RunFor(1.0);
  EXPECT_FALSE(RetryShown());
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(StoreName(), "Saved Shop");
}

TEST_F(LoaderTest, UnusableSavedRecordStopsTheLoadAndIsNeverSavedOver) {
  // Shipped values must never pass for a known player's: the load stops at the
  // retry notice and leaves the player's value for repair.
  SetPrefs(2, 1, std::nullopt);
  // Valid JSON of the wrong shape: an array of numbers where the record should be an object.
  Poke("UserData", "[1, 2, 3]");
  loader->Load_PlayerData();
  rt.RunFor(2.0);
  EXPECT_FALSE(Loaded());
  EXPECT_TRUE(RetryShown());
  EXPECT_EQ(Json_UserData::instance->state(), TableState::Failed);
  // A save from a failed table must not reach the back-end, or it would replace the player's
  // value. The half second after it gives a wrong write time to land before the text is compared.
  Json_UserData::instance->Save_Json_UserData();
  rt.RunFor(0.5);
  EXPECT_EQ(SavedText("UserData"), "[1, 2, 3]");
}

struct FailureCase {
  const char* name;
  int loginType;
  int failingRead;  // which read of the load fails: 0 the first, 1 the one after its answer
  const char* logged;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoaderFailureTest : public LoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoaderFailureTest, FailedReadStopsTheLoadAndNothingIsSavedOver) {
  const FailureCase& c = GetParam();
  SetPrefs(c.loginType, 1, std::nullopt);
  // Stamped an hour after the saved record, so a social login would restore it if its reads
  // succeeded. That makes a wrongly continued load visible as a changed record.
  Poke("CloudData", R"({"Cloud_User":[{"UserData_StoreName":"Cloud Shop"}],"Cloud_Date":"2024-05-01 11:00:00"})");
  const auto before = SavedText("UserData");
  // A fault applies to the next call made; the second read follows the first's answer.
  if (c.failingRead == 0) backend->FailNext(1, plat::BackendCall::GetUserData);
  // The first read goes out during this call. A fault set after it therefore misses that read and
  // hits the next one, sent when the first answer arrives.
  loader->Load_PlayerData();
  if (c.failingRead == 1) backend->FailNext(1, plat::BackendCall::GetUserData);
  rt.RunFor(2.0);
  EXPECT_TRUE(RetryShown());
  EXPECT_FALSE(Loaded());
  EXPECT_TRUE(plat::Log::Contains(c.logged)) << c.logged;
  Json_UserData::instance->Save_Json_UserData();
  rt.RunFor(0.5);
  EXPECT_EQ(SavedText("UserData"), before);
  // LoadCloud must stay unset after a failure. At 1, the next load would take the snapshot as
  // already decided and never offer the restore.
  EXPECT_EQ(env.prefs->GetInt("LoadCloud"), 0);
}

// A guest's first read is the user record. A social login reads the snapshot first and then the
// user record, whose age it needs for the comparison, so failingRead 1 is logged under UserData.
INSTANTIATE_TEST_SUITE_P(Failures, LoaderFailureTest,
                         ::testing::Values(FailureCase{"UserRecordRead", 2, 0, "reads failed for UserData"},
                                           FailureCase{"SnapshotRead", 1, 0, "reads failed for CloudData"},
                                           FailureCase{"SavedRecordAgeRead", 1, 1, "reads failed for UserData"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(LoaderTest, TableManagersAreMadeOnceAndSurviveSceneChanges) {
  rt.RegisterScene(1, "Loading", [](plat::Runtime&) {});
  SetPrefs(2, 1, std::nullopt);
  loader->Load_PlayerData();
  rt.RunFor(1.0);
  Json_UserData* record = Json_UserData::instance;
  ASSERT_NE(record, nullptr);
  // The loader and the probes are used again after this, so their object has to outlive the scene
  // just as the user table does.
  rt.LoadScene("Loading");
  rt.RunFor(0.1);
  loader->Load_PlayerData();
  rt.RunFor(1.0);
  EXPECT_EQ(Json_UserData::instance, record);
  EXPECT_EQ(TableRegistry::Find("UserData"), record);
  // One read per load: the second load asks the surviving tables again instead of keeping what
  // they had.
  EXPECT_EQ(report->calls.size(), 2u);
  EXPECT_EQ(StoreName(), "Saved Shop");
}

}  // namespace
