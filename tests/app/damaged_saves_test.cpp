// A played shop whose saved data was damaged between two runs of the game:
// what the player sees after the next boot, and what is stored after it saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UI_SystemMessage.h"
#include "platform/popup.h"
#include "playerdata/JsonManager.h"
#include "playerdata/Json_TextData.h"
#include "platform/log.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_UserData.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "tables/SavedRanges.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

// The balance played and saved before each damage; finding it again after the reload shows that
// the player's own record was loaded.
constexpr int kPlayedApples = 4321;
constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

// The helpers are public because the lambdas in kCases call them from outside the class, through a
// DamagedSavesTest reference.
class DamagedSavesTest : public GameFixture {
 public:
  // Reads the back-end's record directly, not the game's copy in memory, so it shows what a save
  // really wrote. The result is empty when the logged-in account has no record under the key.
  std::optional<plat::Json> Stored(const std::string& key) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    return rec ? plat::ParseJson(rec->value) : std::nullopt;
  }
  // Writes past the game's own save code, so a value the game would never store can be planted. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void Store(const std::string& key, const plat::Json& value) {
    ASSERT_TRUE(backend->PokeUserData(backend->LoggedInPlayerId(), key, plat::WriteJson(value)));
  }
  // Follows the instance pointer at each call, so a check made after the reload sees the record
  // loaded then.
  const Data_User& User() { return *Json_UserData::instance->UserData; }
  std::string ApplesShown() { return ResourcesManager::instance->Text_Apple->label->text; }
  plat::Prefs& Prefs() { return *env.prefs; }
  // The text of the load's retry notice.
  std::string NoticeText() {
    // If the object or its label is not found the result is an empty string, so a search for
    // expected words fails instead of dereferencing null.
    plat::GameObject* message = player.Find(std::string(JsonManager::kRetryPopup) + "/Label_Message");
    return message && message->label ? message->label->text : std::string();
  }
};

