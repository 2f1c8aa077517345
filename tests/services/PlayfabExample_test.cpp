// The entity-file sample screen, driven through its immediate-mode GUI the way
// a tester would: log in, load, edit, save and create files.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/common/prototype_scenes.h"
#include "app/common/scenes.h"
#include "platform/http_standin.h"
#include "platform/log.h"
#include "services/PlayfabExample.h"
#include "support/GameFixture.h"

namespace {

class PlayfabExampleTest : public GameFixture {
 protected:
  PlayfabExampleTest() {
    auto h = std::make_unique<plat::HttpStandin>();
    http = h.get();
    env.http = std::move(h);
    env.settings.Set("developer_menu", true);
    env.settings.Set("developer_start_scene", "Sample_PlayfabFiles");
  }
  // Looked up afresh on each call and null when the sample's scene is not loaded, so no test keeps
  // a pointer from an earlier scene.
  PlayfabExample* Sample() {
    plat::GameObject* obj = rt.FindActive("PlayfabExample");
    return obj ? obj->GetComponent<PlayfabExample>() : nullptr;
  }
  void LogIn() {
    StartGame(rt);
    RunFor(0.2);
    ASSERT_NE(Sample(), nullptr);
    ASSERT_TRUE(player.Tap("Login"));
    RunFor(0.5);
    ASSERT_TRUE(backend->IsLoggedIn());
  }
  // Needs a completed login: before that there is no entity key, and without the scene Sample() is
  // null.
  plat::EntityKey Entity() { return {Sample()->entityId, Sample()->entityType}; }
  // A file stored as another client of the same player would store it.
  void Store(const std::string& name, const std::string& bytes) {
    std::string url;
    // Storing takes three steps, each needing the one before: the start yields the upload address,
    // the PUT sends the bytes there, and finalising makes them the file's content. The steps of
    // 0.2 seconds let each answer arrive; without the first, url would still be empty.
    backend->InitiateFileUploads(
        Entity(), {name}, [&](const auto& u) { url = u.front().UploadUrl; }, nullptr);
    RunFor(0.2);
    http->Put(url, bytes, nullptr, nullptr);
    RunFor(0.2);
    backend->FinalizeFileUploads(Entity(), {name}, nullptr, nullptr);
    RunFor(0.2);
  }
  std::string Stored(const std::string& name) {
    auto file = backend->PeekEntityFile(Entity(), name);
    // The marker tells a missing file from one stored with no content.
    return file ? file->content : "<none>";
  }
  void Load() {
    ASSERT_TRUE(player.Tap("(re)Load Files"));
    RunFor(0.5);
  }
  void Type(const std::string& field, const std::string& text) {
    plat::GameObject* obj = player.Find(field);
    ASSERT_TRUE(obj && obj->inputField) << field;
    obj->inputField->text = text;
    // The screen picks up the typed text when it is next drawn, so a few steps must pass before
    // the button is tapped.
    RunFor(0.05);
  }
  // Runs until the lock is free again, noting every value it took on the way.
  std::vector<int> LockValuesUntilIdle() {
    // Only changes are noted, so a lock going 1, 1, 1, 0 gives {1, 0}. The loop ends at the first
    // 0 or after 200 steps; in the second case the last value is not 0, which the callers notice.
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i) {
      rt.Step();
      const int lock = Sample()->GlobalFileLock;
      if (seen.empty() || seen.back() != lock) seen.push_back(lock);
      if (lock == 0) break;
    }
    return seen;
  }
  plat::HttpStandin* http = nullptr;
};

