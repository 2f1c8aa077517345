/*
 * Answers the client calls from a store, later, on the loop, and with failures. A client call
 * wraps its checks and store access in a piece of work and hands it to Submit, which runs it once
 * the latency has passed. The work throws to refuse, or returns the answer to deliver. Writes of
 * one loop step are held and committed together at the end of the frame, and calls that wait for
 * them are answered after that. The server clock, the disk syncs and the file addresses keep state
 * across calls; the last methods reach the store directly.
 */
#include "platform/backend_service.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/hashing.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

const char* BackendCallName(BackendCall kind) {
  switch (kind) {
    case BackendCall::LoginWithCustomID: return "LoginWithCustomID";
    case BackendCall::LoginWithSocial: return "LoginWithSocial";
    case BackendCall::LinkSocial: return "LinkSocial";
    case BackendCall::LinkCustomID: return "LinkCustomID";
    case BackendCall::GetUserData: return "GetUserData";
    case BackendCall::UpdateUserData: return "UpdateUserData";
    case BackendCall::GetTime: return "GetTime";
    case BackendCall::GetTitleData: return "GetTitleData";
    case BackendCall::UpdatePlayerStatistics: return "UpdatePlayerStatistics";
    case BackendCall::GetPlayerStatistics: return "GetPlayerStatistics";
    case BackendCall::GetLeaderboard: return "GetLeaderboard";
    case BackendCall::GetLeaderboardAroundPlayer: return "GetLeaderboardAroundPlayer";
    case BackendCall::GetFriendLeaderboard: return "GetFriendLeaderboard";
    case BackendCall::GetPlayerProfile: return "GetPlayerProfile";
    case BackendCall::UpdateUserTitleDisplayName: return "UpdateUserTitleDisplayName";
    case BackendCall::UpdateAvatarUrl: return "UpdateAvatarUrl";
    case BackendCall::WritePlayerEvent: return "WritePlayerEvent";
    case BackendCall::GetFiles: return "GetFiles";
    case BackendCall::InitiateFileUploads: return "InitiateFileUploads";
    case BackendCall::FinalizeFileUploads: return "FinalizeFileUploads";
    case BackendCall::AbortFileUploads: return "AbortFileUploads";
    case BackendCall::Count: break;
  }
  return "?";
}

namespace {
// A refusal thrown out of a call's work. It is not a std::exception, so Submit catches it apart
// from storage and internal failures and passes its error to the caller without logging it.
struct CallFailure {
  BackendError error;
};
// Leaves the work at once, so a check that calls it needs no return and no later write of that
// work runs.
[[noreturn]] void Fail(const std::string& code, const std::string& message, int number = 0) {
  throw CallFailure{{code, message, number}};
}

// The prefix keeps the two kinds apart: custom id 42 is hashed as custom:42 and social user 42 as
// social:42. Storing and finding must use the same form, or known players would not be found.
std::string LinkHash(LinkKind kind, const std::string& value) {
  return Sha256Hex(std::string(kind == LinkKind::CustomId ? "custom:" : "social:") + value);
}

// Counts characters by skipping continuation bytes, whose top two bits are 10. The name Zoé has
// the 4 bytes 5A 6F C3 A9, and only A9 is skipped, which gives 3.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool ValidEventName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

int64_t WallClockNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

constexpr const char* kInstallationIdKey = "installation_id";

double LoopTime() { return Runtime::HasCurrent() ? Runtime::Current().unscaledTime() : 0.0; }

// The full-sync timer's longest wait, in loop seconds: a loop whose pace falls
// back to the wall clock's (a burst of steps behind it) is looked at again
// within this much wall time even if no commit comes.
constexpr double kLongestLookSeconds = 5;

// A clock that never steps back, so a change of the device's time cannot shorten or stretch the
// sync interval. Only differences between two readings mean anything.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

template <class T>
std::optional<T> ParseMeta(const std::optional<std::string>& text);
template <>
std::optional<double> ParseMeta(const std::optional<std::string>& text) {
  return text ? ParseDouble(*text) : std::nullopt;
}
}  // namespace

// The last sync is set one interval into the past, so the first commit need not wait: with an
// interval of 30 and a wall clock at 100 it is 70, and 30 - (100 - 70) leaves 0. lastSyncWall_
// uses wallClock_ and syncInterval_, which must be initialised before it.
BackendService::BackendService(std::unique_ptr<BackendStore> store, BackendOptions options)
    : store_(std::move(store)),
      latency_(std::max(0.0, options.latencySeconds)),
      limits_(options.limits),
      syncInterval_(std::max(0.0, options.fullSyncIntervalSeconds)),
      wallClock_(options.wallClock ? std::move(options.wallClock) : std::function<double()>(SteadySeconds)),
      lastSyncWall_(wallClock_() - syncInterval_) {
  // A seed other than 0 makes the sequence behind player ids and file tokens repeat from run to
  // run; 0 takes a fresh seed from two random draws.
  if (options.seed != 0) {
    idRng_.seed(options.seed);
  } else {
    std::random_device rd;
    idRng_.seed((uint64_t(rd()) << 32) ^ rd());
  }
  startWall_ = options.startTime ? options.startTime->seconds : WallClockNow();
  startUnscaled_ = LoopTime();
  if (store_->Ready()) {
    try {
      if (auto last = ParseMeta<double>(store_->Meta("last_served"))) lastServed_ = int64_t(*last);
      // The clock is saved only on some calls, so a stored record can carry a later stamp; the
      // later of the two counts.
      lastServed_ = std::max(lastServed_, store_->LatestStamp());
    } catch (const StoreError& e) {
      Log::Error(std::string("backend: cannot read the server clock: ") + e.what());
    }
  }
  // One time line across runs: a run that simulated more time than the wall
  // clock saw pass leaves its last stamp ahead, and the next run goes on from it.
  startWall_ = std::max(startWall_, lastServed_);
}