// One row of kCases. The test runs damage between a save and the reload, then looks for logged as
// a part of a log line, then runs the two checks. A null checkStored ends the case after
// checkLoaded, without a second save.
struct DamageCase {
  const char* name;
  std::function<void(DamagedSavesTest&)> damage;
  const char* logged;                                  // the line that tells of the repair
  std::function<void(DamagedSavesTest&)> checkLoaded;  // what the player has after the boot
  std::function<void(DamagedSavesTest&)> checkStored;  // what is stored after the next save
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output;
// without it the struct would be shown as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Replaces one field in the stored record and writes the whole record back, so the other fields
// keep their saved values and a check on them can show that the repair touched nothing else.
void ChangeUser(DamagedSavesTest& t, const char* field, const plat::Json& value) {
  auto user = t.Stored("UserData");
  ASSERT_TRUE(user);
  (*user)[field] = value;
  t.Store("UserData", *user);
}

// Each logged text holds the value as it was stored, and for numbers the limit used instead. The
// 1e300 rows still fit a double, so they are clamped and not treated as unreadable. The
// control-byte name passes its length of 9 because it contains a zero byte, where a plain C string
// would end after "Sn"; dropping that byte and the escape leaves the 7 bytes "Snug[2J".
const DamageCase kCases[] = {
    {"PreferencesLost", [](DamagedSavesTest& t) { t.Prefs().DeleteAll(); },
     "the account holds 24 saved tables; they are loaded and GuestConnected is set again",
     [](DamagedSavesTest& t) {
       // Only the preferences were wiped, so the balance can come back from the account alone.
       EXPECT_EQ(int(t.User().UserData_Apple), kPlayedApples);
       EXPECT_EQ(t.ApplesShown(), std::to_string(kPlayedApples));
       EXPECT_EQ(t.Prefs().GetInt("GuestConnected"), 1);
     },
     [](DamagedSavesTest& t) { EXPECT_EQ((*t.Stored("UserData"))["UserData_Apple"], kPlayedApples); }},
    {"OversizedShopName", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_StoreName", std::string(150000, 'x')); },
     "Saved UserData field UserData_StoreName is 150000 bytes, past its limit of 18",
     [](DamagedSavesTest& t) {
       // Each x is one byte, so cutting 150000 bytes to the limit of 18 leaves exactly 18 of them.
       EXPECT_EQ(t.User().UserData_StoreName.Get(), std::string(18, 'x'));
       EXPECT_EQ(int(t.User().UserData_Apple), kPlayedApples) << "the rest of the record is untouched";
     },
     [](DamagedSavesTest& t) {
       EXPECT_EQ((*t.Stored("UserData"))["UserData_StoreName"], std::string(18, 'x')) << "saves work again";
     }},
    {"MultiByteNameCutAtACharacter",
     [](DamagedSavesTest& t) {
       // Seven characters of three bytes each make 21 bytes. The limit of 18 keeps six whole
       // characters, which is the size checked after the load.
       ChangeUser(t, "UserData_StoreName",
                  "\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80");
     },
     "is 21 bytes, past its limit of 18",
     [](DamagedSavesTest& t) { EXPECT_EQ(t.User().UserData_StoreName.Get().size(), 18u); }, nullptr},
    {"NegativeBalance", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_Apple", -500); },
     "Saved UserData field UserData_Apple -500 is below 0; 0 is used",
     [](DamagedSavesTest& t) {
       // Both the loaded number and the label are checked, since the label is what the player
       // sees.
       EXPECT_EQ(int(t.User().UserData_Apple), 0);
       EXPECT_EQ(t.ApplesShown(), "0");
     },
     [](DamagedSavesTest& t) { EXPECT_EQ((*t.Stored("UserData"))["UserData_Apple"], 0); }},
    {"CounterPastThirtyTwoBits",
     [](DamagedSavesTest& t) {
       auto rows = t.Stored("Quest_Achievement");
       // The check for an empty array must come before the access to row 0. A failure here leaves
       // only the lambda, so the test would go on with undamaged data.
       ASSERT_TRUE(rows && rows->is_array() && !rows->empty());
       (*rows)[0]["Achievement_Quest_Count"] = 3000000000LL;
       t.Store("Quest_Achievement", *rows);
     },
     "field Achievement_Quest_Count 3000000000 is above 2147483647; 2147483647 is used",
     [](DamagedSavesTest& t) {
       // The damage went into stored row 0, and the front of the loaded list is taken as the same
       // row. Wrapped to 32 bits, 3000000000 would have become -1294967296.
       auto& row = *Json_Achievement_Quest::instance->List_Achievement_Quest.front();
       EXPECT_GE(int(row.Achievement_Quest_Count), 0) << "never wrapped to negative";
       // The count already stands at the 32-bit maximum, so counting kMaxCount more would overflow
       // a plain sum; it has to end at the row's own maximum instead.
       Json_Achievement_Quest::instance->Count_Achievement(int(row.Achievement_Quest_Type), kMaxCount);
       EXPECT_EQ(int(row.Achievement_Quest_Count), int(row.Achievement_Quest_Max_Count));
     },
     nullptr},
    {"ClaimFlagPastOne",
     [](DamagedSavesTest& t) {
       auto rows = t.Stored("Quest_Achievement");
       ASSERT_TRUE(rows && rows->is_array() && !rows->empty());
       (*rows)[0]["Achievement_Quest_Complete"] = 9;
       t.Store("Quest_Achievement", *rows);
     },
     "field Achievement_Quest_Complete 9 is above 1; 1 is used",
     [](DamagedSavesTest& t) {
       EXPECT_EQ(int(Json_Achievement_Quest::instance->List_Achievement_Quest.front()->Achievement_Quest_Complete), 1);
     },
     nullptr},
    {"DayBelowZero", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_D_Day", -100); },
     "Saved UserData field UserData_D_Day -100 is below 0; 0 is used",
     [](DamagedSavesTest& t) { EXPECT_GE(int(t.User().UserData_D_Day), 0); }, nullptr},
    {"HairShopFlagPastOne", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_Hair_Open", 7); },
     "field UserData_Hair_Open 7 is above 1; 1 is used",
     [](DamagedSavesTest& t) { EXPECT_EQ(int(t.User().UserData_Hair_Open), 1); },
     [](DamagedSavesTest& t) { EXPECT_EQ((*t.Stored("UserData"))["UserData_Hair_Open"], 1); }},
    {"FreeGiftBelowZero", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_Free_Employee", -3); },
     "field UserData_Free_Employee -3 is below 0; 0 is used",
     [](DamagedSavesTest& t) { EXPECT_EQ(int(t.User().UserData_Free_Employee), 0); }, nullptr},
    {"SaleStandBuildForAges", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_Hair_Salestand_Cooltime", 1e300); },
     "field UserData_Hair_Salestand_Cooltime 1e+300 is above 36000; 36000 is used",
     [](DamagedSavesTest& t) { EXPECT_LE(double(t.User().UserData_Hair_Salestand_Cooltime), 36000.0); }, nullptr},
    {"TrainAwayForAges", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_TrainAdventure_Time", 1e300); },
     "field UserData_TrainAdventure_Time 1e+300 is above 21600; 21600 is used",
     [](DamagedSavesTest& t) { EXPECT_LE(double(t.User().UserData_TrainAdventure_Time), 21600.0); }, nullptr},
    {"TrainBackAgesAgo", [](DamagedSavesTest& t) { ChangeUser(t, "UserData_TrainAdventure_Time", -1e300); },
     "field UserData_TrainAdventure_Time -1e+300 is below -21600; -21600 is used",
     [](DamagedSavesTest& t) { EXPECT_GE(double(t.User().UserData_TrainAdventure_Time), -21600.0); }, nullptr},
    {"TrainRewardOfNoKind",
     [](DamagedSavesTest& t) { ChangeUser(t, "UserData_TrainAdventure_Reward", std::numeric_limits<int32_t>::min()); },
     "field UserData_TrainAdventure_Reward -2147483648 is below 0; 0 is used",
     [](DamagedSavesTest& t) { EXPECT_GE(int(t.User().UserData_TrainAdventure_Reward), 0); }, nullptr},
    {"ControlBytesInTheShopName",
     [](DamagedSavesTest& t) { ChangeUser(t, "UserData_StoreName", std::string("Sn\0ug\x1b[2J", 9)); },
     "field UserData_StoreName holds 2 control bytes; they are dropped",
     [](DamagedSavesTest& t) { EXPECT_EQ(t.User().UserData_StoreName.Get(), "Snug[2J"); },
     [](DamagedSavesTest& t) { EXPECT_EQ((*t.Stored("UserData"))["UserData_StoreName"], "Snug[2J"); }},
};

// The parameter is added in a class of its own, so that DamagedSavesTest stays usable for the
// plain TEST_F tests further down.
class DamagedSavesCaseTest : public DamagedSavesTest, public ::testing::WithParamInterface<DamageCase> {};

// Plays and saves a shop, damages it, loads again from scene 0, and compares the log and the
// loaded values with the case. A second save then shows whether the repaired value also replaces
// the damaged one in the back-end.
TEST_P(DamagedSavesCaseTest, TheShopIsKeptAndTheDamageRepairedAsLogged) {
  const DamageCase& c = GetParam();
  ASSERT_TRUE(BootToMain());
  Json_UserData::instance->UserData->UserData_Apple = kPlayedApples;
  Json_UserData::instance->Save_Json_UserData();
  // The save gets time to reach the back-end, and the assert below confirms it did. A write that
  // landed after the damage would replace it and the case would test nothing.
  RunFor(2);
  ASSERT_EQ(SavedApples(), kPlayedApples);

  // No game time runs between the damage and the reload, so the running shop gets no frame in
  // which to save over the damaged data.
  c.damage(*this);
  // Cleared here so that only lines from the second load can satisfy the check on c.logged.
  plat::Log::Clear();
  // Loading scene 0 plays the part of a restart, while the fixture's back-end keeps its records.
  rt.LoadScene(0);
  ASSERT_TRUE(RunUntilMainStarted(20));
  EXPECT_TRUE(Logged(c.logged)) << "expected a log line containing: " << c.logged;
  c.checkLoaded(*this);
  // Calling an empty std::function would throw, so cases without a stored check stop here.
  if (!c.checkStored) return;
  GameManager::instance->GameDataSave();
  RunFor(2);
  c.checkStored(*this);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedSavesCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A saved record that cannot be read at all: the load stops at the retry
// notice, before the shop could show shipped values as the player's, and the
// stored bytes stay as they were, however long the game stays open.
class UnreadableRecordTest : public DamagedSavesTest, public ::testing::WithParamInterface<const char*> {
 public:
  // Collects the files whose name starts with the prefix; rfind with position 0 matches only at
  // the start. The iteration order is unspecified, so index a result only after checking its size.
  static std::vector<std::filesystem::path> CopiesAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().rfind("unreadable-UserData-", 0) == 0) out.push_back(entry.path());
    return out;
  }
};

