#include <gtest/gtest.h>

#include "app/common/scenes.h"

#include "platform/files.h"
#include "platform/hashing.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/remote_assets_standin.h"
#include "services/RemoteAssetDem.h"
#include "services/_FBRANK_FACEBOOKAUTH.h"
#include "services/_FBRANK_SCENES.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kLive = "Ranking Honor";
constexpr const char* kOwn = "Ranking Honor Prototype";

class RankingPrototypeTest : public GameFixture {
 protected:
  // Both developer settings are needed: with the start scene alone the game boots into Main. The
  // statistic's name decides later whether the menu's ranking posts at all.
  void StartPrototype(const std::string& statistic) {
    env.settings.Set("developer_menu", true);
    env.settings.Set("developer_start_scene", "Title_FBRANK");
    env.settings.Set(_FBRANK_MENU::kStatisticSetting, statistic);
    StartGame(rt);
    RunFor(2);
  }
  // Guest login on the title, then the counter tapped `taps` times.
  bool ReachCounter(int taps) {
    // Gives up at the first login step that cannot be done, or when the counter scene has not
    // appeared within 5 seconds. The results of the counter taps are not looked at, so a caller
    // checks the label or the statistic instead.
    if (!player.Tap("Button_GuestLogin")) return false;
    RunFor(0.1);
    if (!player.Tap("Button_Confirm")) return false;
    if (!RunUntil([] { return _FBRANK_MAIN::instance != nullptr; }, 5)) return false;
    RunFor(1);
    for (int i = 0; i < taps; ++i) player.Tap("Btn_Honor");
    return true;
  }
  // Turns the back-end's callback answer into a return value by running the game until either
  // callback sets `done`. A back-end error also ends the wait and leaves the map empty.
  std::map<std::string, int> Statistics() {
    std::map<std::string, int> got;
    bool done = false;
    env.backend->GetPlayerStatistics(
        {kLive, kOwn}, [&](const std::map<std::string, int>& s) { got = s, done = true; },
        [&](const plat::BackendError&) { done = true; });
    RunUntil([&] { return done; }, 5);
    return got;
  }
};

TEST_F(RankingPrototypeTest, TwoTapsAndARankPostTwentyToThePrototypesOwnStatistic) {
  StartPrototype(kOwn);
  EXPECT_EQ(rt.activeScene(), "Title_FBRANK");
  ASSERT_TRUE(ReachCounter(2));
  EXPECT_EQ(rt.activeScene(), "Main_FBRANK");
  EXPECT_EQ(env.prefs->GetString("Main_FBRANK"), "Main_FBRANK");
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
  ASSERT_TRUE(_FBRANK_FACEBOOKAUTH::instance);
  EXPECT_FALSE(_FBRANK_FACEBOOKAUTH::instance->entityId.empty());
  EXPECT_NE(_FBRANK_FACEBOOKAUTH::instance->entityId, _FBRANK_FACEBOOKAUTH::instance->playfabId)
      << "the entity key is the login answer's, not the player id";
  EXPECT_EQ(_FBRANK_FACEBOOKAUTH::instance->entityType, plat::kPlayerEntityType);
  // Each tap adds ten, so two taps show 20, the value that must also arrive in the statistic
  // below.
  EXPECT_EQ(_FBRANK_MAIN::instance->Text_Honor->label->text, "20");
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap("Btn_Rank"));
  RunFor(0.5);
  EXPECT_TRUE(Logged("Successfully submitted high score"));
  const auto stats = Statistics();
  // The -1 keeps a statistic that was never posted apart from one posted as 0.
  EXPECT_EQ(stats.count(kOwn) ? stats.at(kOwn) : -1, 20);
  EXPECT_EQ(stats.count(kLive), 0u) << "the game's board got the tap counter";
  RunFor(1);
  EXPECT_FALSE(rt.popups().IsAnyVisible()) << "the menu closes once the rank is shown";
}

TEST_F(RankingPrototypeTest, TheMenusSocialLoginOffersTheLoginAndLogsIn) {
  StartPrototype(kOwn);
  // No taps are needed here; the call only brings the guest to the main scene, where the menu is.
  ASSERT_TRUE(ReachCounter(0));
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap(std::string(_FBRANK_MAIN::kMenuPopup) + "/Btn_FB_Login"));
  RunFor(0.1);
  EXPECT_FALSE(rt.popups().IsVisible(_FBRANK_MAIN::kMenuPopup));
  ASSERT_TRUE(rt.popups().IsVisible(_FBRANK_MENU::kFBLoginPopup));
  ASSERT_TRUE(player.Tap(std::string(_FBRANK_MENU::kFBLoginPopup) + "/Button_FB_Connect"));
  RunFor(1);
  EXPECT_FALSE(rt.popups().IsVisible(_FBRANK_MENU::kFBLoginPopup));
  EXPECT_TRUE(env.social->IsLoggedIn());
  // The guest login had stored 2, so 1 shows that the social login replaced it.
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 1);
  EXPECT_TRUE(Logged("PlayFab Facebook Auth Complete"));
}