BackendService::~BackendService() = default;

int BackendService::TotalCallCount() const {
  int total = 0;
  for (int c : counts_) total += c;
  return total;
}

bool BackendService::StorageReady() const { return store_->Ready(); }

DateTime BackendService::ClockStart() const { return DateTime::FromUnix(startWall_); }

DateTime BackendService::ServerNow() {
  double elapsed = LoopTime() - startUnscaled_;
  int64_t t = startWall_ + static_cast<int64_t>(std::floor(elapsed + offset_));
  lastServed_ = std::max(lastServed_, t);
  return DateTime::FromUnix(lastServed_);
}

void BackendService::SaveClock() { store_->SetMeta("last_served", std::to_string(lastServed_)); }

void BackendService::AdvanceServerTime(double seconds) {
  offset_ += seconds;
  ServerNow();
  if (!store_->Ready()) return;
  try {
    SaveClock();
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot save the server clock: ") + e.what());
  }
  SyncWhenDue();
}

// Opens a window in which SyncWhenDue ignores its interval, so that calls already made are synced
// as their step commits. The two extra steps leave room for answers that come due between steps.
// What is committed already is synced right here.
void BackendService::RequestFullSync() {
  // The calls now on their way are stored when their answers are due.
  syncAtOnceUntil_ = LoopTime() + latency_ + 2 * Runtime::kFixedStep;
  SyncNow();
}

void BackendService::SyncNow() {
  if (!store_->Ready() || !store_->Unsynced()) return;
  // Set before the attempt, so a failed sync counts too: the next try waits for the interval
  // unless a full sync was asked for.
  lastSyncWall_ = wallClock_();
  try {
    store_->FullSync();
  } catch (const StoreError& e) {
    // The commits stay in the system's hands: they survive anything but a power cut.
    Log::Error(std::string("backend: the stored writes could not be synced to the disk: ") + e.what());
  }
}

// Called after each step's commit and each direct write, and by its own timer with looked set. If
// no sync is due yet it leaves a timer behind, so that the last commits before a quiet time reach
// the disk too.
void BackendService::SyncWhenDue(bool looked) {
  if (!store_->Ready() || !store_->Unsynced()) return;
  const double wall = wallClock_();
  const double remaining = syncInterval_ - (wall - lastSyncWall_);
  const double loop = LoopTime();
  if (remaining <= 0 || loop <= syncAtOnceUntil_) {
    SyncNow();
    return;
  }
  if (looked) {
    // The loop's pace over the look's wait, in loop seconds per wall second; a
    // wall clock that stood still tells nothing of it, and the wait falls back
    // to the wall clock's own pace.
    const double wallPassed = wall - lookSetWall_;
    loopPace_ = wallPassed > 0 ? (loop - lookSetLoop_) / wallPassed : 1;
  }
  // Nothing else may come to sync these commits: a loop timer looks again. A
  // loop that runs far faster than the wall clock (a run without a window) waits
  // longer in loop time, as long as the wall interval could not be up even at
  // half its last pace; a loop at the wall clock's pace waits for what remains.
  if (syncTimerSet_ || !Runtime::HasCurrent()) return;
  syncTimerSet_ = true;
  lookSetWall_ = wall;
  lookSetLoop_ = loop;
  // The wait is never below what remains, nor above the larger of that and 5. With 4 seconds left,
  // a pace of 1 gives 2, raised to 4; a pace of 500 gives 1000, cut to 5. With 18 left both bounds
  // are 18.
  const double delay = std::clamp(remaining * loopPace_ / 2, remaining, std::max(remaining, kLongestLookSeconds));
  // The loop may outlive this object: the weak pointer then expires and the timer does nothing.
  std::weak_ptr<int> alive = alive_;
  Runtime::Current().Schedule(
      delay,
      [this, alive] {
        if (alive.expired()) return;
        // Cleared first, or the next look could not set a new timer.
        syncTimerSet_ = false;
        SyncWhenDue(true);
      },
      true);
}

// An id is 16 upper-case hex digits with leading zeros kept. Drawing goes on until the store knows
// no account of that id.
std::string BackendService::NewPlayerId() {
  for (;;) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(idRng_()));
    std::string id(buf);
    if (!store_->AccountExists(id)) return id;
  }
}

BackendError BackendService::NetworkError() {
  return {"ConnectionError", "the server cannot be reached: the device has no internet connection"};
}

bool BackendService::Online() const { return !reachable_ || reachable_(); }

// The first call that comes due in a step starts holding writes and books one commit for the end
// of the frame; later calls of the step find holding_ set and join it. It needs a current loop,
// which Submit's callback has.
void BackendService::HoldStep() {
  if (holding_) return;
  store_->HoldWrites();
  holding_ = true;
  std::weak_ptr<int> alive = alive_;
  Runtime::Current().AtEndOfFrame([this, alive] {
    if (!alive.expired()) CommitStep();
  });
}