// Replaces a good UserData record with the unreadable text, loads, taps retry once, and then
// compares each stored record with what it was before.
TEST_P(UnreadableRecordTest, TheLoadStopsAtTheNoticeAndNothingIsSavedOverIt) {
  const std::string damaged = GetParam();
  ASSERT_TRUE(BootToMain());
  Json_UserData::instance->UserData->UserData_Apple = kPlayedApples;
  Json_UserData::instance->Save_Json_UserData();
  RunFor(2);
  ASSERT_EQ(SavedApples(), kPlayedApples);
  // Taken after the save and before the damage, so that the loop at the end can tell whether the
  // stopped load wrote to another record.
  const auto before = backend->PeekAllUserData(backend->LoggedInPlayerId());

  // The text goes in raw, not through Store, because some of the rows are not valid JSON and the
  // bytes must later compare equal.
  ASSERT_TRUE(backend->PokeUserData(backend->LoggedInPlayerId(), "UserData", damaged));
  // A fresh folder, set before the reload, means that the copies counted below can only come from
  // this test.
  TempDir data;
  env.dataDir = data.path;
  plat::Log::Clear();
  rt.LoadScene(0);
  EXPECT_FALSE(RunUntilMainStarted(20)) << "the shop opened on shipped values";
  EXPECT_TRUE(rt.popups().IsVisible(JsonManager::kRetryPopup)) << "the player is not told";
  EXPECT_TRUE(Logged("Player data load stopped: reads failed for UserData"));
  // The notice names the record and says nothing changed; it is no connection problem.
  const std::string told = NoticeText();
  EXPECT_NE(told.find("Your saved record UserData cannot be read"), std::string::npos) << told;
  EXPECT_NE(told.find("Nothing was changed"), std::string::npos) << told;
  // The same popup also serves failed reads, so its wording is what tells the two causes apart.
  EXPECT_EQ(told.find("connection"), std::string::npos) << told;
  // Its bytes are kept aside once, owner-only, and the log says where.
  const auto copies = CopiesAside(data.path);
  // An ASSERT, because the lines below use copies[0].
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(plat::ReadFile(copies[0]), damaged);
  // The mask drops the special bits and leaves the read, write and execute bits of owner, group
  // and others; only the owner's read and write may be set.
  EXPECT_EQ(std::filesystem::status(copies[0]).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(Logged("is kept at " + copies[0].string()));
  EXPECT_TRUE(player.Tap(std::string(JsonManager::kRetryPopup) + "/Button_Retry"));
  RunFor(30);
  EXPECT_TRUE(rt.popups().IsVisible(JsonManager::kRetryPopup)) << "a retry reads the same record";
  // The retry meets the same bytes again, so the count stays at 1 and the log speaks of the
  // earlier copy.
  EXPECT_EQ(CopiesAside(data.path).size(), 1u) << "a retry copied the same bytes again";
  EXPECT_TRUE(Logged("an earlier copy is kept at " + copies[0].string()));

  const auto after = backend->PeekAllUserData(backend->LoggedInPlayerId());
  EXPECT_EQ(after.at("UserData").value, damaged);
  for (const auto& [key, rec] : before)
    if (key != "UserData") {
      EXPECT_EQ(after.at(key).value, rec.value) << key << " was saved over";
    }
}

// The rows are whole record texts: one broken off inside a key, others that are valid JSON but not
// an object, and 1e309, which is past the largest double (about 1.8e308).
INSTANTIATE_TEST_SUITE_P(Rows, UnreadableRecordTest,
                         ::testing::Values("{\"UserData_Apple\":4321,\"UserData_Hon", "null", "[]", "", "1e309",
                                           "{\"UserData_Apple\":1e309}"));

// A saved look names one of the rooms' portraits; the range takes every one and no more.
TEST_F(DamagedSavesTest, TheSavedLookRangeCoversEveryStaffPortrait) {
  ASSERT_TRUE(BootToMain());
  ASSERT_TRUE(MassageManager::instance && HairManager::instance);
  // Equality is needed in both directions: a smaller range would refuse a look that has a
  // portrait, a larger one would admit a look that has none.
  EXPECT_EQ(MassageManager::instance->Sprite_Popup_MassageStaff.size(), size_t(saved_range::kStaffLooks));
  EXPECT_EQ(HairManager::instance->Sprite_Popup_HairStaff.size(), size_t(saved_range::kStaffLooks));
}

// A read the back-end did not answer is a connection problem, and the notice says so.
TEST_F(DamagedSavesTest, AFailedReadShowsTheConnectionNotice) {
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  // Only the reads of user data fail, and 1000 of them, so that repeated attempts during the wait
  // fail too.
  backend->FailNext(1000, plat::BackendCall::GetUserData);
  rt.LoadScene(0);
  EXPECT_FALSE(RunUntilMainStarted(20));
  ASSERT_TRUE(rt.popups().IsVisible(JsonManager::kRetryPopup));
  const std::string told = NoticeText();
  EXPECT_NE(told.find("check your connection"), std::string::npos) << told;
  EXPECT_EQ(told.find("cannot be read"), std::string::npos) << told;
}

// Saves the back-end could not store: the player is told once on the banner,
// not at every failing save, and saving resumes by itself once it can.
TEST_F(DamagedSavesTest, ASaveThatCouldNotBeStoredIsToldOnceAndSavingResumes) {
  ASSERT_TRUE(BootToMain());
  RunFor(2);
  const plat::BackendError full{"ServiceUnavailable", "the writes could not be stored: database or disk is full"};
  backend->FailNext(1000, plat::BackendCall::UpdateUserData, full);
  plat::Log::Clear();
  // The balances are 4321, 4322 and 4323, so each round has a new value to save and the last one
  // can be recognised later.
  for (int i = 0; i < 3; ++i) {
    Json_UserData::instance->UserData->UserData_Apple = kPlayedApples + i;
    GameManager::instance->GameDataSave();
    RunFor(1);
    if (i == 0) {
      EXPECT_EQ(GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>()->message->label->text,
                Json_TextData::Text("System_Save_Failed_00"));
    }
  }
  // Three saves failed, yet the line may appear once only.
  EXPECT_EQ(CountLogged("The player is told that saving has stopped"), 1);
  EXPECT_NE(SavedApples(), kPlayedApples + 2);

  backend->ClearFaults();
  // The balance is not set again, so finding 4323 in the back-end shows that the unsaved value was
  // kept in memory and written by this save.
  GameManager::instance->GameDataSave();
  RunFor(2);
  EXPECT_EQ(SavedApples(), kPlayedApples + 2) << "saving did not resume";
  EXPECT_TRUE(Logged("Saving works again"));
  EXPECT_TRUE(Logged("Successfully updated user data"));
}

TEST(MaskedCounters, WholeNumbersSaturateInsteadOfWrapping) {
  struct Case {
    int32_t start, add, expected;
  };
  // Sums past either end stay at that end: the maximum less 1, plus 5, gives the maximum. 10 - 3 =
  // 7 and 0 plus the maximum are in range and must come out exact.
  for (Case c : {Case{kMaxCount, 1, kMaxCount}, Case{kMaxCount - 1, 5, kMaxCount},
                 Case{std::numeric_limits<int32_t>::min(), -1, std::numeric_limits<int32_t>::min()}, Case{10, -3, 7},
                 Case{0, kMaxCount, kMaxCount}}) {
    MaskedInt n = c.start;
    n += c.add;
    EXPECT_EQ(int32_t(n), c.expected) << c.start << " + " << c.add;
  }
  // The increment, decrement and subtraction operators are checked apart from +=, since each of
  // them could wrap on its own.
  MaskedInt top = kMaxCount;
  ++top;
  EXPECT_EQ(int32_t(top), kMaxCount);
  MaskedInt bottom = std::numeric_limits<int32_t>::min();
  bottom -= 1;
  --bottom;
  EXPECT_EQ(int32_t(bottom), std::numeric_limits<int32_t>::min());
}

}  // namespace
