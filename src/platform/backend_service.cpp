#include "platform/backend_service.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

// ---------------------------------------------------------------- SHA-256

namespace {
constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

inline uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Compress(uint32_t h[8], const unsigned char* block) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
           uint32_t(block[4 * i + 3]);
  for (int i = 16; i < 64; ++i) {
    uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
  for (int i = 0; i < 64; ++i) {
    uint32_t S1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
    uint32_t ch = (e & f) ^ (~e & g);
    uint32_t t1 = hh + S1 + ch + kK[i] + w[i];
    uint32_t S0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
    uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
    uint32_t t2 = S0 + maj;
    hh = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
}
}  // namespace

std::string Sha256Hex(const std::string& data) {
  uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  size_t n = data.size(), i = 0;
  for (; i + 64 <= n; i += 64) Compress(h, bytes + i);
  unsigned char tail[128] = {0};
  size_t rest = n - i;
  std::copy(bytes + i, bytes + n, tail);
  tail[rest] = 0x80;
  size_t tailLen = rest + 1 + 8 <= 64 ? 64 : 128;
  uint64_t bits = uint64_t(n) * 8;
  for (int k = 0; k < 8; ++k) tail[tailLen - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
  Compress(h, tail);
  if (tailLen == 128) Compress(h, tail + 64);
  char out[65];
  for (int k = 0; k < 8; ++k) std::snprintf(out + 8 * k, 9, "%08x", h[k]);
  return std::string(out, 64);
}

// ---------------------------------------------------------------- names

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
    case BackendCall::Count: break;
  }
  return "?";
}

// ---------------------------------------------------------------- token registry

namespace {
std::unordered_map<std::string, std::string>& Tokens() {
  static std::unordered_map<std::string, std::string> tokens;  // sha256(token) -> social user id
  return tokens;
}
}  // namespace

void SocialTokenRegistry::Register(const std::string& token, const std::string& userId) {
  if (!token.empty()) Tokens()[Sha256Hex(token)] = userId;
}
void SocialTokenRegistry::Revoke(const std::string& token) { Tokens().erase(Sha256Hex(token)); }
std::optional<std::string> SocialTokenRegistry::Resolve(const std::string& token) {
  if (token.empty()) return std::nullopt;
  auto it = Tokens().find(Sha256Hex(token));
  if (it == Tokens().end()) return std::nullopt;
  return it->second;
}
void SocialTokenRegistry::Clear() { Tokens().clear(); }

// ---------------------------------------------------------------- memory store

namespace {
class MemoryStore : public BackendStore {
 public:
  struct Account {
    PlayerProfile profile;
    DateTime created;
    std::map<std::string, UserDataRecord> data;
    std::map<std::string, int> stats;
  };

