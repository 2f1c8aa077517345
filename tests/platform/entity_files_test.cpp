// Entity files on both stores of the back-end core, and their plain transfers
// through the HTTP stand-in: uploads in three steps, the pending-upload
// refusal, whose files an entity reaches, and addresses that must lead nowhere.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/http_standin.h"
#include "platform/local_backend.h"
#include "platform/log.h"
#include "platform/memory_backend.h"
#include "platform/runtime.h"
#include "support/TempDir.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// A fixed start time for the in-memory store; the SQLite store is made without it.
const DateTime kStart = DateTime::FromCivil(2024, 5, 1, 12, 0, 0);

// One store under test. The factory gets the test's folder, which the in-memory store ignores.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<BackendService>(const fs::path& dir)> make;
};
const StoreKind kStores[] = {
    {"memory", [](const fs::path&) { return std::make_unique<MemoryBackend>(kStart); }},
    {"sqlite", [](const fs::path& dir) { return std::make_unique<LocalBackend>(LocalBackend::DefaultFile(dir)); }},
};

// What one call answered: its value or its error, and whether it came at all.
template <typename T>
struct Answer {
  // Tells silence from failure: a call that got no reply leaves this false, while an error sets it
  // and leaves value empty.
  bool answered = false;
  std::optional<T> value;
  BackendError error;
  bool ok() const { return value.has_value(); }
};

class Client {
 public:
  Client(Runtime& rt, BackendService& be, HttpStandin& http) : rt_(rt), be_(be), http_(http) {}

  // A login also changes who the back-end acts for, so later calls made with an earlier key come
  // from the new player. A failed login returns an empty key.
  EntityKey Login(const std::string& device) {
    EntityKey key;
    be_.LoginWithCustomID(
        device, true, [&](const LoginResult& r) { key = r.entity; }, nullptr);
    rt_.RunFor(0.5);
    return key;
  }
  // T appears nowhere in the argument and must be named by the caller. The callbacks write to a
  // local by reference, so the answer has to come within this one run of the loop.
  template <typename T, typename Call>
  Answer<T> Ask(Call call) {
    Answer<T> a;
    call([&a](const T& v) { a.answered = true, a.value = v; },
         [&a](const BackendError& e) { a.answered = true, a.error = e; });
    rt_.RunFor(0.5);
    return a;
  }
  Answer<std::vector<EntityFileMetadata>> List(const EntityKey& e) {
    return Ask<std::vector<EntityFileMetadata>>([&](auto ok, auto err) { be_.GetFiles(e, ok, err); });
  }
  Answer<std::vector<EntityFileUpload>> Start(const EntityKey& e, const std::vector<std::string>& names) {
    return Ask<std::vector<EntityFileUpload>>([&](auto ok, auto err) { be_.InitiateFileUploads(e, names, ok, err); });
  }
  Answer<std::vector<EntityFileMetadata>> Finish(const EntityKey& e, const std::vector<std::string>& names) {
    return Ask<std::vector<EntityFileMetadata>>([&](auto ok, auto err) { be_.FinalizeFileUploads(e, names, ok, err); });
  }
  // The back-end reports a finished abort without a value, so a true is passed on to fit Ask. The
  // inner lambda copies ok because it is called after the outer one has returned.
  Answer<bool> Abort(const EntityKey& e, const std::vector<std::string>& names) {
    return Ask<bool>([&](auto ok, auto err) {
      be_.AbortFileUploads(
          e, names, [ok] { ok(true); }, err);
    });
  }
  // The transfer's bytes (a GET) or "" (a PUT); the error text when it failed.
  Answer<std::string> Get(const std::string& address) {
    // Transfers report errors as bare text, so Ask does not fit. Just errorMessage is filled in;
    // code and error keep their defaults and say nothing about a transfer.
    Answer<std::string> a;
    http_.Get(
        address, [&](const std::string& b) { a.answered = true, a.value = b; },
        [&](const std::string& e) { a.answered = true, a.error.errorMessage = e; });
    rt_.RunFor(0.5);
    return a;
  }
  Answer<std::string> Put(const std::string& address, const std::string& bytes) {
    Answer<std::string> a;
    // The empty string is still a value, so ok() is true for a PUT that succeeded.
    http_.Put(
        address, bytes, [&] { a.answered = true, a.value = ""; },
        [&](const std::string& e) { a.answered = true, a.error.errorMessage = e; });
    rt_.RunFor(0.5);
    return a;
  }
  // The whole road of one file's save; true when it was finalised.
  bool Save(const EntityKey& e, const std::string& name, const std::string& bytes) {
    // Stops at the first step that fails and does not clean up: if the PUT is refused, the upload
    // just started is not aborted here, and a later start for that name may be refused as pending.
    auto started = Start(e, {name});
    if (!started.ok() || started.value->size() != 1) return false;
    if (!Put(started.value->front().UploadUrl, bytes).ok()) return false;
    return Finish(e, {name}).ok();
  }