TEST_F(PlayfabExampleTest, LoginGivesTheEntityKeyAndTheFileButtonsLogOutTakesThemAway) {
  StartGame(rt);
  RunFor(0.2);
  ASSERT_NE(Sample(), nullptr);
  EXPECT_EQ(rt.activeScene(), "Sample_PlayfabFiles");
  EXPECT_EQ(rt.FindActive("(re)Load Files"), nullptr);
  ASSERT_TRUE(player.Tap("Login"));
  RunFor(0.5);
  EXPECT_EQ(Sample()->entityType, plat::kPlayerEntityType);
  EXPECT_EQ(Sample()->entityId, plat::BackendService::PlayerEntity(backend->LoggedInPlayerId()).id);
  EXPECT_EQ(Sample()->GlobalFileLock, 0) << "the login is no file operation";
  EXPECT_EQ(rt.FindActive("Login"), nullptr);
  EXPECT_NE(rt.FindActive("(re)Load Files"), nullptr);
  // The button's label ends in the new file's name, which is still empty here, hence the trailing
  // space.
  EXPECT_NE(rt.FindActive("Create "), nullptr);
  ASSERT_TRUE(player.Tap("LogOut"));
  RunFor(0.1);
  EXPECT_FALSE(backend->IsLoggedIn());
  EXPECT_NE(rt.FindActive("Login"), nullptr);
  EXPECT_EQ(rt.FindActive("(re)Load Files"), nullptr);
}

TEST_F(PlayfabExampleTest, LoadingShowsEveryFileInAColumnOfItsOwnAndCountsEachTransfer) {
  LogIn();
  Store("a.txt", "alpha");
  Store("b.txt", "beta");
  plat::Log::Clear();
  ASSERT_TRUE(player.Tap("(re)Load Files"));
  const std::vector<int> locks = LockValuesUntilIdle();
  ASSERT_FALSE(locks.empty());
  EXPECT_EQ(locks.front(), 1) << "the list";
  // Two files give a peak of 2, not 3: the list's own count has been given back by the time both
  // downloads are counted.
  EXPECT_EQ(*std::max_element(locks.begin(), locks.end()), 2) << "then one count per download";
  EXPECT_EQ(locks.back(), 0);
  EXPECT_TRUE(Logged("Loading 2 files"));
  RunFor(0.05);
  ASSERT_EQ(Sample()->_entityFileJson.size(), 2u);
  EXPECT_EQ(player.Find("TextField 0")->inputField->text, "alpha");
  EXPECT_EQ(player.Find("TextField 1")->inputField->text, "beta");
  const plat::GameObject* a = player.Find("Label a.txt");
  const plat::GameObject* b = player.Find("Label b.txt");
  ASSERT_TRUE(a && b);
  EXPECT_FLOAT_EQ(b->position.x - a->position.x, 100) << "one column per file, 100 apart";
  EXPECT_NE(player.Find("Save b.txt"), nullptr);
  // The column after the last file is the one for a new file, so with two files its field is
  // number 2, and with none it is number 0.
  EXPECT_FLOAT_EQ(player.Find("TextField 2")->position.x - b->position.x, 100) << "the new file's column follows";
}