// Ends the step that HoldStep began: commits the held writes, then answers the waiting calls in
// the order they came. The step has one outcome, so a storage failure turns every waiting answer
// into the same error.
void BackendService::CommitStep() {
  holding_ = false;
  // Taken into a local list, since an answer may destroy this object while the loop below still
  // runs.
  std::vector<Awaiting> awaiting = std::move(awaiting_);
  awaiting_.clear();
  std::optional<BackendError> lost;
  try {
    store_->CommitHeld();
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: the writes of this step could not be stored: ") + e.what());
    lost = BackendError{"ServiceUnavailable", std::string("the writes could not be stored: ") + e.what()};
  }
  // Comes before the answers because after the first of them this object may be gone.
  SyncWhenDue();
  // A call is answered as done only once its writes are on the disk.
  std::weak_ptr<int> alive = alive_;
  for (auto& a : awaiting) {
    if (alive.expired()) return;  // an answer destroyed the back-end: the rest are dropped
    if (!lost) {
      if (a.deliver) a.deliver();
      continue;
    }
    // A login whose new account was lost logged in to nothing.
    if (a.kind == BackendCall::LoginWithCustomID || a.kind == BackendCall::LoginWithSocial) session_.clear();
    if (a.err) a.err(*lost);
  }
}

// The path of every client call. The work runs at most once, when the call is due. The caller
// hears success or an error, never both, and hears nothing if a fault swallows the call, no loop
// exists or this object is destroyed first.
void BackendService::Submit(BackendCall kind, bool needsLogin, Work work, ErrorCallback err) {
  ++counts_[static_cast<size_t>(kind)];
  // Offline, the request never leaves the device: no fault of the server applies.
  bool sent = Online();
  Fault fault = sent ? DecideFault(kind) : Fault{};
  if (fault.swallow) return;
  if (!Runtime::HasCurrent()) {
    Log::Error(std::string("backend: no loop to answer ") + BackendCallName(kind) + " on; the call is dropped");
    return;
  }
  std::weak_ptr<int> alive = alive_;
  // The session as it stands when the call is made. A call made before a pending login has run
  // carries the earlier player, or none and then fails with NotLoggedIn, even if the login comes
  // due first.
  std::string player = session_;
  Runtime::Current().Schedule(
      latency_ + std::max(0.0, fault.extraDelay),
      [this, alive, kind, needsLogin, player, sent, work = std::move(work), err = std::move(err),
       injected = std::move(fault.error)]() {
        if (alive.expired()) return;
        std::function<void()> deliver;
        bool succeeded = false, waits = false;
        BackendError error;
        // Checked again when the call is due: a connection lost on the way fails it before its
        // work runs, so nothing is written. The order of the tests decides which error wins:
        // connection, injected fault, login, storage.
        if (!sent || !Online()) {
          error = NetworkError();
        } else if (injected) {
          error = *injected;
        } else if (needsLogin && player.empty()) {
          error = {"NotLoggedIn", std::string(BackendCallName(kind)) + " needs a logged-in player"};
        } else if (!store_->Ready()) {
          error = {"ServiceUnavailable", "the back-end's storage is unavailable: " + store_->Problem()};
        } else {
          try {
            HoldStep();
            store_->BeginCall();
            try {
              deliver = work(player);
            } catch (...) {
              // Each BeginCall needs its EndCall, also when the work throws; the exception then
              // goes on to the handlers below, which turn it into the caller's error.
              store_->EndCall(false);
              throw;
            }
            // Inside the outer try, so a storage failure while closing the call is reported like
            // one in the work. The result tells whether the answer must wait for CommitStep.
            waits = store_->EndCall(true);
            succeeded = true;
          } catch (const CallFailure& f) {
            error = f.error;
          } catch (const StoreError& e) {
            Log::Error(std::string("backend: ") + BackendCallName(kind) + " failed in storage: " + e.what());
            error = {"ServiceUnavailable", std::string("storage failure: ") + e.what()};
          } catch (const std::exception& e) {
            Log::Error(std::string("backend: ") + BackendCallName(kind) + " failed: " + e.what());
            error = {"InternalServerError", e.what()};
          }
        }
        if (succeeded && waits) {
          awaiting_.push_back({kind, std::move(deliver), err});
          return;
        }
        // Last thing: the callback may destroy this backend.
        if (succeeded) {
          if (deliver) deliver();
        } else if (err) {
          err(error);
        }
      },
      true);
}

// ---- logins and links

std::string BackendService::LoginWork(LinkKind kind, const std::string& hash, bool createAccount, bool* created) {
  *created = false;
  // A known identity logs in to its own account, whatever createAccount says.
  if (auto found = store_->FindLink(kind, hash)) return *found;
  if (!createAccount) Fail("AccountNotFound", "no account is linked to this identity, and creating one was not asked");
  std::string id = NewPlayerId();
  store_->CreateAccount(id, kind, hash, ServerNow());
  *created = true;
  return id;
}

void BackendService::LoginWithCustomID(const std::string& customId, bool createAccount,
                                       std::function<void(const LoginResult&)> ok, ErrorCallback err) {
  // Only the hash travels with the call. An empty id leaves it empty and the work refuses that
  // later, so this error too comes through the callback and not inside the call.
  std::string hash = customId.empty() ? std::string() : LinkHash(LinkKind::CustomId, customId);
  Submit(
      BackendCall::LoginWithCustomID, false,
      [this, hash, createAccount, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        if (hash.empty()) Fail("InvalidParams", "the custom id is empty");
        bool created = false;
        std::string id = LoginWork(LinkKind::CustomId, hash, createAccount, &created);
        // Set before the commit, so calls made from now on carry this player; CommitStep clears it
        // again if the login's writes are lost.
        session_ = id;
        LoginResult r{id, created, PlayerEntity(id)};
        // The answer holds its own copies and not this object, since it may run only after the
        // step's commit.
        return [ok, r] {
          if (ok) ok(r);
        };
      },
      std::move(err));
}

