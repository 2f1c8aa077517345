#include "tables/SaveWatch.h"

#include <map>
#include <set>
#include <vector>

#include "platform/log.h"

namespace {
struct Watch {
  SaveWatch::Notice notice;
  std::set<std::string> failing;  // keys whose last save was not stored
  bool told = false;
  std::map<std::string, long> sent;  // the number of the last write sent, per key
  struct Waiter {
    std::string key;
    long after;
    std::function<void()> then;
  };
  std::vector<Waiter> waiters;
};
Watch& State() {
  static Watch w;
  return w;
}
}  // namespace

void SaveWatch::SetNotice(Notice notice) {
  Watch& w = State();
  w.notice = std::move(notice);
  w.failing.clear();
  w.told = false;
  w.waiters.clear();  // the write numbers stay: a write still in flight keeps its own
}

long SaveWatch::Sending(const std::string& key) { return ++State().sent[key]; }

void SaveWatch::AfterNextStored(const std::string& key, std::function<void()> then) {
  Watch& w = State();
  w.waiters.push_back({key, w.sent[key], std::move(then)});
}

void SaveWatch::Stored(const std::string& key, long write) {
  Watch& w = State();
  std::vector<std::function<void()>> due;
  for (auto it = w.waiters.begin(); it != w.waiters.end();) {
    if (it->key == key && write > it->after) {
      due.push_back(std::move(it->then));
      it = w.waiters.erase(it);
    } else {
      ++it;
    }
  }
  if (w.failing.erase(key) && w.failing.empty()) {
    plat::Log::Info("Saving works again; " + key + " was stored");
    w.told = false;
  }
  for (auto& then : due) then();
}

void SaveWatch::Failed(const std::string& key, const plat::BackendError& error) {
  if (error.error != "ServiceUnavailable") return;  // offline or refused by the rules: not the disk's fault
  Watch& w = State();
  w.failing.insert(key);
  if (w.told || !w.notice) return;
  w.told = true;
  plat::Log::Error("The player is told that saving has stopped: " + error.errorMessage);
  w.notice();
}

bool SaveWatch::Failing() { return !State().failing.empty(); }
