/*
 * Follows the player's record from the backend into memory and back: reading, defaults for missing
 * or unparsable fields, date-time stamps, saving, and restoring from a cloud snapshot. Tests poke
 * a raw text under "UserData", call Read, and check both the table's state and its values. That
 * state governs saving: after a failed read the record holds shipped values, and a save must leave
 * the stored text alone until a later read succeeds.
 */
#include "playerdata/Json_UserData.h"

#include "playerdata/PlayerDataFixture.h"
#include "platform/json.h"
#include "services/PlayfabFacebookAuth.h"

namespace {

class UserDataTest : public PlayerDataTest {
 protected:
  UserDataTest() {
    // The device clock starts at the backend's own start time, so stamps from either can be
    // compared with kStart.
    env.device.SetBootTime(kStart);
    table = AddTable<Json_UserData>();
  }

  // Waits up to two seconds of runtime for the answer. The answer's success flag is ignored, so a
  // failed read passes here too and the caller has to check state().
  void Read() {
    bool answered = false;
    table->ReadFromBackend([&](bool) { answered = true; });
    ASSERT_TRUE(rt.RunUntil([&] { return answered; }, 2.0));
  }

  Json_UserData* table = nullptr;
};

TEST_F(UserDataTest, SavedRecordRoundTripsWithFractionsAndMissingKeysFromTheDefault) {
  Poke("UserData", R"({"UserData_StoreName":"Purr & \"Co\"","UserData_Apple":"250","UserData_Honor":12.5,
                       "UserData_Login_Time":"2024-04-30 23:59:58"})");
  Read();
  ASSERT_EQ(table->state(), TableState::Loaded);
  const Data_User& u = *table->UserData;
  EXPECT_EQ(u.UserData_StoreName.Get(), "Purr & \"Co\"");
  EXPECT_EQ(int(u.UserData_Apple), 250);
  EXPECT_DOUBLE_EQ(double(u.UserData_Honor), 12.5);
  EXPECT_EQ(int(u.UserData_Wool), 20);  // not saved: the shipped default's
  EXPECT_EQ(u.Get_Login_Time(), plat::DateTime::FromCivil(2024, 4, 30, 23, 59, 58));

  // A whole number in a fractional field must still be written with its decimal point. The raw
  // text is searched because 300 and 300.0 compare equal once parsed.
  table->UserData->UserData_Hair_Salestand_Cooltime = 300.0;
  table->Save_Json_UserData();
  rt.RunFor(0.2);
  std::string text = SavedText("UserData").value_or("");
  EXPECT_NE(text.find("\"UserData_Hair_Salestand_Cooltime\":300.0"), std::string::npos) << text;
  auto saved = plat::ParseJson(text);
  ASSERT_TRUE(saved && saved->is_object());
  // Four keys were poked, but a save writes the full record.
  EXPECT_EQ(saved->size(), Data_User::Fields().size());
  // Fields keep their declared order; sorted by name, UserData_Apple would come first.
  EXPECT_EQ(saved->begin().key(), "UserData_StoreName");
  EXPECT_EQ((*saved)["UserData_Honor"], 12.5);
  EXPECT_EQ((*saved)["UserData_Login_Time"], "2024-04-30 23:59:58");
  EXPECT_TRUE(plat::DateTime::Parse((*saved)["UserData_Upload_Time"].get<std::string>()));
}

TEST_F(UserDataTest, PlayerWithoutRecordGetsTheShippedDefaultStampedNowAndUploaded) {
  Read();
  ASSERT_EQ(table->state(), TableState::Loaded);
  EXPECT_EQ(table->UserData->UserData_StoreName.Get(), "Mirello");
  // Stamped with the device's clock at the answer, a fraction of a second after the start.
  EXPECT_NEAR(double(table->UserData->Get_Login_Time().seconds), double(kStart.seconds), 1.0);
  rt.RunFor(0.2);
  auto saved = Saved("UserData");
  ASSERT_TRUE(saved && saved->is_object());
  EXPECT_EQ((*saved)["UserData_Apple"], 1000);
}

TEST_F(UserDataTest, ResetTakesTheLoginsServerTimeForEmptyShippedTimes) {
  const plat::DateTime login = plat::DateTime::FromCivil(2024, 5, 1, 11, 58, 30);
  // The login's time is 90 seconds before kStart, so a stamp taken from the device clock would not
  // match.
  AddTable<PlayfabFacebookAuth>()->loginTime = login;
  table->Parsing();
  EXPECT_EQ(table->UserData->UserData_Login_Time.Get(), "2024-05-01 11:58:30");
  EXPECT_EQ(table->UserData->Get_Upload_Time(), login);
}

TEST_F(UserDataTest, SavedValueThatIsNotAnObjectIsKeptAndNeverSavedOver) {
  // Valid JSON of the wrong kind, an array or a number, is treated like text that doesn't parse.
  for (const char* bad : {R"([{"UserData_Apple":5}])", "not json", "42"}) {
    Poke("UserData", bad);
    Read();
    EXPECT_EQ(table->state(), TableState::Failed) << bad;
    ASSERT_TRUE(table->UserData);  // shipped values, so readers never meet a null record
    // In the Failed state this save is refused; otherwise the shipped values would replace what
    // the player had stored.
    table->Save_Json_UserData();
    rt.RunFor(0.2);
    EXPECT_EQ(SavedText("UserData"), bad);
  }
  EXPECT_TRUE(plat::Log::Contains("Saved UserData is not a JSON object"));
  EXPECT_TRUE(plat::Log::Contains("Not saving UserData"));
}