void BackendService::LoginWithSocial(const std::string& accessToken, bool createAccount,
                                     std::function<void(const LoginResult&)> ok, ErrorCallback err) {
  auto user = SocialTokenRegistry::Resolve(accessToken);  // resolved now: the token may be revoked later
  Submit(
      BackendCall::LoginWithSocial, false,
      [this, user, createAccount, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        if (!user) Fail("InvalidSocialToken", "the social access token is not valid");
        bool created = false;
        // The hash is of the user, not of the token, so another token of the same user finds the
        // same account.
        std::string id = LoginWork(LinkKind::Social, LinkHash(LinkKind::Social, *user), createAccount, &created);
        session_ = id;
        LoginResult r{id, created, PlayerEntity(id)};
        return [ok, r] {
          if (ok) ok(r);
        };
      },
      std::move(err));
}

// Without force, a link is made only when the identity is free and the player has none of that
// kind. If X belongs to player A and B asks for it, B gets LinkedAccountAlreadyClaimed; if X is
// free but B already has Y, B gets AccountAlreadyLinked. Force passes over both checks.
void BackendService::LinkWork(const std::string& playerId, LinkKind kind, const std::string& hash, bool forceLink) {
  auto owner = store_->FindLink(kind, hash);
  if (owner && *owner == playerId) return;  // already linked to this player
  if (owner && !forceLink) Fail("LinkedAccountAlreadyClaimed", "this identity is already linked to another player");
  auto current = store_->LinkOf(playerId, kind);
  if (current && !forceLink) Fail("AccountAlreadyLinked", "this player already has an identity of that kind linked");
  store_->SetLink(playerId, kind, hash);
}

void BackendService::LinkSocial(const std::string& accessToken, bool forceLink, Done ok, ErrorCallback err) {
  auto user = SocialTokenRegistry::Resolve(accessToken);
  Submit(
      BackendCall::LinkSocial, true,
      [this, user, forceLink, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        if (!user) Fail("InvalidSocialToken", "the social access token is not valid");
        LinkWork(player, LinkKind::Social, LinkHash(LinkKind::Social, *user), forceLink);
        // Handed back as it is: Submit and CommitStep test it before calling, so an empty callback
        // is fine.
        return ok;
      },
      std::move(err));
}

void BackendService::LinkCustomID(const std::string& customId, bool forceLink, Done ok, ErrorCallback err) {
  std::string hash = customId.empty() ? std::string() : LinkHash(LinkKind::CustomId, customId);
  Submit(
      BackendCall::LinkCustomID, true,
      [this, hash, forceLink, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        if (hash.empty()) Fail("InvalidParams", "the custom id is empty");
        LinkWork(player, LinkKind::CustomId, hash, forceLink);
        return ok;
      },
      std::move(err));
}

// ---- user data

void BackendService::GetUserData(const std::vector<std::string>& keys,
                                 std::function<void(const std::map<std::string, UserDataRecord>&)> ok,
                                 ErrorCallback err) {
  Submit(
      BackendCall::GetUserData, true,
      [this, keys, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        auto data = store_->UserData(player, keys);
        return [ok, data = std::move(data)] {
          if (ok) ok(data);
        };
      },
      std::move(err));
}

void BackendService::UpdateUserData(std::map<std::string, std::string> data, Done ok, ErrorCallback err) {
  Submit(
      BackendCall::UpdateUserData, true,
      [this, data = std::move(data), ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        // All checks stand before the write, so one bad key refuses the whole update and leaves
        // the stored data as it was.
        if (data.size() > limits_.maxKeysPerUpdate)
          Fail("InvalidParams", "an update takes at most " + std::to_string(limits_.maxKeysPerUpdate) +
                                    " keys, this one has " + std::to_string(data.size()));
        for (const auto& [k, v] : data) {
          if (k.empty()) Fail("InvalidParams", "a user-data key is empty");
          if (k[0] == '!') Fail("InvalidParams", "a user-data key may not start with '!': " + k);
          // Length here is in bytes, so é counts as 2, unlike in display names.
          if (v.size() > limits_.maxValueLength)
            Fail("InvalidParams", "the value of key " + k + " is " + std::to_string(v.size()) +
                                      " characters long, at most " + std::to_string(limits_.maxValueLength) +
                                      " are allowed");
        }
        // An empty update succeeds without a write or a stamp.
        if (!data.empty()) store_->UpdateUserData(player, data, ServerNow());
        return ok;
      },
      std::move(err));
}

// ---- time and title data

void BackendService::GetTime(std::function<void(DateTime)> ok, ErrorCallback err) {
  Submit(
      BackendCall::GetTime, true,
      [this, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        DateTime now = ServerNow();
        // The caller knows this time from now on. Saving it lets the constructor of the next run
        // start no earlier, so that the clock does not go back between runs.
        SaveClock();
        return [ok, now] {
          if (ok) ok(now);
        };
      },
      std::move(err));
}

void BackendService::GetTitleData(const std::vector<std::string>& keys,
                                  std::function<void(const std::map<std::string, std::string>&)> ok,
                                  ErrorCallback err) {
  Submit(
      BackendCall::GetTitleData, true,
      [this, keys, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        auto data = store_->TitleData(keys);
        return [ok, data = std::move(data)] {
          if (ok) ok(data);
        };
      },
      std::move(err));
}

// Writes at once, outside Submit and the step's commit, so it must ask for the disk sync itself.
// False means the storage is not ready or failed.
bool BackendService::SetTitleData(const std::string& key, const std::string& value) {
  if (!store_->Ready()) return false;
  try {
    store_->SetTitleData(key, value);
    SyncWhenDue();
    return true;
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot set title data: ") + e.what());
    return false;
  }
}

