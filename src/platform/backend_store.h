#pragma once
// The storage under the back-end core (BackendService): the interface and the
// in-memory store; the SQLite store is in local_backend.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace plat {

enum class LinkKind { CustomId, Social };

struct PlayerEventRecord {
  std::string playerId;
  std::string name;
  std::string body;  // the event body as compact JSON text
  DateTime at;
};

// An entity's stored file; `entity` is the entity key's type and id as one text.
struct EntityFileRecord {
  std::string name;
  std::string content;
  DateTime updated;
};
// A started upload: its address token, and the bytes PUT to it (none yet).
struct PendingUploadRecord {
  std::string entity, name, token;
  std::optional<std::string> content;
};

// Why a store could not be used, for the front ends to tell the player.
enum class BackendStorageProblem {
  None,
  Unopenable,
  Damaged,
  WrongSchema,
  ReadOnly,  // the file or its folder cannot be written
  InUse,     // another copy of the game holds the data folder
  Missing,   // gone (or empty) beside the flags of a played shop
};

// Thrown by a store when its storage fails; the core turns it into a failed call.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Storage under the core. Every method completes or throws StoreError; every
// mutating method is atomic. A user-data write whose value equals the stored
// one is skipped (its stamp stays). Link hashes are what the core hands in
// (never a plain id). Player ids are the core's own.
class BackendStore {
 public:
  virtual ~BackendStore() = default;
  // False when the storage could not be opened; every call then fails.
  virtual bool Ready() const { return true; }
  // What is wrong and where (the file's path), for a person.
  virtual std::string Problem() const { return {}; }
  virtual BackendStorageProblem ProblemKind() const { return BackendStorageProblem::None; }

  // From HoldWrites to CommitHeld, writes gather in one open transaction (the
  // core holds a loop step's writes and commits them at the step's end).
  virtual void HoldWrites() {}
  virtual void CommitHeld() {}
  // The writes of one call, kept or undone together. EndCall(true) answers
  // whether the kept writes still wait for CommitHeld (and so may yet be lost).
  virtual void BeginCall() {}
  virtual bool EndCall(bool keep) { return false; }

  // A commit survives any crash of the game at once, but a power cut only once
  // it is fully synced: Unsynced says whether some commit is not yet, and
  // FullSync makes every commit so far safe from a power cut.
  virtual bool Unsynced() const { return false; }
  virtual void FullSync() {}
  // What the storage has done since it was opened.
  struct Counts {
    int64_t commits = 0;      // transactions that wrote
    int64_t rowsWritten = 0;  // rows inserted, changed or deleted
    int64_t fullSyncs = 0;    // FullSync calls that synced, and checkpoints
    int64_t fdatasyncs = 0;   // disk syncs asked of the system (a checkpoint takes two)
  };
  virtual Counts WriteCounts() const { return {}; }

  virtual std::optional<std::string> FindLink(LinkKind kind, const std::string& hash) = 0;
  virtual std::optional<std::string> LinkOf(const std::string& playerId, LinkKind kind) = 0;
  virtual bool AccountExists(const std::string& playerId) = 0;
  virtual void CreateAccount(const std::string& playerId, LinkKind kind, const std::string& hash, DateTime created) = 0;
  // The player's link of that kind becomes hash; the player's previous link of
  // the kind and any other player's claim on hash are dropped.
  virtual void SetLink(const std::string& playerId, LinkKind kind, const std::string& hash) = 0;
  virtual std::vector<std::string> PlayersWithLink(LinkKind kind) = 0;

  virtual std::optional<PlayerProfile> Profile(const std::string& playerId) = 0;
  virtual bool DisplayNameTaken(const std::string& name, const std::string& exceptPlayer) = 0;
  virtual void SetDisplayName(const std::string& playerId, const std::string& name) = 0;
  virtual void SetAvatarUrl(const std::string& playerId, const std::string& url) = 0;

  // Empty keys: every key.
  virtual std::map<std::string, UserDataRecord> UserData(const std::string& playerId,
                                                         const std::vector<std::string>& keys) = 0;
  virtual void UpdateUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                              DateTime stamp) = 0;
  virtual void EraseUserData(const std::string& playerId, const std::string& key) = 0;
  // The newest last-updated stamp of any record (0 when none).
  virtual int64_t LatestStamp() = 0;

  // Empty names: every statistic.
  virtual std::map<std::string, int> Statistics(const std::string& playerId, const std::vector<std::string>& names) = 0;
  virtual void UpdateStatistics(const std::string& playerId, const std::map<std::string, int>& stats) = 0;
  virtual std::vector<std::pair<std::string, int>> StatisticValues(const std::string& statistic) = 0;

  // Empty keys: every key.
  virtual std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) = 0;
  virtual void SetTitleData(const std::string& key, const std::string& value) = 0;

  virtual void AppendEvent(const PlayerEventRecord& event) = 0;
  virtual std::vector<PlayerEventRecord> Events(const std::string& playerId) = 0;

  // Entity files, in name order; an upload is pending from BeginUpload until
  // it is finished or dropped.
  virtual std::vector<EntityFileRecord> EntityFiles(const std::string& entity) = 0;
  virtual std::optional<EntityFileRecord> EntityFile(const std::string& entity, const std::string& name) = 0;
  virtual std::optional<PendingUploadRecord> PendingUpload(const std::string& entity, const std::string& name) = 0;
  virtual std::optional<PendingUploadRecord> PendingUploadByToken(const std::string& token) = 0;
  virtual void BeginUpload(const std::string& entity, const std::string& name, const std::string& token) = 0;
  virtual void SetUploadContent(const std::string& token, const std::string& content) = 0;
  // The pending upload's bytes become the file; the upload is no longer pending.
  virtual void FinishUpload(const std::string& entity, const std::string& name, DateTime stamp) = 0;
  virtual void DropUpload(const std::string& entity, const std::string& name) = 0;

  // The core's own small values (server clock floor and offset).
  virtual std::optional<std::string> Meta(const std::string& key) = 0;
  virtual void SetMeta(const std::string& key, const std::string& value) = 0;
};

// Everything kept in memory; used by MemoryBackend.
std::unique_ptr<BackendStore> MakeMemoryStore();

}  // namespace plat
