#pragma once
// The one core of the back-end stand-ins (MemoryBackend, LocalBackend).
//
// BackendService implements every Backend call once, on a small storage
// interface (BackendStore) with two implementations: in memory and SQLite.
// The stand-ins differ only in their store (and MemoryBackend's faults).
//
// How a call runs: the call counts itself, asks DecideFault (MemoryBackend's
// hook), captures its arguments and the session's player id, and schedules its
// work on Runtime::Current() after the latency (unscaled, real loop time). The
// work (validation, reads, writes) runs when the answer is due, as the real
// service would apply it when the request arrives; then exactly one of the two
// callbacks runs. Nothing is ever answered inside the call. A call that breaks
// a limit, or fails, writes nothing. A swallowed call is never scheduled.
// Answers due after the backend was destroyed are dropped.
//
// Storage: the writes of every call answered in one loop step go to the store
// in one transaction, committed at the end of that step; each call's writes
// are still kept or undone as a whole. A call that wrote is answered after that
// commit: with its success when the commit stored it, with "ServiceUnavailable"
// when it could not (a full disk). A commit survives a crash of the game at
// once; it is made safe from a power cut by a full sync of the store, at most
// every fullSyncIntervalSeconds of wall time (the first commit after a quiet
// stretch at once, later ones when the interval is up or a loop timer finds it
// so), at once after RequestFullSync, and when the store closes. Only the
// syncs follow the wall clock: answers keep their place in loop time.
//
// Offline: while the reachability check (SetReachability) says no, every call
// is answered with NetworkError() after the latency, and nothing is written.
//
// Entity files: the file bytes live in the store with the rest. Their
// download and upload addresses (on kFileHost) carry a random token the core
// maps to a file or a pending upload; the core serves them to the HTTP stand-in
// as a TransferHost, and nothing in an address or a file name is ever a path.
//
// Secrets: custom ids and social user ids are stored only as SHA-256 link
// hashes; access tokens are resolved through SocialTokenRegistry and never
// stored. None of them reaches the log whole.
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_store.h"
#include "platform/hashing.h"
#include "platform/http.h"
#include "platform/social_tokens.h"

namespace plat {

enum class BackendCall {
  LoginWithCustomID,
  LoginWithSocial,
  LinkSocial,
  LinkCustomID,
  GetUserData,
  UpdateUserData,
  GetTime,
  GetTitleData,
  UpdatePlayerStatistics,
  GetPlayerStatistics,
  GetLeaderboard,
  GetLeaderboardAroundPlayer,
  GetFriendLeaderboard,
  GetPlayerProfile,
  UpdateUserTitleDisplayName,
  UpdateAvatarUrl,
  WritePlayerEvent,
  GetFiles,
  InitiateFileUploads,
  FinalizeFileUploads,
  AbortFileUploads,
  Count  // not a call: the number of call kinds
};
inline constexpr size_t kBackendCallKinds = static_cast<size_t>(BackendCall::Count);
const char* BackendCallName(BackendCall kind);

struct BackendOptions {
  double latencySeconds = 0.03;  // real (unscaled) loop seconds before an answer
  BackendLimits limits;
  // The UTC the server clock starts from (unless the store served a later stamp); empty: the system clock now.
  std::optional<DateTime> startTime;
  // Seeds the player-id generator; 0: seeded from std::random_device.
  uint64_t seed = 0;
  // Wall seconds between two full syncs of the store: what a power cut may lose; 0: a full sync per commit.
  double fullSyncIntervalSeconds = 0.2;
  // The wall clock that paces the full syncs, in seconds; empty: the system's steady clock.
  std::function<double()> wallClock;
};

class BackendService : public Backend, public TransferHost {
 public:
  static constexpr const char* kFileHost = "files.backend.invalid";