bool BackendService::SetTitleDataFromJson(const Json& object) {
  if (!object.is_object()) return false;
  bool all = true;
  // The call stands left of &&, so a failed key does not keep the later ones from being set.
  // Strings are stored bare and other values as JSON text: {"a":"x","b":5} stores x and 5.
  for (auto it = object.begin(); it != object.end(); ++it)
    all = SetTitleData(it.key(), it->is_string() ? it->get<std::string>() : WriteJson(*it)) && all;
  return all;
}

// ---- statistics and leaderboards

void BackendService::UpdatePlayerStatistics(const std::map<std::string, int>& stats, Done ok, ErrorCallback err) {
  Submit(
      BackendCall::UpdatePlayerStatistics, true,
      [this, stats, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        for (const auto& [name, v] : stats)
          if (name.empty()) Fail("InvalidParams", "a statistic name is empty");
        // An id in the session does not prove that the account is stored: a call made between a
        // login's work and a failed commit still carries the lost player's id.
        if (!store_->AccountExists(player)) Fail("AccountNotFound", "the player's account does not exist");
        if (!stats.empty()) store_->UpdateStatistics(player, stats);
        return ok;
      },
      std::move(err));
}

void BackendService::GetPlayerStatistics(const std::vector<std::string>& names,
                                         std::function<void(const std::map<std::string, int>&)> ok, ErrorCallback err) {
  Submit(
      BackendCall::GetPlayerStatistics, true,
      [this, names, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        auto stats = store_->Statistics(player, names);
        return [ok, stats = std::move(stats)] {
          if (ok) ok(stats);
        };
      },
      std::move(err));
}

namespace {
// Highest first; ties by player id, so that the order is stable.
void Rank(std::vector<std::pair<std::string, int>>& values) {
  // Scores A 50, B 70, C 50 are ordered B, A, C. std::sort promises no order among equals, so the
  // second comparison settles it.
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
}
// The lower bound of 1 also matters for the callers' casts to size_t, where a negative count would
// become huge.
void CheckBoardArgs(const std::string& statistic, int maxResults, const BackendLimits& limits) {
  if (statistic.empty()) Fail("InvalidParams", "the statistic name is empty");
  if (maxResults < 1 || maxResults > limits.maxLeaderboardResults)
    Fail("InvalidParams", "maxResults must be 1 to " + std::to_string(limits.maxLeaderboardResults));
}
}  // namespace

// Turns up to count rows of a ranked list into entries, beginning at index from. Position is the
// index in the whole list, counted from 0: from 20 and count 10 give positions 20 to 29. A start
// past the end gives an empty result.
std::vector<LeaderboardEntry> BackendService::Entries(const std::vector<std::pair<std::string, int>>& ranked,
                                                      size_t from, size_t count) {
  std::vector<LeaderboardEntry> out;
  for (size_t i = from; i < ranked.size() && out.size() < count; ++i) {
    LeaderboardEntry e;
    e.playerId = ranked[i].first;
    e.statValue = ranked[i].second;
    e.position = static_cast<int>(i);
    // A player without a profile keeps the row, with name and avatar empty.
    if (auto p = store_->Profile(e.playerId)) {
      e.displayName = p->displayName;
      e.avatarUrl = p->avatarUrl;
    }
    out.push_back(std::move(e));
  }
  return out;
}

void BackendService::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                    std::function<void(const std::vector<LeaderboardEntry>&)> ok, ErrorCallback err) {
  Submit(
      BackendCall::GetLeaderboard, true,
      [this, statistic, startPosition, maxResults, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        CheckBoardArgs(statistic, maxResults, limits_);
        // A negative start would turn into a huge index in the cast below.
        if (startPosition < 0) Fail("InvalidParams", "startPosition is negative");
        auto ranked = store_->StatisticValues(statistic);
        Rank(ranked);
        auto entries = Entries(ranked, size_t(startPosition), size_t(maxResults));
        return [ok, entries = std::move(entries)] {
          if (ok) ok(entries);
        };
      },
      std::move(err));
}

void BackendService::GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                                ErrorCallback err) {
  Submit(
      BackendCall::GetLeaderboardAroundPlayer, true,
      [this, statistic, maxResults, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckBoardArgs(statistic, maxResults, limits_);
        auto ranked = store_->StatisticValues(statistic);
        Rank(ranked);
        size_t from = 0;
        auto me = std::find_if(ranked.begin(), ranked.end(), [&](const auto& p) { return p.first == player; });
        // A player without a value on this board gets its top rows, as from stays 0.
        if (me != ranked.end()) {
          // Centred on the player, shifted to stay within the board.
          size_t pos = size_t(me - ranked.begin()), n = size_t(maxResults);
          // Unsigned arithmetic, so each subtraction is guarded. With n 10 on a board of 100,
          // position 50 starts at 45, position 3 at 0, and position 98 first at 93, which the next
          // line moves back to 90 to fill the page. A board shorter than n starts at 0.
          size_t start = pos >= n / 2 ? pos - n / 2 : 0;
          if (start + n > ranked.size()) start = ranked.size() > n ? ranked.size() - n : 0;
          from = start;
        }
        auto entries = Entries(ranked, from, size_t(maxResults));
        return [ok, entries = std::move(entries)] {
          if (ok) ok(entries);
        };
      },
      std::move(err));
}