TEST_F(RankingPrototypeTest, NoSettingOrTheLiveBoardsNamePostsNothing) {
  // Both values must be refused: an empty name gives nothing to post to, and the live name would
  // put tap counts on the game's own board. Each pass starts the game again with its setting.
  for (const std::string& statistic : {std::string(), std::string(kLive)}) {
    StartPrototype(statistic);
    ASSERT_TRUE(ReachCounter(1)) << statistic;
    // Cleared just before the menu is used, so the refusal found below belongs to this pass's
    // ranking tap.
    plat::Log::Clear();
    ASSERT_TRUE(player.Tap("Btn_Menu"));
    RunFor(0.1);
    ASSERT_TRUE(player.Tap("Btn_Rank"));
    RunFor(2);
    EXPECT_TRUE(Logged("The ranking prototype has no statistic of its own")) << statistic;
    EXPECT_FALSE(Logged("Successfully submitted high score")) << statistic;
    EXPECT_TRUE(Statistics().empty()) << statistic;
    EXPECT_TRUE(rt.popups().IsAnyVisible()) << "the menu stays open";
  }
}

TEST_F(RankingPrototypeTest, APlayersGameNeverStartsInThePrototype) {
  env.settings.Set("developer_start_scene", "Title_FBRANK");  // without the developer menu
  ASSERT_TRUE(BootToMain());
  EXPECT_EQ(rt.activeScene(), "Main");
  EXPECT_EQ(_FBRANK_FACEBOOKAUTH::instance, nullptr);
  EXPECT_EQ(env.prefs->GetString("Main_FBRANK"), "");
}

class AssetSampleTest : public GameFixture {
 protected:
  // Digests are taken over exactly these bytes, so one added space already makes a different
  // digest.
  static constexpr const char* kScene = R"({"objects": [{"name": "Remote_Guest", "sprite": "Guest_3", "x": 1}]})";
  AssetSampleTest() {
    EXPECT_TRUE(plat::WriteFileAtomic(source.path / "Sample_Room.json", kScene));
    auto assets = std::make_unique<plat::RemoteAssetsStandin>(source.path, cache.path / "remote");
    standin = assets.get();
    env.remoteAssets = std::move(assets);
    env.settings.Set("developer_menu", true);
    env.settings.Set("developer_start_scene", "Sample_RemoteAsset");
  }
  // Restarts the game each time, so a test can call it repeatedly with other settings or another
  // cache.
  void Download() {
    StartGame(rt);
    RunFor(0.1);
    ASSERT_TRUE(player.Tap("Btn_Download"));
    RunFor(1);
  }
  TempDir source, cache;
  plat::RemoteAssetsStandin* standin = nullptr;
};

TEST_F(AssetSampleTest, OnlyContentMatchingItsDigestIsLoaded) {
  // The digest comparison must ignore case, and a missing digest must refuse just as a wrong one
  // does. The "bad" digest is that of the same scene with one trailing space.
  struct Case {
    const char* name;
    std::string digest;
    bool loads;
  } cases[] = {{"good", plat::Sha256Hex(kScene), true},
               {"good, upper case", "", true},
               {"bad", plat::Sha256Hex(std::string(kScene) + " "), false},
               {"missing", "", false}};
  cases[1].digest = cases[0].digest;
  // The cast matters because std::toupper is undefined for negative char values.
  for (char& c : cases[1].digest) c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Case& c : cases) {
    plat::Log::Clear();
    // The loaded scene is static and outlives a restart, and the cache would spare the next
    // download. Both are emptied so that each case starts afresh.
    RemoteAssetDem::loaded_scene.reset();
    standin->ClearCache();
    env.settings.Set("remote_asset_sha256_Sample_Room", c.digest);
    Download();
    // Expected in all four cases: the digest decides about loading, not about downloading.
    EXPECT_TRUE(Logged("Download Completed")) << c.name;
    EXPECT_EQ(rt.activeScene(), c.loads ? "Remote_Asset_Scene" : "Sample_RemoteAsset") << c.name;
    EXPECT_EQ(rt.FindActive("Remote_Guest") != nullptr, c.loads) << c.name;
    EXPECT_EQ(Logged("Remote_Asset_Scene / LoadScene Completed"), c.loads) << c.name;
    EXPECT_EQ(Logged("SceneLoad Failed"), !c.loads) << c.name;
  }
}

TEST_F(AssetSampleTest, ACachedCopyChangedAfterItsDownloadIsRefused) {
  env.settings.Set("remote_asset_sha256_Sample_Room", plat::Sha256Hex(kScene));
  Download();
  ASSERT_EQ(rt.activeScene(), "Remote_Asset_Scene");
  // Replaces the cached file while the setting keeps the first content's digest. The changed file
  // still counts as downloaded, so only the check at loading can notice it.
  ASSERT_TRUE(plat::WriteFileAtomic(standin->CachedFile("Sample_Room"),
                                    R"({"objects": [{"name": "Injected", "sprite": "Guest_4"}]})"));
  plat::Log::Clear();
  Download();
  EXPECT_TRUE(Logged("Download Size : 0")) << "nothing left to download: the cache is used";
  EXPECT_TRUE(Logged("does not match its digest"));
  EXPECT_EQ(rt.FindActive("Injected"), nullptr);
}

TEST_F(AssetSampleTest, TheDownloadSizeShowsInMegabytes) {
  // One decimal and no space before the unit; zero keeps its decimal too.
  EXPECT_EQ(RemoteAssetDem::Size_Text(1234567), "1.2Mb");
  EXPECT_EQ(RemoteAssetDem::Size_Text(0), "0.0Mb");
}

}  // namespace