TEST_F(UserDataTest, FailedReadLeavesTheRecordUnloadedAndUnsaved) {
  Poke("UserData", R"({"UserData_Apple":777})");
  // Fails one call only, so the second read further down goes through.
  backend->FailNext(1, plat::BackendCall::GetUserData);
  // Starts as true, so false can only come from the answer.
  bool ok = true;
  table->ReadFromBackend([&](bool r) { ok = r; });
  rt.RunFor(0.2);
  EXPECT_FALSE(ok);
  EXPECT_EQ(table->state(), TableState::Failed);
  table->Save_Json_UserData();
  rt.RunFor(0.2);
  EXPECT_EQ(SavedText("UserData"), R"({"UserData_Apple":777})");

  Read();  // a later read that works makes it savable again
  EXPECT_EQ(table->state(), TableState::Loaded);
  EXPECT_EQ(int(table->UserData->UserData_Apple), 777);
}

TEST_F(UserDataTest, UnparsableFieldKeepsTheShippedValueAndIsLoggedWithItsKey) {
  // Three cases for whole-number fields: trailing letters and a fraction are rejected, while a
  // number given as text is accepted. A rejected field falls back alone, and the record still
  // counts as loaded.
  Poke("UserData", R"({"UserData_Apple":"12x","UserData_Churu":3.5,"UserData_Wool":"7"})");
  Read();
  EXPECT_EQ(table->state(), TableState::Loaded);
  EXPECT_EQ(int(table->UserData->UserData_Apple), 1000);
  EXPECT_EQ(int(table->UserData->UserData_Churu), 10);
  EXPECT_EQ(int(table->UserData->UserData_Wool), 7);
  EXPECT_TRUE(plat::Log::Contains("field UserData_Apple does not parse"));
  EXPECT_TRUE(plat::Log::Contains("field UserData_Churu does not parse"));
}

TEST_F(UserDataTest, TimeThatDoesNotParseIsLoggedAndReadAsNow) {
  Data_User u;
  // An empty text, another date format, and a day that doesn't exist. The runtime isn't run in
  // this loop, so both readings of the clock agree.
  for (const char* text : {"", "5/1/2024 12:00:00 PM", "2024-02-30 10:00:00"}) {
    u.UserData_Login_Time = std::string(text);
    EXPECT_EQ(u.Get_Login_Time(), env.device.Now()) << text;
  }
  EXPECT_TRUE(plat::Log::Contains("UserData_Login_Time \"5/1/2024 12:00:00 PM\" is not a date-time"));
  u.Set_Login_Time(plat::DateTime::FromCivil(2031, 12, 31, 23, 0, 5));
  EXPECT_EQ(u.UserData_Login_Time.Get(), "2031-12-31 23:00:05");
  EXPECT_EQ(u.Get_Login_Time(), plat::DateTime::FromCivil(2031, 12, 31, 23, 0, 5));
}

TEST_F(UserDataTest, RestoreTakesTheFirstSnapshotElementAndRefusesAnEmptyList) {
  Poke("UserData", R"({"UserData_StoreName":"Mine","UserData_Apple":5})");
  Read();
  plat::Json empty = plat::Json::parse(R"({"Cloud_User":[]})");
  EXPECT_FALSE(table->RestoreFromCloud(empty));
  // The list isn't empty this time, but its first element is no object.
  EXPECT_FALSE(table->RestoreFromCloud(plat::Json::parse(R"({"Cloud_User":[7]})")));
  EXPECT_EQ(table->UserData->UserData_StoreName.Get(), "Mine");

  auto cloud = plat::Json::parse(R"({"Cloud_User":[{"UserData_StoreName":"Cloud","UserData_Honor":"3.25"},
                                                   {"UserData_StoreName":"Ignored"}]})");
  ASSERT_TRUE(table->RestoreFromCloud(cloud));
  EXPECT_EQ(table->UserData->UserData_StoreName.Get(), "Cloud");
  // The snapshot has no apples, so the shipped 1000 applies and not the 5 the player had: a
  // restore starts from the default, not from the current record.
  EXPECT_EQ(int(table->UserData->UserData_Apple), 1000);
  rt.RunFor(0.2);
  auto saved = Saved("UserData");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["UserData_StoreName"], "Cloud");
  // Given as the text "3.25", saved as a number.
  EXPECT_EQ((*saved)["UserData_Honor"], 3.25);

  plat::Json snapshot = plat::Json::object();
  // Writes a list of one record, the same shape RestoreFromCloud takes its first element from.
  table->WriteCloud(snapshot);
  ASSERT_EQ(snapshot["Cloud_User"].size(), 1u);
  EXPECT_EQ(snapshot["Cloud_User"][0]["UserData_StoreName"], "Cloud");
}

}  // namespace