  BackendService(std::unique_ptr<BackendStore> store, BackendOptions options);
  ~BackendService() override;
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // Backend.
  void LoginWithCustomID(const std::string& customId, bool createAccount, std::function<void(const LoginResult&)> ok,
                         ErrorCallback err) override;
  void LoginWithSocial(const std::string& accessToken, bool createAccount, std::function<void(const LoginResult&)> ok,
                       ErrorCallback err) override;
  void LinkSocial(const std::string& accessToken, bool forceLink, Done ok, ErrorCallback err) override;
  void LinkCustomID(const std::string& customId, bool forceLink, Done ok, ErrorCallback err) override;
  void GetUserData(const std::vector<std::string>& keys,
                   std::function<void(const std::map<std::string, UserDataRecord>&)> ok, ErrorCallback err) override;
  void UpdateUserData(std::map<std::string, std::string> data, Done ok, ErrorCallback err) override;
  void GetTime(std::function<void(DateTime)> ok, ErrorCallback err) override;
  void GetTitleData(const std::vector<std::string>& keys,
                    std::function<void(const std::map<std::string, std::string>&)> ok, ErrorCallback err) override;
  void UpdatePlayerStatistics(const std::map<std::string, int>& stats, Done ok, ErrorCallback err) override;
  void GetPlayerStatistics(const std::vector<std::string>& names,
                           std::function<void(const std::map<std::string, int>&)> ok, ErrorCallback err) override;
  void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                      std::function<void(const std::vector<LeaderboardEntry>&)> ok, ErrorCallback err) override;
  void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                  std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                  ErrorCallback err) override;
  void GetFriendLeaderboard(const std::string& statistic, int maxResults,
                            std::function<void(const std::vector<LeaderboardEntry>&)> ok, ErrorCallback err) override;
  void GetPlayerProfile(const std::string& playerId, std::function<void(const PlayerProfile&)> ok,
                        ErrorCallback err) override;
  void UpdateUserTitleDisplayName(const std::string& name, Done ok, ErrorCallback err) override;
  void UpdateAvatarUrl(const std::string& url, Done ok, ErrorCallback err) override;
  void WritePlayerEvent(const std::string& eventName, const Json& body, Done ok, ErrorCallback err) override;
  void GetFiles(const EntityKey& entity, std::function<void(const std::vector<EntityFileMetadata>&)> ok,
                ErrorCallback err) override;
  void InitiateFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                           std::function<void(const std::vector<EntityFileUpload>&)> ok, ErrorCallback err) override;
  void FinalizeFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                           std::function<void(const std::vector<EntityFileMetadata>&)> ok, ErrorCallback err) override;
  void AbortFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames, Done ok,
                        ErrorCallback err) override;
  bool IsLoggedIn() const override { return !session_.empty(); }
  std::string LoggedInPlayerId() const override { return session_; }
  void Logout() override { session_.clear(); }
  void AdvanceServerTime(double seconds) override;
  void RequestFullSync() override;

  // TransferHost: the entity files' download and upload addresses.
  std::string TransferHostName() const override { return kFileHost; }
  Answer ServeGet(const std::string& path) override;
  Answer ServePut(const std::string& path, const std::string& bytes) override;

  // The entity a player logs in as.
  static EntityKey PlayerEntity(const std::string& playerId);

  // Controls for set-up, scripts and tests: synchronous, not client calls.
  void SetLatency(double seconds) { latency_ = seconds < 0 ? 0 : seconds; }
  double latency() const { return latency_; }
  const BackendLimits& limits() const { return limits_; }
  void SetLimits(const BackendLimits& limits) { limits_ = limits; }
  bool StorageReady() const;
  // What is wrong with the storage and where, when it is not ready.
  std::string StorageProblem() const { return store_->Problem(); }
  BackendStorageProblem StorageProblemKind() const { return store_->ProblemKind(); }
  // The device's internet switch, asked at each call and again when its answer is due.
  void SetReachability(std::function<bool()> online) { reachable_ = std::move(online); }
  // The client's answer to a call made without a network.
  static BackendError NetworkError();
  // The server's time now, as GetTime would answer it.
  DateTime ServerNow();
  // Where this run's server clock began: the later of the start time (the wall
  // clock unless given) and the last stamp the store served; the device's clock
  // starts there too.
  DateTime ClockStart() const;
  // Title data, as the title's administrator sets it. False when storage fails.
  bool SetTitleData(const std::string& key, const std::string& value);
  bool SetTitleDataFromJson(const Json& object);  // every member's text form

  // What the store has written and synced since it was opened.
  BackendStore::Counts WriteCounts() const { return store_->WriteCounts(); }

  // Calls made, per kind (counted when called, also when faulted or swallowed).
  int CallCount(BackendCall kind) const { return counts_[static_cast<size_t>(kind)]; }
  int TotalCallCount() const;
  void ResetCallCounts() { counts_.fill(0); }

  // Direct access to stored user data (peek and poke), bypassing limits,
  // latency and faults. Poke without a stamp uses ServerNow(); it creates no account.
  std::optional<UserDataRecord> PeekUserData(const std::string& playerId, const std::string& key);
  std::map<std::string, UserDataRecord> PeekAllUserData(const std::string& playerId);
  bool PokeUserData(const std::string& playerId, const std::string& key, const std::string& value,
                    std::optional<DateTime> stamp = std::nullopt);
  bool EraseUserData(const std::string& playerId, const std::string& key);
  // The player an id or a social user id logs in as (empty when none).
  std::string PlayerIdForCustomId(const std::string& customId);
  std::string PlayerIdForSocialUser(const std::string& socialUserId);
  std::vector<PlayerEventRecord> PlayerEvents(const std::string& playerId);
  std::optional<PlayerProfile> PeekProfile(const std::string& playerId);
  // An entity's stored file as it stands; none when missing or the storage fails.
  std::optional<EntityFileRecord> PeekEntityFile(const EntityKey& entity, const std::string& name);
  bool HasPendingUpload(const EntityKey& entity, const std::string& name);
  // Another player of the title, as the service holds one: an account linked to
  // the social user id (so a friend on the social board), with its profile and
  // statistics. Returns its player id; empty when the storage fails or the social
  // user already has an account.
  std::string AddPlayer(const std::string& socialUserId, const std::string& displayName, const std::string& avatarUrl,
                        const std::map<std::string, int>& stats);
  // The installation identifier's copy in the back-end's own metadata (see
  // IdentifierBackup): none when unset or the storage cannot be used.
  std::optional<std::string> InstallationId();
  bool KeepInstallationId(const std::string& id);

 protected:
  struct Fault {
    std::optional<BackendError> error;  // answer this error, do nothing
    bool swallow = false;               // never answer, do nothing
    double extraDelay = 0;              // answer this much later
  };
  // Asked once per call, when it is made.
  virtual Fault DecideFault(BackendCall kind) { return {}; }
  BackendStore& store() { return *store_; }

 private:
  // The work of a call: runs when the answer is due with the session's player
  // id of the moment of the call; returns the success delivery or throws.
  using Work = std::function<std::function<void()>(const std::string& playerId)>;
  void Submit(BackendCall kind, bool needsLogin, Work work, ErrorCallback err);
  std::string NewPlayerId();
  std::string NewToken();
  std::string DownloadAddress(const std::string& entity, const std::string& name);
  std::vector<EntityFileMetadata> FileList(const std::string& entity);
  std::string LoginWork(LinkKind kind, const std::string& hash, bool createAccount, bool* created);
  void LinkWork(const std::string& playerId, LinkKind kind, const std::string& hash, bool forceLink);
  std::vector<LeaderboardEntry> Entries(const std::vector<std::pair<std::string, int>>& ranked, size_t from,
                                        size_t count);
  void SaveClock();
  bool Online() const;
  void HoldStep();
  void CommitStep();
  // Syncs the store fully when its commits are due for it, or makes sure a loop
  // timer will look again; `looked`: called by that timer.
  void SyncWhenDue(bool looked = false);
  void SyncNow();
  // A call whose writes wait for the step's commit, and its two answers.
  struct Awaiting {
    BackendCall kind;
    std::function<void()> deliver;
    ErrorCallback err;
  };
  std::vector<Awaiting> awaiting_;

  std::unique_ptr<BackendStore> store_;
  double latency_;
  BackendLimits limits_;
  std::string session_;
  std::function<bool()> reachable_;
  bool holding_ = false;
  // Full syncs: wall seconds between them, the clock, the last one's wall time,
  // whether a loop timer is set to look again, and until which loop time every
  // commit is synced at once (after RequestFullSync).
  double syncInterval_;
  std::function<double()> wallClock_;
  double lastSyncWall_;
  bool syncTimerSet_ = false;
  double syncAtOnceUntil_ = -1;
  // The loop timer's last setting (wall and loop time) and the loop's pace it
  // measured (loop seconds per wall second; 1 until measured).
  double lookSetWall_ = 0;
  double lookSetLoop_ = 0;
  double loopPace_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::array<int, kBackendCallKinds> counts_{};
  // Download tokens, one per file, kept while the core lives: token to (entity, name) and back.
  std::map<std::string, std::pair<std::string, std::string>> downloads_;
  std::map<std::pair<std::string, std::string>, std::string> downloadTokens_;
  std::mt19937_64 idRng_;
  // Server clock: startWall_ + loop seconds since creation + offset_ (this run's
  // time moved on), never below lastServed_.
  int64_t startWall_ = 0;
  double startUnscaled_ = 0;
  double offset_ = 0;
  int64_t lastServed_ = 0;
};

}  // namespace plat
