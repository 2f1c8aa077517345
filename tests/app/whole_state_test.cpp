// The player's whole state across boots: every table's key is written on the
// first boot, read back unchanged by the next, and a snapshot rebuilds it.
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "platform/log.h"
#include "playerdata/SaveCloudData.h"
#include "playerdata/TableManagers.h"
#include "tables/TableRegistry.h"

namespace {

class WholeStateTest : public GameFixture {
 protected:
  std::map<std::string, std::string> SavedValues() {
    std::map<std::string, std::string> out;
    for (auto& [key, rec] : backend->PeekAllUserData(backend->LoggedInPlayerId())) out[key] = rec.value;
    return out;
  }
  static plat::Json CloudOfTables() {
    plat::Json all = plat::Json::object();
    for (SavedTable* t : TableRegistry::InLoadOrder()) t->WriteCloud(all);
    return all;
  }
};

TEST_F(WholeStateTest, FirstBootWritesEveryKeyAndTheNextBootReadsThemBackUnchanged) {
  ASSERT_TRUE(BootToMain());
  RunFor(5);
  auto first = SavedValues();
  for (const std::string& key : TableLoadOrder()) EXPECT_TRUE(first.count(key)) << key << " was never written";
  EXPECT_TRUE(first.count("CloudData")) << "a new guest uploads a first snapshot";
  ASSERT_EQ(TableRegistry::InLoadOrder().size(), TableLoadOrder().size());

  plat::Json before = CloudOfTables();
  plat::Log::Clear();
  rt.LoadScene(0);  // as after a long pause: a full login and load
  // Compared as loaded, before the main scene's first guest counts anything.
  ASSERT_TRUE(rt.RunUntil([&] { return Logged("Player data loaded"); }, 20));
  EXPECT_TRUE(Logged("GetUserData - Tutorial Success")) << "the second boot takes the known player's path";
  for (SavedTable* t : TableRegistry::InLoadOrder()) EXPECT_EQ(t->state(), TableState::Loaded) << t->Key();
  plat::Json after = CloudOfTables();
  for (auto it = before.begin(); it != before.end(); ++it) {
    if (it.key() == "Cloud_User") continue;  // carries the login and upload stamps of this boot
    EXPECT_EQ(after[it.key()], it.value()) << it.key() << " changed across a reload";
  }
}

TEST_F(WholeStateTest, ASnapshotRebuildsEveryTableAfterTheyWereReset) {
  ASSERT_TRUE(BootToMain());
  RunFor(90);  // a guest or two, so the state is not the shipped one
  plat::Json snapshot = SaveCloudData::FromTables(backend->ServerNow()).ToJson();
  plat::Json before = CloudOfTables();
  for (SavedTable* t : TableRegistry::InLoadOrder()) t->ResetToShipped();
  ASSERT_NE(CloudOfTables(), before) << "the reset must change something for the test to mean anything";

  for (SavedTable* t : TableRegistry::InLoadOrder()) EXPECT_TRUE(t->RestoreFromCloud(snapshot)) << t->Key();
  RunFor(1);
  plat::Json after = CloudOfTables();
  // Every save of the user record stamps its upload time.
  after["Cloud_User"][0].erase("UserData_Upload_Time");
  before["Cloud_User"][0].erase("UserData_Upload_Time");
  for (auto it = before.begin(); it != before.end(); ++it)
    EXPECT_EQ(after[it.key()], it.value()) << it.key() << " was not rebuilt from the snapshot";
  for (const std::string& key : TableLoadOrder())
    EXPECT_EQ(SavedValues().count(key), 1u) << key << " is written again after a restore";
}

}  // namespace