void BackendService::GetFriendLeaderboard(const std::string& statistic, int maxResults,
                                          std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                          ErrorCallback err) {
  Submit(
      BackendCall::GetFriendLeaderboard, true,
      [this, statistic, maxResults, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckBoardArgs(statistic, maxResults, limits_);
        // Friends: every account with a social link, and the player.
        auto linked = store_->PlayersWithLink(LinkKind::Social);
        std::set<std::string> circle(linked.begin(), linked.end());
        circle.insert(player);
        auto ranked = store_->StatisticValues(statistic);
        // Removed before ranking, so positions count within the circle: a player 40th overall and
        // second among friends gets position 1.
        std::erase_if(ranked, [&](const auto& p) { return circle.count(p.first) == 0; });
        Rank(ranked);
        auto entries = Entries(ranked, 0, size_t(maxResults));
        return [ok, entries = std::move(entries)] {
          if (ok) ok(entries);
        };
      },
      std::move(err));
}

// ---- profile, display name, avatar, events

void BackendService::GetPlayerProfile(const std::string& playerId, std::function<void(const PlayerProfile&)> ok,
                                      ErrorCallback err) {
  Submit(
      BackendCall::GetPlayerProfile, true,
      [this, playerId, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        auto p = store_->Profile(playerId.empty() ? player : playerId);
        if (!p) Fail("AccountNotFound", "no player has that id");
        return [ok, profile = *p] {
          if (ok) ok(profile);
        };
      },
      std::move(err));
}

void BackendService::UpdateUserTitleDisplayName(const std::string& name, Done ok, ErrorCallback err) {
  Submit(
      BackendCall::UpdateUserTitleDisplayName, true,
      [this, name, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        size_t len = Utf8Length(name);
        if (len < limits_.minDisplayNameLength || len > limits_.maxDisplayNameLength)
          Fail("InvalidParams", "a display name has " + std::to_string(limits_.minDisplayNameLength) + " to " +
                                    std::to_string(limits_.maxDisplayNameLength) + " characters, this one " +
                                    std::to_string(len));
        if (!store_->AccountExists(player)) Fail("AccountNotFound", "the player's account does not exist");
        // Name check and write run in the same work, so no other call's work can take the name
        // between them.
        if (limits_.uniqueDisplayNames && store_->DisplayNameTaken(name, player))
          Fail("NameNotAvailable", "another player already has this display name");
        store_->SetDisplayName(player, name);
        return ok;
      },
      std::move(err));
}

void BackendService::UpdateAvatarUrl(const std::string& url, Done ok, ErrorCallback err) {
  Submit(
      BackendCall::UpdateAvatarUrl, true,
      [this, url, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        if (url.size() > limits_.maxValueLength) Fail("InvalidParams", "the avatar address is too long");
        if (!store_->AccountExists(player)) Fail("AccountNotFound", "the player's account does not exist");
        store_->SetAvatarUrl(player, url);
        return ok;
      },
      std::move(err));
}

void BackendService::WritePlayerEvent(const std::string& eventName, const Json& body, Done ok, ErrorCallback err) {
  // Turned to text at once, since the body is a reference that may be gone when the call comes
  // due.
  std::string text = WriteJson(body);
  Submit(
      BackendCall::WritePlayerEvent, true,
      [this, eventName, text, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        if (!ValidEventName(eventName))
          Fail("InvalidParams", "an event name is 1 to 64 letters, digits or underscores");
        if (text.size() > limits_.maxValueLength) Fail("InvalidParams", "the event body is too large");
        store_->AppendEvent(PlayerEventRecord{player, eventName, text, ServerNow()});
        return ok;
      },
      std::move(err));
}

// ---- entity files

namespace {
constexpr const char* kDownloadPath = "/download/";
constexpr const char* kUploadPath = "/upload/";
// NewToken writes two numbers of 16 hex digits each and TokenOf refuses any other length, so the
// three must change together.
constexpr size_t kTokenLength = 32;

std::string EntityText(const EntityKey& entity) { return entity.type + "/" + entity.id; }

// Compares id and type with the logged-in player's own key, so a player id put in place of the
// entity id is refused.
void CheckOwnEntity(const EntityKey& entity, const std::string& player) {
  if (entity != BackendService::PlayerEntity(player))
    Fail("NotAuthorized", "an entity's files can be reached only by that entity's own player");
}

void CheckFileNames(const std::vector<std::string>& names) {
  if (names.empty()) Fail("InvalidParams", "no file names are given");
  for (const auto& n : names)
    if (n.empty()) Fail("InvalidParams", "a file name is empty");
}

// The token of an address path of that kind; empty when the path is anything else.
std::string TokenOf(const std::string& path, const std::string& prefix) {
  // The length must match exactly before anything is cut: an upload path has 8 characters of
  // prefix and 32 of token, 40 in all.
  if (path.size() != prefix.size() + kTokenLength || path.compare(0, prefix.size(), prefix) != 0) return {};
  std::string token = path.substr(prefix.size());
  // Tokens are written in lower case, so an upper-case digit cannot belong to one.
  for (char c : token)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return {};
  return token;
}

std::string Address(const char* path, const std::string& token) {
  return std::string("https://") + BackendService::kFileHost + path + token;
}
}  // namespace

// Derived from the player id by hashing, so it needs no storage and is the same in every run. The
// result looks like a player id, 16 upper-case hex digits, but the two are not interchangeable.
EntityKey BackendService::PlayerEntity(const std::string& playerId) {
  if (playerId.empty()) return {};
  std::string id = Sha256Hex("entity:" + playerId).substr(0, 16);
  for (char& c : id) c = char(std::toupper(static_cast<unsigned char>(c)));
  return {id, kPlayerEntityType};
}