 private:
  Runtime& rt_;
  BackendService& be_;
  HttpStandin& http_;
};

// Runs its tests on a fresh store with device-1 logged in; me is that player's entity.
class EntityFiles : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    me = client.Login("device-1");
    ASSERT_FALSE(me.id.empty());
  }
  // Members are built in this order and destroyed in reverse. be needs dir's path, and client
  // needs rt, be and http, so moving one up would hand out something not yet built.
  Runtime rt;
  TempDir dir{"snug_entity_files"};
  // GetParam can be used in a member initialiser because GoogleTest sets the parameter before it
  // constructs the fixture.
  std::unique_ptr<BackendService> be = GetParam().make(dir.path);
  HttpStandin http{[this] { return be.get(); }};
  Client client{rt, *be, http};
  EntityKey me;
};

TEST_P(EntityFiles, ASaveIsStartedPutAndFinalisedAndItsBytesComeBackWhole) {
  EXPECT_EQ(me.type, kPlayerEntityType);
  EXPECT_NE(me.id, be->LoggedInPlayerId()) << "the entity id is its own, not the player id";
  // 22 bytes in all, with a two-byte letter and a zero byte inside. The zero is added as a char,
  // since a literal holding it would be cut short there. Code that counts characters or stops at a
  // zero would fail the size or content check.
  const std::string bytes = std::string("{\"note\":\"caf\xC3\xA9\"}\n") + '\0' + "tail";

  bool answeredInside = false;
  be->InitiateFileUploads(
      me, {"notes.json"}, [&](const auto&) { answeredInside = true; }, nullptr);
  // Checked before the loop runs, so an answer given inside the call would be caught.
  EXPECT_FALSE(answeredInside) << "answers come later, on the loop";
  rt.RunFor(0.5);
  ASSERT_TRUE(answeredInside);
  // Clears the upload begun above; otherwise the next start for the same name would be refused as
  // pending.
  ASSERT_TRUE(client.Abort(me, {"notes.json"}).ok());

  auto started = client.Start(me, {"notes.json"});
  ASSERT_TRUE(started.ok()) << started.error.GenerateErrorReport();
  ASSERT_EQ(started.value->size(), 1u);
  EXPECT_EQ(started.value->front().FileName, "notes.json");
  ASSERT_TRUE(client.Put(started.value->front().UploadUrl, bytes).ok());
  EXPECT_TRUE(client.List(me).value->empty()) << "nothing is a file before it is finalised";

  auto finished = client.Finish(me, {"notes.json"});
  ASSERT_TRUE(finished.ok()) << finished.error.GenerateErrorReport();
  auto listed = client.List(me);
  ASSERT_TRUE(listed.ok());
  ASSERT_EQ(listed.value->size(), 1u);
  const EntityFileMetadata& file = listed.value->front();
  EXPECT_EQ(file.FileName, "notes.json");
  // Counted in bytes, so 22 here, although the text has 21 characters.
  EXPECT_EQ(file.Size, int64_t(bytes.size()));
  auto got = client.Get(file.DownloadUrl);
  ASSERT_TRUE(got.ok()) << got.error.errorMessage;
  EXPECT_EQ(*got.value, bytes);
  // Finalising ends the pending upload as well as making the file, so the name is free for the
  // next save.
  EXPECT_FALSE(be->HasPendingUpload(me, "notes.json"));
}