  std::optional<std::string> FindLink(LinkKind kind, const std::string& hash) override {
    auto it = links_.find({kind, hash});
    if (it == links_.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::string> LinkOf(const std::string& playerId, LinkKind kind) override {
    for (const auto& [k, p] : links_)
      if (k.first == kind && p == playerId) return k.second;
    return std::nullopt;
  }
  bool AccountExists(const std::string& playerId) override { return accounts_.count(playerId) > 0; }
  void CreateAccount(const std::string& playerId, LinkKind kind, const std::string& hash, DateTime created) override {
    Account& a = accounts_[playerId];
    a.profile.playerId = playerId;
    a.created = created;
    SetLink(playerId, kind, hash);
  }
  void SetLink(const std::string& playerId, LinkKind kind, const std::string& hash) override {
    if (auto old = LinkOf(playerId, kind)) links_.erase({kind, *old});
    links_[{kind, hash}] = playerId;
  }
  std::vector<std::string> PlayersWithLink(LinkKind kind) override {
    std::vector<std::string> out;
    for (const auto& [k, p] : links_)
      if (k.first == kind) out.push_back(p);
    return out;
  }
  std::optional<PlayerProfile> Profile(const std::string& playerId) override {
    auto it = accounts_.find(playerId);
    if (it == accounts_.end()) return std::nullopt;
    return it->second.profile;
  }
  bool DisplayNameTaken(const std::string& name, const std::string& exceptPlayer) override {
    for (const auto& [id, a] : accounts_)
      if (id != exceptPlayer && a.profile.displayName == name) return true;
    return false;
  }
  void SetDisplayName(const std::string& playerId, const std::string& name) override {
    accounts_.at(playerId).profile.displayName = name;
  }
  void SetAvatarUrl(const std::string& playerId, const std::string& url) override {
    accounts_.at(playerId).profile.avatarUrl = url;
  }
  std::map<std::string, UserDataRecord> UserData(const std::string& playerId,
                                                 const std::vector<std::string>& keys) override {
    auto it = accounts_.find(playerId);
    if (it == accounts_.end()) return {};
    if (keys.empty()) return it->second.data;
    std::map<std::string, UserDataRecord> out;
    for (const auto& k : keys) {
      auto d = it->second.data.find(k);
      if (d != it->second.data.end()) out[k] = d->second;
    }
    return out;
  }
  void UpdateUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                      DateTime stamp) override {
    Account& a = accounts_[playerId];  // a poke may write for an id without account
    if (a.profile.playerId.empty()) a.profile.playerId = playerId;
    for (const auto& [k, v] : data) a.data[k] = UserDataRecord{v, stamp};
    latest_ = std::max(latest_, stamp.seconds);
  }
  void EraseUserData(const std::string& playerId, const std::string& key) override {
    auto it = accounts_.find(playerId);
    if (it != accounts_.end()) it->second.data.erase(key);
  }
  int64_t LatestStamp() override { return latest_; }
  std::map<std::string, int> Statistics(const std::string& playerId, const std::vector<std::string>& names) override {
    auto it = accounts_.find(playerId);
    if (it == accounts_.end()) return {};
    if (names.empty()) return it->second.stats;
    std::map<std::string, int> out;
    for (const auto& n : names) {
      auto s = it->second.stats.find(n);
      if (s != it->second.stats.end()) out[n] = s->second;
    }
    return out;
  }
  void UpdateStatistics(const std::string& playerId, const std::map<std::string, int>& stats) override {
    for (const auto& [n, v] : stats) accounts_.at(playerId).stats[n] = v;
  }
  std::vector<std::pair<std::string, int>> StatisticValues(const std::string& statistic) override {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [id, a] : accounts_) {
      auto s = a.stats.find(statistic);
      if (s != a.stats.end()) out.emplace_back(id, s->second);
    }
    return out;
  }
  std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) override {
    if (keys.empty()) return title_;
    std::map<std::string, std::string> out;
    for (const auto& k : keys) {
      auto it = title_.find(k);
      if (it != title_.end()) out[k] = it->second;
    }
    return out;
  }
  void SetTitleData(const std::string& key, const std::string& value) override { title_[key] = value; }
  void AppendEvent(const PlayerEventRecord& event) override { events_.push_back(event); }
  std::vector<PlayerEventRecord> Events(const std::string& playerId) override {
    std::vector<PlayerEventRecord> out;
    for (const auto& e : events_)
      if (playerId.empty() || e.playerId == playerId) out.push_back(e);
    return out;
  }
  std::optional<std::string> Meta(const std::string& key) override {
    auto it = meta_.find(key);
    if (it == meta_.end()) return std::nullopt;
    return it->second;
  }
  void SetMeta(const std::string& key, const std::string& value) override { meta_[key] = value; }

 private:
  std::map<std::string, Account> accounts_;
  std::map<std::pair<LinkKind, std::string>, std::string> links_;
  std::map<std::string, std::string> title_, meta_;
  std::vector<PlayerEventRecord> events_;
  int64_t latest_ = 0;
};
}  // namespace

std::unique_ptr<BackendStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

// ---------------------------------------------------------------- the core

namespace {
struct CallFailure {
  BackendError error;
};
[[noreturn]] void Fail(const std::string& code, const std::string& message) { throw CallFailure{{code, message}}; }

std::string LinkHash(LinkKind kind, const std::string& value) {
  return Sha256Hex(std::string(kind == LinkKind::CustomId ? "custom:" : "social:") + value);
}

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

double LoopTime() { return Runtime::HasCurrent() ? Runtime::Current().unscaledTime() : 0.0; }

template <class T>
std::optional<T> ParseMeta(const std::optional<std::string>& text);
template <>
std::optional<double> ParseMeta(const std::optional<std::string>& text) {
  return text ? ParseDouble(*text) : std::nullopt;
}
}  // namespace

BackendService::BackendService(std::unique_ptr<BackendStore> store, BackendOptions options)
    : store_(std::move(store)), latency_(std::max(0.0, options.latencySeconds)), limits_(options.limits) {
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
      if (auto off = ParseMeta<double>(store_->Meta("time_offset"))) offset_ = *off;
      if (auto last = ParseMeta<double>(store_->Meta("last_served"))) lastServed_ = int64_t(*last);
      lastServed_ = std::max(lastServed_, store_->LatestStamp());
    } catch (const StoreError& e) {
      Log::Error(std::string("backend: cannot read the server clock: ") + e.what());
    }
  }
}

BackendService::~BackendService() = default;

int BackendService::TotalCallCount() const {
  int total = 0;
  for (int c : counts_) total += c;
  return total;
}

bool BackendService::StorageReady() const { return store_->Ready(); }