TEST_F(PlayfabExampleTest, AnEditedFileIsSavedWithItsNewText) {
  LogIn();
  Store("a.txt", "alpha");
  Load();
  Type("TextField 0", "alpha, edited");
  EXPECT_EQ(Sample()->FindFile("a.txt")->text, "alpha, edited");
  ASSERT_TRUE(player.Tap("Save a.txt"));
  // One count covers the whole upload: the lock stays at 1 through the start, the PUT and the
  // finalising.
  EXPECT_EQ(LockValuesUntilIdle(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(Logged("File upload success: a.txt"));
  EXPECT_EQ(Stored("a.txt"), "alpha, edited");
}

TEST_F(PlayfabExampleTest, SavingTwiceBeforeTheFirstUploadEndedRefusesTheSecond) {
  LogIn();
  Store("a.txt", "alpha");
  Load();
  plat::Log::Clear();
  // Store has already started an upload of its own, so the calls are counted from here.
  const int starts = backend->CallCount(plat::BackendCall::InitiateFileUploads);
  ASSERT_TRUE(player.Tap("Save a.txt"));
  // A single step handles the tap but leaves the upload unfinished, so the second tap meets a held
  // lock.
  rt.Step();
  ASSERT_EQ(Sample()->GlobalFileLock, 1);
  ASSERT_TRUE(player.Tap("Save a.txt"));
  rt.Step();
  EXPECT_TRUE(Logged(PlayfabExample::kLockMessage));
  EXPECT_EQ(Sample()->GlobalFileLock, 1) << "the refusal changed nothing";
  RunFor(1);
  EXPECT_EQ(backend->CallCount(plat::BackendCall::InitiateFileUploads), starts + 1);
  EXPECT_EQ(CountLogged("File upload success: a.txt"), 1);
  EXPECT_EQ(Sample()->GlobalFileLock, 0);
  EXPECT_TRUE(Sample()->LoadAllFiles()) << "free again: a load is accepted";
}

TEST_F(PlayfabExampleTest, CreatingANameNotLoadedUploadsAnEmptyObject) {
  LogIn();
  Load();
  // No file is loaded, so field 0 belongs to the new file and takes its name, not its text.
  Type("TextField 0", "fresh.json");
  EXPECT_EQ(Sample()->NewFileName, "fresh.json");
  ASSERT_TRUE(player.Tap("Create fresh.json"));
  RunFor(1);
  EXPECT_TRUE(Logged("File upload success: fresh.json"));
  EXPECT_EQ(Stored("fresh.json"), "{}");
  EXPECT_TRUE(Sample()->_entityFileJson.empty()) << "the list is not reloaded after an upload";
  Load();
  EXPECT_EQ(player.Find("TextField 0")->inputField->text, "{}");
}

TEST_F(PlayfabExampleTest, AnUploadFindingOnePendingAbortsItAndUploadsAgain) {
  LogIn();
  Store("a.txt", "alpha");
  Load();
  Type("TextField 0", "mine");
  // Started and never finalised, so the backend holds a pending upload for this name.
  backend->InitiateFileUploads(Entity(), {"a.txt"}, nullptr, nullptr);  // another client's, left hanging
  RunFor(0.2);
  ASSERT_TRUE(backend->HasPendingUpload(Entity(), "a.txt"));
  plat::Log::Clear();
  ASSERT_TRUE(player.Tap("Save a.txt"));
  // Long enough for the whole detour: the refused start, the abort, the second start, the PUT and
  // the finalising.
  RunFor(1.5);
  EXPECT_EQ(backend->CallCount(plat::BackendCall::AbortFileUploads), 1);
  EXPECT_TRUE(Logged("File upload success: a.txt"));
  EXPECT_FALSE(Logged("EntityFileOperationPending")) << "the pending upload is no failure to report";
  EXPECT_FALSE(Logged(PlayfabExample::kLockMessage)) << "the retry starts once the abort has ended";
  EXPECT_EQ(Stored("a.txt"), "mine");
  EXPECT_EQ(Sample()->GlobalFileLock, 0);
}

TEST_F(PlayfabExampleTest, EveryFailedStepIsLoggedAndFreesTheLock) {
  struct Case {
    const char* name;
    // fault prepares exactly one failure and act taps the button that runs into it.
    std::function<void()> fault;
    std::function<void()> act;
    const char* logged;
  };
  const Case cases[] = {
      {"the list", [&] { backend->FailNext(1, plat::BackendCall::GetFiles); }, [&] { player.Tap("(re)Load Files"); },
       "ServiceUnavailable: injected failure"},
      {"a download", [&] { http->FailNext(1, "HTTP 500: download broke"); }, [&] { player.Tap("(re)Load Files"); },
       "HTTP 500: download broke"},
      {"starting an upload", [&] { backend->FailNext(1, plat::BackendCall::InitiateFileUploads); },
       [&] { player.Tap("Save a.txt"); }, "ServiceUnavailable: injected failure"},
      {"the PUT", [&] { http->FailNext(1, "HTTP 500: upload broke"); }, [&] { player.Tap("Save a.txt"); },
       "HTTP 500: upload broke"},
      {"finalising", [&] { backend->FailNext(1, plat::BackendCall::FinalizeFileUploads); },
       [&] { player.Tap("Save a.txt"); }, "ServiceUnavailable: injected failure"},
      {"the abort",
       [&] {
         // Order matters: an old upload is cleared, a new one is left pending, and only then is
         // the next abort made to fail. Set earlier, the failure would be used up by this abort
         // and not by the one the sample sends.
         backend->AbortFileUploads(Entity(), {"a.txt"}, nullptr, nullptr);
         RunFor(0.2);
         backend->InitiateFileUploads(Entity(), {"a.txt"}, nullptr, nullptr);
         RunFor(0.2);
         backend->FailNext(1, plat::BackendCall::AbortFileUploads);
       },
       [&] { player.Tap("Save a.txt"); }, "ServiceUnavailable: injected failure"},
  };
  LogIn();
  Store("a.txt", "alpha");
  Store("b.txt", "beta");
  for (const Case& c : cases) {
    // A case that broke off halfway can leave its upload pending. Clearing it lets the next save
    // start without the abort detour.
    backend->AbortFileUploads(Entity(), {"a.txt"}, nullptr, nullptr);
    RunFor(0.2);
    // Loaded again each round, because a failed download leaves a file without text, and such a
    // file cannot be saved.
    Load();
    ASSERT_EQ(Sample()->GlobalFileLock, 0) << c.name;
    plat::Log::Clear();
    c.fault();
    c.act();
    RunFor(1.5);
    EXPECT_TRUE(Logged(c.logged)) << c.name;
    EXPECT_FALSE(Logged("File upload success")) << c.name;
    EXPECT_EQ(Sample()->GlobalFileLock, 0) << c.name;
    EXPECT_EQ(Stored("a.txt"), "alpha") << c.name;
  }
}

TEST_F(PlayfabExampleTest, AFailedDownloadLeavesItsFileWithoutTextAndItCannotOverwriteTheStoredOne) {
  LogIn();
  Store("a.txt", "alpha");
  Store("b.txt", "beta");
  http->FailNext(1, "HTTP 500: download broke");
  Load();
  EXPECT_TRUE(Logged("HTTP 500: download broke"));
  ASSERT_NE(Sample()->FindFile("a.txt"), nullptr);
  EXPECT_FALSE(Sample()->FindFile("a.txt")->text.has_value());
  EXPECT_EQ(Sample()->FindFile("b.txt")->text, "beta");
  EXPECT_EQ(player.Find("TextField 0")->inputField->text, "");
  plat::Log::Clear();
  ASSERT_TRUE(player.Tap("Save a.txt"));
  RunFor(1);
  EXPECT_TRUE(Logged("File a.txt has no text loaded"));
  EXPECT_EQ(Stored("a.txt"), "alpha") << "a file never loaded is not replaced by nothing";
  EXPECT_EQ(Sample()->GlobalFileLock, 0);
}

TEST_F(PlayfabExampleTest, DownloadedBytesAreReadAsUtf8) {
  LogIn();
  Store("a.txt", "caf\xC3\xA9 \xFF\xC0\xAF end");
  Load();
  // The valid pair C3 A9 stays as it is. The bytes FF, C0 and AF are not valid UTF-8 here, and
  // each is replaced by its own U+FFFD (EF BF BD), so three bytes become nine.
  EXPECT_EQ(Sample()->FindFile("a.txt")->text, "caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST_F(PlayfabExampleTest, TheSampleIsReachedOnlyFromItsOwnTestScene) {
  EXPECT_TRUE(IsPrototypeScene("Sample_PlayfabFiles"));
  // The start scene is still set to the sample; switching off the developer menu alone must be
  // enough to boot into Main.
  env.settings.Set("developer_menu", false);
  ASSERT_TRUE(BootToMain());
  EXPECT_EQ(rt.activeScene(), "Main");
  EXPECT_EQ(Sample(), nullptr);
}

}  // namespace