// Walks one name through saved, pending, refused, aborted and saved again, checking the stored
// content after the abort and after the last save.
TEST_P(EntityFiles, AnUploadStillPendingRefusesAnotherUntilItIsAborted) {
  ASSERT_TRUE(client.Save(me, "a.txt", "first"));
  auto pending = client.Start(me, {"a.txt"});
  ASSERT_TRUE(pending.ok());

  // One pending name refuses the whole batch: a.txt is taken, so b.txt must not be started either.
  auto again = client.Start(me, {"a.txt", "b.txt"});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error.code, kEntityFileOperationPending);
  EXPECT_EQ(again.error.error, "EntityFileOperationPending");
  EXPECT_FALSE(be->HasPendingUpload(me, "b.txt")) << "a refused call starts nothing";
  EXPECT_TRUE(client.Put(pending.value->front().UploadUrl, "second").ok()) << "the first upload is still open";

  ASSERT_TRUE(client.Abort(me, {"a.txt"}).ok());
  // The same address that took "second" a moment ago. The abort has to end the address too, or
  // late bytes could still be stored.
  EXPECT_FALSE(client.Put(pending.value->front().UploadUrl, "late").ok()) << "an aborted upload's address is dead";
  EXPECT_FALSE(client.Finish(me, {"a.txt"}).ok()) << "nothing is pending after the abort";
  EXPECT_EQ(be->PeekEntityFile(me, "a.txt")->content, "first") << "an aborted upload leaves the file as it was";
  // Works because the abort freed the name; with an upload still pending, the first step of Save
  // would be refused.
  EXPECT_TRUE(client.Save(me, "a.txt", "third"));
  EXPECT_EQ(be->PeekEntityFile(me, "a.txt")->content, "third");
}

// Finalising without bytes must not put an empty file in place of the saved one, and it must not
// use up the pending upload either.
TEST_P(EntityFiles, FinalisingBeforeAnyBytesArrivedFailsAndKeepsTheFile) {
  ASSERT_TRUE(client.Save(me, "a.txt", "kept"));
  ASSERT_TRUE(client.Start(me, {"a.txt"}).ok());
  auto early = client.Finish(me, {"a.txt"});
  EXPECT_FALSE(early.ok());
  EXPECT_EQ(early.error.error, "InvalidParams");
  EXPECT_EQ(be->PeekEntityFile(me, "a.txt")->content, "kept");
  EXPECT_TRUE(be->HasPendingUpload(me, "a.txt")) << "the upload may still get its bytes";
}