DateTime BackendService::ServerNow() {
  double elapsed = LoopTime() - startUnscaled_;
  int64_t t = startWall_ + static_cast<int64_t>(std::floor(elapsed + offset_));
  lastServed_ = std::max(lastServed_, t);
  return DateTime::FromUnix(lastServed_);
}

void BackendService::SaveClock() {
  store_->SetMeta("last_served", std::to_string(lastServed_));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", offset_);
  store_->SetMeta("time_offset", buf);
}

void BackendService::AdvanceServerTime(double seconds) {
  offset_ += seconds;
  ServerNow();
  if (!store_->Ready()) return;
  try {
    SaveClock();
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot save the server clock: ") + e.what());
  }
}

std::string BackendService::NewPlayerId() {
  for (;;) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(idRng_()));
    std::string id(buf);
    if (!store_->AccountExists(id)) return id;
  }
}

void BackendService::Submit(BackendCall kind, bool needsLogin, Work work, ErrorCallback err) {
  ++counts_[static_cast<size_t>(kind)];
  Fault fault = DecideFault(kind);
  if (fault.swallow) return;
  if (!Runtime::HasCurrent()) {
    Log::Error(std::string("backend: no loop to answer ") + BackendCallName(kind) + " on; the call is dropped");
    return;
  }
  std::weak_ptr<int> alive = alive_;
  std::string player = session_;
  Runtime::Current().Schedule(
      latency_ + std::max(0.0, fault.extraDelay),
      [this, alive, kind, needsLogin, player, work = std::move(work), err = std::move(err),
       injected = std::move(fault.error)]() {
        if (alive.expired()) return;
        std::function<void()> deliver;
        bool succeeded = false;
        BackendError error;
        if (injected) {
          error = *injected;
        } else if (needsLogin && player.empty()) {
          error = {"NotLoggedIn", std::string(BackendCallName(kind)) + " needs a logged-in player"};
        } else if (!store_->Ready()) {
          error = {"ServiceUnavailable", "the back-end's storage is unavailable: " + store_->Problem()};
        } else {
          try {
            deliver = work(player);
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
  if (auto found = store_->FindLink(kind, hash)) return *found;
  if (!createAccount) Fail("AccountNotFound", "no account is linked to this identity, and creating one was not asked");
  std::string id = NewPlayerId();
  store_->CreateAccount(id, kind, hash, ServerNow());
  *created = true;
  return id;
}

void BackendService::LoginWithCustomID(const std::string& customId, bool createAccount,
                                       std::function<void(const LoginResult&)> ok, ErrorCallback err) {
  std::string hash = customId.empty() ? std::string() : LinkHash(LinkKind::CustomId, customId);
  Submit(
      BackendCall::LoginWithCustomID, false,
      [this, hash, createAccount, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        if (hash.empty()) Fail("InvalidParams", "the custom id is empty");
        bool created = false;
        std::string id = LoginWork(LinkKind::CustomId, hash, createAccount, &created);
        session_ = id;
        LoginResult r{id, created};
        return [ok, r] { if (ok) ok(r); };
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
        std::string id = LoginWork(LinkKind::Social, LinkHash(LinkKind::Social, *user), createAccount, &created);
        session_ = id;
        LoginResult r{id, created};
        return [ok, r] { if (ok) ok(r); };
      },
      std::move(err));
}

void BackendService::LinkWork(const std::string& playerId, LinkKind kind, const std::string& hash, bool forceLink) {
  auto owner = store_->FindLink(kind, hash);
  if (owner && *owner == playerId) return;  // already linked to this player
  if (owner && !forceLink)
    Fail("LinkedAccountAlreadyClaimed", "this identity is already linked to another player");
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
        return [ok, data = std::move(data)] { if (ok) ok(data); };
      },
      std::move(err));
}

void BackendService::UpdateUserData(const std::map<std::string, std::string>& data, Done ok, ErrorCallback err) {
  Submit(
      BackendCall::UpdateUserData, true,
      [this, data, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        if (data.size() > limits_.maxKeysPerUpdate)
          Fail("InvalidParams", "an update takes at most " + std::to_string(limits_.maxKeysPerUpdate) +
                                    " keys, this one has " + std::to_string(data.size()));
        for (const auto& [k, v] : data) {
          if (k.empty()) Fail("InvalidParams", "a user-data key is empty");
          if (k[0] == '!') Fail("InvalidParams", "a user-data key may not start with '!': " + k);
          if (v.size() > limits_.maxValueLength)
            Fail("InvalidParams", "the value of key " + k + " is " + std::to_string(v.size()) +
                                      " characters long, at most " + std::to_string(limits_.maxValueLength) +
                                      " are allowed");
        }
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
        SaveClock();
        return [ok, now] { if (ok) ok(now); };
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
        return [ok, data = std::move(data)] { if (ok) ok(data); };
      },
      std::move(err));
}

bool BackendService::SetTitleData(const std::string& key, const std::string& value) {
  if (!store_->Ready()) return false;
  try {
    store_->SetTitleData(key, value);
    return true;
  } catch (const StoreError& e) {
    Log::Error(std::string("backend: cannot set title data: ") + e.what());
    return false;
  }
}

bool BackendService::SetTitleDataFromJson(const Json& object) {
  if (!object.is_object()) return false;
  bool all = true;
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
        if (!store_->AccountExists(player)) Fail("AccountNotFound", "the player's account does not exist");
        if (!stats.empty()) store_->UpdateStatistics(player, stats);
        return ok;
      },
      std::move(err));
}