// Leading zeros are kept, so a token is always 32 digits; TokenOf would refuse a shorter one.
std::string BackendService::NewToken() {
  char buf[kTokenLength + 1];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(idRng_()),
                static_cast<unsigned long long>(idRng_()));
  return buf;
}

// A file keeps one address for as long as this object lives: the first request makes a token,
// later ones find it again. The tokens are not written to the store, so addresses are not carried
// over to the next run.
std::string BackendService::DownloadAddress(const std::string& entity, const std::string& name) {
  auto it = downloadTokens_.find({entity, name});
  if (it == downloadTokens_.end()) {
    std::string token = NewToken();
    // Both maps must be filled together: this one leads ServeGet from token to file, the other
    // leads from file to token.
    downloads_[token] = {entity, name};
    it = downloadTokens_.emplace(std::make_pair(entity, name), token).first;
  }
  return Address(kDownloadPath, it->second);
}

std::vector<EntityFileMetadata> BackendService::FileList(const std::string& entity) {
  std::vector<EntityFileMetadata> out;
  for (const auto& f : store_->EntityFiles(entity))
    out.push_back({f.name, int64_t(f.content.size()), DownloadAddress(entity, f.name), f.updated});
  return out;
}

void BackendService::GetFiles(const EntityKey& entity, std::function<void(const std::vector<EntityFileMetadata>&)> ok,
                              ErrorCallback err) {
  Submit(
      BackendCall::GetFiles, true,
      [this, entity, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckOwnEntity(entity, player);
        auto files = FileList(EntityText(entity));
        return [ok, files = std::move(files)] {
          if (ok) ok(files);
        };
      },
      std::move(err));
}

void BackendService::InitiateFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                                         std::function<void(const std::vector<EntityFileUpload>&)> ok,
                                         ErrorCallback err) {
  Submit(
      BackendCall::InitiateFileUploads, true,
      [this, entity, fileNames, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckOwnEntity(entity, player);
        CheckFileNames(fileNames);
        const std::string owner = EntityText(entity);
        // A first pass over all names, so that one pending upload refuses the call before any new
        // one is begun.
        for (const auto& name : fileNames)
          if (store_->PendingUpload(owner, name))
            Fail("EntityFileOperationPending", "an upload of " + name + " is still pending",
                 kEntityFileOperationPending);
        std::vector<EntityFileUpload> uploads;
        for (const auto& name : fileNames) {
          // The token ties the address handed out to the pending upload; ServePut finds the upload
          // by it.
          std::string token = NewToken();
          store_->BeginUpload(owner, name, token);
          uploads.push_back({name, Address(kUploadPath, token)});
        }
        return [ok, uploads = std::move(uploads)] {
          if (ok) ok(uploads);
        };
      },
      std::move(err));
}

void BackendService::FinalizeFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                                         std::function<void(const std::vector<EntityFileMetadata>&)> ok,
                                         ErrorCallback err) {
  Submit(
      BackendCall::FinalizeFileUploads, true,
      [this, entity, fileNames, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckOwnEntity(entity, player);
        CheckFileNames(fileNames);
        const std::string owner = EntityText(entity);
        // Checked in full before the first upload is finished, so a refused call leaves all the
        // files as they were. An upload can be pending without content, when it was begun but no
        // bytes have been put yet.
        for (const auto& name : fileNames) {
          auto pending = store_->PendingUpload(owner, name);
          if (!pending) Fail("InvalidParams", "no upload of " + name + " is pending");
          if (!pending->content) Fail("InvalidParams", "nothing was uploaded for " + name + " yet");
        }
        const DateTime now = ServerNow();
        for (const auto& name : fileNames) store_->FinishUpload(owner, name, now);
        auto files = FileList(owner);
        return [ok, files = std::move(files)] {
          if (ok) ok(files);
        };
      },
      std::move(err));
}

void BackendService::AbortFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames, Done ok,
                                      ErrorCallback err) {
  Submit(
      BackendCall::AbortFileUploads, true,
      [this, entity, fileNames, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        CheckOwnEntity(entity, player);
        CheckFileNames(fileNames);
        for (const auto& name : fileNames) store_->DropUpload(EntityText(entity), name);
        return ok;
      },
      std::move(err));
}

// The download side, called with the path of an address from FileList. It answers at once, past
// Submit: no latency, injected fault or login applies, and the token alone names the file.
TransferHost::Answer BackendService::ServeGet(const std::string& path) {
  if (!Online()) return {false, {}, "HTTP: " + NetworkError().errorMessage};
  const std::string token = TokenOf(path, kDownloadPath);
  auto it = downloads_.find(token);
  if (token.empty() || it == downloads_.end()) return {false, {}, "HTTP 404: no file is served at " + path};
  if (!store_->Ready()) return {false, {}, "HTTP 503: the file storage is unavailable"};
  try {
    auto file = store_->EntityFile(it->second.first, it->second.second);
    if (!file) return {false, {}, "HTTP 404: the file " + it->second.second + " no longer exists"};
    // The bytes as they are now, which may be newer than the listing that gave the address.
    return {true, file->content, {}};
  } catch (const StoreError& e) {
    return {false, {}, std::string("HTTP 503: the file storage failed: ") + e.what()};
  }
}

