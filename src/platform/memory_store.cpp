#include "platform/backend_store.h"

#include <algorithm>
#include <map>

namespace plat {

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
    for (const auto& [k, v] : data) {
      auto it = a.data.find(k);
      if (it == a.data.end() || it->second.value != v) a.data[k] = UserDataRecord{v, stamp};
    }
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
  std::vector<EntityFileRecord> EntityFiles(const std::string& entity) override {
    std::vector<EntityFileRecord> out;
    auto it = files_.find(entity);
    if (it != files_.end())
      for (const auto& [name, file] : it->second) out.push_back(file);
    return out;
  }
  std::optional<EntityFileRecord> EntityFile(const std::string& entity, const std::string& name) override {
    auto it = files_.find(entity);
    if (it == files_.end()) return std::nullopt;
    auto f = it->second.find(name);
    if (f == it->second.end()) return std::nullopt;
    return f->second;
  }
  std::optional<PendingUploadRecord> PendingUpload(const std::string& entity, const std::string& name) override {
    for (const auto& [token, up] : uploads_)
      if (up.entity == entity && up.name == name) return up;
    return std::nullopt;
  }
  std::optional<PendingUploadRecord> PendingUploadByToken(const std::string& token) override {
    auto it = uploads_.find(token);
    if (it == uploads_.end()) return std::nullopt;
    return it->second;
  }
  void BeginUpload(const std::string& entity, const std::string& name, const std::string& token) override {
    DropUpload(entity, name);
    uploads_[token] = PendingUploadRecord{entity, name, token, std::nullopt};
  }
  void SetUploadContent(const std::string& token, const std::string& content) override {
    auto it = uploads_.find(token);
    if (it != uploads_.end()) it->second.content = content;
  }
  void FinishUpload(const std::string& entity, const std::string& name, DateTime stamp) override {
    auto up = PendingUpload(entity, name);
    if (!up) return;
    files_[entity][name] = EntityFileRecord{name, up->content.value_or(""), stamp};
    uploads_.erase(up->token);
  }
  void DropUpload(const std::string& entity, const std::string& name) override {
    if (auto up = PendingUpload(entity, name)) uploads_.erase(up->token);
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
  std::map<std::string, std::map<std::string, EntityFileRecord>> files_;  // by entity, then name
  std::map<std::string, PendingUploadRecord> uploads_;                    // by token
  int64_t latest_ = 0;
};
}  // namespace

std::unique_ptr<BackendStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace plat