TEST_P(EntityFiles, AnEntitysFilesAreReachedOnlyByItsOwnPlayer) {
  ASSERT_TRUE(client.Save(me, "secret.txt", "mine"));
  // From here on device-2 is the logged-in player, while me still names the entity of device-1.
  const EntityKey other = client.Login("device-2");
  ASSERT_NE(other, me);
  struct Case {
    const char* name;
    // Held as closures so that the calls run in the loop below, with the second player logged in.
    std::function<BackendError()> call;
  } cases[] = {
      {"list", [&] { return client.List(me).error; }},
      {"start", [&] { return client.Start(me, {"secret.txt"}).error; }},
      {"finish", [&] { return client.Finish(me, {"secret.txt"}).error; }},
      {"abort", [&] { return client.Abort(me, {"secret.txt"}).error; }},
      {"another type",
       [&] {
         // The id is the caller's own and just the type is wrong, so a check on the id alone would
         // let this through.
         return client.List({other.id, "title"}).error;
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call().error, "NotAuthorized") << c.name;
  // The refused start must leave nothing pending on the first player's entity.
  EXPECT_FALSE(be->HasPendingUpload(me, "secret.txt"));
  EXPECT_TRUE(client.List(other).value->empty()) << "the second player has files of its own only";
  be->Logout();
  // With nobody logged in, the same call that gave NotAuthorized above reports the missing login
  // instead.
  EXPECT_EQ(client.List(me).error.error, "NotLoggedIn");
}

// Uses names that would climb folders, split paths or decode to something else, and expects them
// back as plain text.
TEST_P(EntityFiles, FileNamesAreNamesAndNeverPartOfAnAddress) {
  const std::vector<std::string> names = {"../../outside.txt", "a/b\\c", "%2e%2e%2fx", "name with spaces"};
  for (const auto& name : names) ASSERT_TRUE(client.Save(me, name, "bytes of " + name)) << name;
  auto listed = client.List(me);
  // The count shows that no two names were folded into one.
  ASSERT_EQ(listed.value->size(), names.size());
  for (const auto& file : *listed.value) {
    // The address must not carry the name, so nothing in a name can steer a transfer.
    EXPECT_EQ(file.DownloadUrl.find(file.FileName), std::string::npos) << file.FileName;
    EXPECT_EQ(*client.Get(file.DownloadUrl).value, "bytes of " + file.FileName);
  }
  // An empty name and an empty list of names are refused alike.
  EXPECT_EQ(client.Start(me, {""}).error.error, "InvalidParams");
  EXPECT_EQ(client.Start(me, {}).error.error, "InvalidParams");
  // Only the database lives in the store's folder: no name became a file anywhere.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path))
    EXPECT_EQ(entry.path().filename().string().rfind("backend.sqlite3", 0), 0u) << entry.path();
  EXPECT_FALSE(fs::exists(dir.path.parent_path() / "outside.txt"));
}

// Sends near misses of the served addresses through both GET and PUT, then checks that neither the
// saved file nor the pending upload was touched.
TEST_P(EntityFiles, AddressesOtherThanTheServedOnesFailClearlyAndChangeNothing) {
  ASSERT_TRUE(client.Save(me, "a.txt", "original"));
  auto upload = client.Start(me, {"b.txt"});
  ASSERT_TRUE(upload.ok());
  const std::string up = upload.value->front().UploadUrl;
  const std::string down = client.List(me).value->front().DownloadUrl;
  // The part after the last slash, so ".../download/abc" gives "abc". With a real token in most of
  // the addresses below, a refusal must come from what was changed around it.
  const std::string token = down.substr(down.rfind('/') + 1);
  const std::string host = std::string("https://") + BackendService::kFileHost;
  std::string upper = token;
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  // The entries change the host, scheme, path, token case, port or user part, or leave the token
  // out. The upload address is here because a GET must not accept it.
  const std::vector<std::string> addresses = {
      "https://example.com/download/" + token,
      "http://" + std::string(BackendService::kFileHost) + "/download/" + token,
      host + "/download/../upload/" + token,
      host + "/download/%2e%2e/" + token,
      host + "/download/" + token + "/../../etc/passwd",
      host + "/download/" + upper,
      host + ":8080/download/" + token,
      "https://user@" + std::string(BackendService::kFileHost) + "/download/" + token,
      host + "/download/",
      host + "/../../../etc/passwd",
      up,
      "",
      std::string(3000, 'a'),
  };
  for (const auto& address : addresses) {
    auto got = client.Get(address);
    // A bad address must still be answered; a caller left without a reply would wait for ever.
    EXPECT_TRUE(got.answered) << address;
    EXPECT_FALSE(got.ok()) << address;
    EXPECT_FALSE(got.error.errorMessage.empty()) << address;
    // The upload address is valid for a PUT and would store the bytes, so the download address
    // takes its place. That way each method is tried on the other's address.
    auto put = client.Put(address == up ? down : address, "overwritten");
    EXPECT_FALSE(put.ok()) << address;
  }
  EXPECT_EQ(be->PeekEntityFile(me, "a.txt")->content, "original");
  // Fails because no bytes arrived, as when finalising early. A PUT that had slipped through would
  // make this succeed.
  EXPECT_FALSE(client.Finish(me, {"b.txt"}).ok()) << "no refused PUT reached the pending upload";
  EXPECT_EQ(client.List(me).value->size(), 1u);
}

// Addresses are fetched while online, so the transfers fail for want of a connection and not for
// want of a valid address.
TEST_P(EntityFiles, OfflineEveryFileCallAndTransferFails) {
  ASSERT_TRUE(client.Save(me, "a.txt", "x"));
  const std::string down = client.List(me).value->front().DownloadUrl;
  auto upload = client.Start(me, {"a.txt"});
  ASSERT_TRUE(upload.ok());
  be->SetReachability([] { return false; });
  EXPECT_EQ(client.List(me).error.error, "ConnectionError");
  EXPECT_FALSE(client.Get(down).ok());
  EXPECT_FALSE(client.Put(upload.value->front().UploadUrl, "y").ok());
  // The connection is restored before finalising, so that the refusal points to the missing bytes.
  be->SetReachability({});
  EXPECT_FALSE(client.Finish(me, {"a.txt"}).ok()) << "the offline PUT stored nothing";
}

// Repeats the tests above for each store and puts its name at the end of the test's name, as in
// /memory or /sqlite.
INSTANTIATE_TEST_SUITE_P(Stores, EntityFiles, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

// A player logged in on the in-memory back-end, with the stand-in on it.
struct MemoryRig {
  // The order counts here too: me is filled by a login through client, so it has to come after the
  // other members.
  Runtime rt;
  MemoryBackend be{kStart};
  HttpStandin http{[this] { return &be; }};
  Client client{rt, be, http};
  EntityKey me = client.Login("device-1");
};

TEST(EntityFilesMemory, FaultsAreInjectedPerCallAndWriteNothing) {
  MemoryRig rig;
  // Names the rig's members by position, so this list must follow the order in which the struct
  // declares them.
  auto& [rt, be, http, client, me] = rig;
  const BackendCall kinds[] = {BackendCall::GetFiles, BackendCall::InitiateFileUploads,
                               BackendCall::FinalizeFileUploads, BackendCall::AbortFileUploads};
  for (BackendCall kind : kinds) {
    // Clears the upload that the previous round left pending. In the first round nothing is
    // pending, so an abort with nothing to end must succeed as well.
    ASSERT_TRUE(client.Abort(me, {"a.txt"}).ok());
    auto started = client.Start(me, {"a.txt"});
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(client.Put(started.value->front().UploadUrl, "bytes").ok());
    // Armed after the set-up calls, so the fault lands on the call under test and not on a step
    // leading to it.
    be.FailNext(1, kind);
    const int before = be.CallCount(kind);
    bool failed = false;
    switch (kind) {
      case BackendCall::GetFiles: failed = !client.List(me).ok(); break;
      // Starts b.txt because a.txt is pending: a start for a.txt would fail anyway and hide
      // whether the fault was injected.
      case BackendCall::InitiateFileUploads: failed = !client.Start(me, {"b.txt"}).ok(); break;
      case BackendCall::FinalizeFileUploads: failed = !client.Finish(me, {"a.txt"}).ok(); break;
      default: failed = !client.Abort(me, {"a.txt"}).ok(); break;
    }
    EXPECT_TRUE(failed) << BackendCallName(kind);
    // A call that is made to fail still counts as made.
    EXPECT_EQ(be.CallCount(kind), before + 1) << BackendCallName(kind);
    // Holds for the failed finalise and abort too: neither may end the upload, and the check below
    // shows that no file was made.
    EXPECT_TRUE(be.HasPendingUpload(me, "a.txt")) << BackendCallName(kind);
    EXPECT_FALSE(be.HasPendingUpload(me, "b.txt")) << BackendCallName(kind);
    EXPECT_FALSE(be.PeekEntityFile(me, "a.txt")) << BackendCallName(kind);
  }
}

TEST(HttpStandin, AnswersLaterAndNotAtAllOnceGone) {
  Runtime rt;
  {
    HttpStandin http([] { return nullptr; });
    std::string error;
    http.Get("https://files.backend.invalid/download/x", nullptr, [&](const std::string& e) { error = e; });
    EXPECT_TRUE(error.empty()) << "never inside the call";
    rt.RunFor(0.5);
    EXPECT_NE(error.find("no server answers"), std::string::npos) << error;
  }
  MemoryBackend be(kStart);
  bool answered = false;
  {
    HttpStandin http([&] { return &be; });
    http.FailNext(1);
    http.Put(
        "https://files.backend.invalid/upload/x", "b", [&] { answered = true; },
        [&](const std::string&) { answered = true; });
  }
  rt.RunFor(0.5);
  EXPECT_FALSE(answered) << "a gone stand-in answers nothing";
}

TEST(HttpStandin, AnInjectedFailureIsAnsweredInsteadOfTheTransfer) {
  MemoryRig rig;
  auto& [rt, be, http, client, me] = rig;
  auto started = client.Start(me, {"a.txt"});
  ASSERT_TRUE(started.ok());
  http.FailNext(1, "HTTP 500: injected");
  EXPECT_EQ(client.Put(started.value->front().UploadUrl, "bytes").error.errorMessage, "HTTP 500: injected");
  EXPECT_FALSE(client.Finish(me, {"a.txt"}).ok()) << "the failed PUT stored nothing";
  // The same address works again: one failure was armed and is spent, and the upload stayed open.
  EXPECT_TRUE(client.Put(started.value->front().UploadUrl, "bytes").ok());
  EXPECT_TRUE(client.Finish(me, {"a.txt"}).ok());
}

// sqlite3_exec stops at the first statement that fails. Used while no back-end has the file open,
// and its own connection is closed before the next one does.
void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
  sqlite3_free(msg);
  sqlite3_close(db);
}

TEST(EntityFilesLocal, FilesAndPendingUploadsOutliveTheProcess) {
  TempDir dir("snug_entity_files");
  const fs::path file = LocalBackend::DefaultFile(dir.path);
  EntityKey me;
  {
    // The scope ends the first back-end before the second opens the file, as a restart would. What
    // is found afterwards must therefore come from disk.
    Runtime rt;
    LocalBackend be(file);
    HttpStandin http([&] { return &be; });
    Client client(rt, be, http);
    me = client.Login("device-1");
    ASSERT_TRUE(client.Save(me, "a.txt", "saved"));
    ASSERT_TRUE(client.Start(me, {"b.txt"}).ok());  // the process ends mid-upload
  }
  Runtime rt;
  LocalBackend be(file);
  HttpStandin http([&] { return &be; });
  Client client(rt, be, http);
  ASSERT_EQ(client.Login("device-1"), me);
  auto listed = client.List(me);
  ASSERT_EQ(listed.value->size(), 1u);
  EXPECT_EQ(*client.Get(listed.value->front().DownloadUrl).value, "saved");
  // The pending state is stored too, so a game stopped mid-upload has to abort before it can start
  // that name again.
  EXPECT_EQ(client.Start(me, {"b.txt"}).error.code, kEntityFileOperationPending);
}

TEST(EntityFilesLocal, ADatabaseFromBeforeEntityFilesOpensWithItsDataAndGainsThem) {
  TempDir dir("snug_entity_files");
  const fs::path file = LocalBackend::DefaultFile(dir.path);
  std::string player;
  {
    Runtime rt;
    LocalBackend be(file);
    be.LoginWithCustomID(
        "device-1", true, [&](const LoginResult& r) { player = r.playerId; }, nullptr);
    rt.RunFor(0.5);
    be.UpdateUserData({{"UserData", "{\"apple\":42}"}}, nullptr, nullptr);
    rt.RunFor(0.5);
  }
  // Takes away both file tables and leaves the player's data, which gives the shape of a database
  // made before they existed.
  Sql(file, "DROP TABLE entity_files; DROP TABLE file_uploads;");
  Runtime rt;
  LocalBackend be(file);
  ASSERT_TRUE(be.StorageReady()) << be.StorageProblem();
  EXPECT_EQ(be.PeekUserData(player, "UserData")->value, "{\"apple\":42}");
  HttpStandin http([&] { return &be; });
  Client client(rt, be, http);
  const EntityKey me = client.Login("device-1");
  // A whole save needs both the pending upload and the file, so it shows that the two tables were
  // created again.
  EXPECT_TRUE(client.Save(me, "a.txt", "new"));
}

TEST(EntityFilesLocal, ADatabaseWithTablesThisBuildDoesNotKnowStillOpens) {
  // As an older build meets a file this one added its file tables to.
  TempDir dir("snug_entity_files");
  const fs::path file = LocalBackend::DefaultFile(dir.path);
  { LocalBackend made(file); }
  // The known tables are already there and this one comes on top, unlike a database that holds
  // nothing but foreign tables. An unknown extra table must not be taken for the wrong schema.
  Sql(file, "CREATE TABLE added_by_a_later_build(id INTEGER PRIMARY KEY, what TEXT);");
  LocalBackend be(file);
  EXPECT_TRUE(be.StorageReady()) << be.StorageProblem();
}

}  // namespace