// The upload side: keeps the bytes with the pending upload of that token, for FinalizeFileUploads
// to turn into the file. It writes outside a step, hence the sync call of its own.
TransferHost::Answer BackendService::ServePut(const std::string& path, const std::string& bytes) {
  if (!Online()) return {false, {}, "HTTP: " + NetworkError().errorMessage};
  const std::string token = TokenOf(path, kUploadPath);
  if (token.empty()) return {false, {}, "HTTP 404: nothing takes uploads at " + path};
  if (!store_->Ready()) return {false, {}, "HTTP 503: the file storage is unavailable"};
  try {
    if (!store_->PendingUploadByToken(token))
      return {false, {}, "HTTP 403: the upload address has expired or was never given"};
    store_->SetUploadContent(token, bytes);
    SyncWhenDue();
    return {true, {}, {}};
  } catch (const StoreError& e) {
    return {false, {}, std::string("HTTP 503: the file storage failed: ") + e.what()};
  }
}

// Read without latency, login or a count. A missing file, storage that is not ready and a failed
// read all give the same empty result, with nothing logged.
std::optional<EntityFileRecord> BackendService::PeekEntityFile(const EntityKey& entity, const std::string& name) {
  if (!store_->Ready()) return std::nullopt;
  try {
    return store_->EntityFile(EntityText(entity), name);
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

// False covers a storage failure too, so it does not prove that no upload is pending.
bool BackendService::HasPendingUpload(const EntityKey& entity, const std::string& name) {
  if (!store_->Ready()) return false;
  try {
    return store_->PendingUpload(EntityText(entity), name).has_value();
  } catch (const StoreError&) {
    return false;
  }
}

// ---- direct access for tests and scripts

std::optional<UserDataRecord> BackendService::PeekUserData(const std::string& playerId, const std::string& key) {
  if (!store_->Ready()) return std::nullopt;
  try {
    auto data = store_->UserData(playerId, {key});
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    return it->second;
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

std::map<std::string, UserDataRecord> BackendService::PeekAllUserData(const std::string& playerId) {
  if (!store_->Ready()) return {};
  try {
    // An empty key list asks for every key.
    return store_->UserData(playerId, {});
  } catch (const StoreError&) {
    return {};
  }
}

// Writes past UpdateUserData's checks: no login, key or length rule applies here. A given stamp is
// used as it is, so a record can be made to look old.
bool BackendService::PokeUserData(const std::string& playerId, const std::string& key, const std::string& value,
                                  std::optional<DateTime> stamp) {
  if (!store_->Ready()) return false;
  try {
    store_->UpdateUserData(playerId, {{key, value}}, stamp ? *stamp : ServerNow());
    SyncWhenDue();
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

bool BackendService::EraseUserData(const std::string& playerId, const std::string& key) {
  if (!store_->Ready()) return false;
  try {
    store_->EraseUserData(playerId, key);
    SyncWhenDue();
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

// Hashes the id just as a login does, or the link would not be found. Empty means no such player
// as well as a storage failure.
std::string BackendService::PlayerIdForCustomId(const std::string& customId) {
  if (!store_->Ready()) return {};
  try {
    return store_->FindLink(LinkKind::CustomId, LinkHash(LinkKind::CustomId, customId)).value_or("");
  } catch (const StoreError&) {
    return {};
  }
}

std::string BackendService::PlayerIdForSocialUser(const std::string& socialUserId) {
  if (!store_->Ready()) return {};
  try {
    return store_->FindLink(LinkKind::Social, LinkHash(LinkKind::Social, socialUserId)).value_or("");
  } catch (const StoreError&) {
    return {};
  }
}

std::vector<PlayerEventRecord> BackendService::PlayerEvents(const std::string& playerId) {
  if (!store_->Ready()) return {};
  try {
    return store_->Events(playerId);
  } catch (const StoreError&) {
    return {};
  }
}

// Makes an account with a social link, so the new player counts as a friend in
// GetFriendLeaderboard. An empty result means that the social user already has an account, which
// stays as it was, or that the storage failed. The name goes in without the client call's length
// and uniqueness checks.
std::string BackendService::AddPlayer(const std::string& socialUserId, const std::string& displayName,
                                      const std::string& avatarUrl, const std::map<std::string, int>& stats) {
  if (!store_->Ready()) return {};
  try {
    std::string hash = LinkHash(LinkKind::Social, socialUserId);
    if (store_->FindLink(LinkKind::Social, hash)) return {};
    std::string id = NewPlayerId();
    store_->CreateAccount(id, LinkKind::Social, hash, ServerNow());
    if (!displayName.empty()) store_->SetDisplayName(id, displayName);
    if (!avatarUrl.empty()) store_->SetAvatarUrl(id, avatarUrl);
    if (!stats.empty()) store_->UpdateStatistics(id, stats);
    SyncWhenDue();
    return id;
  } catch (const StoreError&) {
    return {};
  }
}

std::optional<PlayerProfile> BackendService::PeekProfile(const std::string& playerId) {
  if (!store_->Ready()) return std::nullopt;
  try {
    return store_->Profile(playerId);
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

// No value can mean that none was kept yet or that the storage failed; a failed read is logged.
std::optional<std::string> BackendService::InstallationId() {
  if (!store_->Ready()) return std::nullopt;
  try {
    return store_->Meta(kInstallationIdKey);
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot read the installation identifier's copy: ") + e.what());
    return std::nullopt;
  }
}

// Stored under the same key that InstallationId reads, and synced like the other direct writes.
bool BackendService::KeepInstallationId(const std::string& id) {
  if (!store_->Ready()) return false;
  try {
    store_->SetMeta(kInstallationIdKey, id);
    SyncWhenDue();
    return true;
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot keep the installation identifier's copy: ") + e.what());
    return false;
  }
}

}  // namespace plat