void BackendService::GetPlayerStatistics(const std::vector<std::string>& names,
                                         std::function<void(const std::map<std::string, int>&)> ok,
                                         ErrorCallback err) {
  Submit(
      BackendCall::GetPlayerStatistics, true,
      [this, names, ok = std::move(ok)](const std::string& player) -> std::function<void()> {
        auto stats = store_->Statistics(player, names);
        return [ok, stats = std::move(stats)] { if (ok) ok(stats); };
      },
      std::move(err));
}

namespace {
// Highest first; ties by player id, so that the order is stable.
void Rank(std::vector<std::pair<std::string, int>>& values) {
  std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
}
void CheckBoardArgs(const std::string& statistic, int maxResults, const BackendLimits& limits) {
  if (statistic.empty()) Fail("InvalidParams", "the statistic name is empty");
  if (maxResults < 1 || maxResults > limits.maxLeaderboardResults)
    Fail("InvalidParams", "maxResults must be 1 to " + std::to_string(limits.maxLeaderboardResults));
}
}  // namespace

std::vector<LeaderboardEntry> BackendService::Entries(const std::vector<std::pair<std::string, int>>& ranked,
                                                      size_t from, size_t count) {
  std::vector<LeaderboardEntry> out;
  for (size_t i = from; i < ranked.size() && out.size() < count; ++i) {
    LeaderboardEntry e;
    e.playerId = ranked[i].first;
    e.statValue = ranked[i].second;
    e.position = static_cast<int>(i);
    if (auto p = store_->Profile(e.playerId)) {
      e.displayName = p->displayName;
      e.avatarUrl = p->avatarUrl;
    }
    out.push_back(std::move(e));
  }
  return out;
}

void BackendService::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                    std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                    ErrorCallback err) {
  Submit(
      BackendCall::GetLeaderboard, true,
      [this, statistic, startPosition, maxResults, ok = std::move(ok)](const std::string&) -> std::function<void()> {
        CheckBoardArgs(statistic, maxResults, limits_);
        if (startPosition < 0) Fail("InvalidParams", "startPosition is negative");
        auto ranked = store_->StatisticValues(statistic);
        Rank(ranked);
        auto entries = Entries(ranked, size_t(startPosition), size_t(maxResults));
        return [ok, entries = std::move(entries)] { if (ok) ok(entries); };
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
        if (me != ranked.end()) {
          // Centred on the player, shifted to stay within the board.
          size_t pos = size_t(me - ranked.begin()), n = size_t(maxResults);
          size_t start = pos >= n / 2 ? pos - n / 2 : 0;
          if (start + n > ranked.size()) start = ranked.size() > n ? ranked.size() - n : 0;
          from = start;
        }
        auto entries = Entries(ranked, from, size_t(maxResults));
        return [ok, entries = std::move(entries)] { if (ok) ok(entries); };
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
        std::erase_if(ranked, [&](const auto& p) { return circle.count(p.first) == 0; });
        Rank(ranked);
        auto entries = Entries(ranked, 0, size_t(maxResults));
        return [ok, entries = std::move(entries)] { if (ok) ok(entries); };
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
        return [ok, profile = *p] { if (ok) ok(profile); };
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
    return store_->UserData(playerId, {});
  } catch (const StoreError&) {
    return {};
  }
}

bool BackendService::PokeUserData(const std::string& playerId, const std::string& key, const std::string& value,
                                  std::optional<DateTime> stamp) {
  if (!store_->Ready()) return false;
  try {
    store_->UpdateUserData(playerId, {{key, value}}, stamp ? *stamp : ServerNow());
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

bool BackendService::EraseUserData(const std::string& playerId, const std::string& key) {
  if (!store_->Ready()) return false;
  try {
    store_->EraseUserData(playerId, key);
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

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

std::optional<PlayerProfile> BackendService::PeekProfile(const std::string& playerId) {
  if (!store_->Ready()) return std::nullopt;
  try {
    return store_->Profile(playerId);
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

}  // namespace plat
