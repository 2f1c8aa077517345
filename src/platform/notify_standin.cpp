#include "platform/notify_standin.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "platform/datetime.h"
#include "platform/env.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace plat {

void NotificationList::Write(const std::string& event, Json fields) {
  Json line = Json::object();
  line["event"] = event;
  if (Env::HasCurrent()) line["device_time"] = Env::Current().device.Now().ToString();
  for (auto& [key, value] : fields.items()) line[key] = value;
  entries_.push_back(line);
  if (file_.empty()) return;
  if (!AppendToFile(file_, WriteJson(line) + "\n")) Log::Error("cannot write the notification list " + file_.string());
}

std::vector<Json> NotificationList::EntriesOf(const std::string& event) const {
  std::vector<Json> found;
  std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
               [&](const Json& e) { return e.value("event", "") == event; });
  return found;
}

void NotificationsStandin::RegisterChannel(const NotificationChannel& channel) {
  if (std::find(channels_.begin(), channels_.end(), channel.id) == channels_.end()) channels_.push_back(channel.id);
  list_->Write("channel_registered", {{"id", channel.id},
                                      {"title", channel.title},
                                      {"description", channel.description},
                                      {"importance", channel.importance}});
}

int NotificationsStandin::Schedule(Notification n, double delaySeconds) {
  if (n.id == 0) n.id = nextId_++;
  nextId_ = std::max(nextId_, n.id + 1);
  if (std::find(channels_.begin(), channels_.end(), n.channel) == channels_.end())
    Log::Error("Notification " + std::to_string(n.id) + " names the unregistered channel \"" + n.channel + "\"");
  Cancel(n.id);  // the same id again replaces the earlier one, as the phone does
  delaySeconds = std::max(0.0, delaySeconds);
  list_->Write(
      "scheduled",
      {{"id", n.id}, {"title", n.title}, {"body", n.body}, {"channel", n.channel}, {"delay_seconds", delaySeconds}});
  std::weak_ptr<bool> alive = alive_;
  pending_[n.id] = Runtime::Current().Schedule(delaySeconds, [this, alive, n] {
    if (alive.expired()) return;
    pending_.erase(n.id);
    Deliver(n);
  });
  return n.id;
}

void NotificationsStandin::Cancel(int id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  Runtime::Current().Cancel(it->second);
  pending_.erase(it);
  list_->Write("cancelled", {{"id", id}});
}

void NotificationsStandin::Deliver(const Notification& n) {
  list_->Write("delivered", {{"id", n.id}, {"title", n.title}, {"body", n.body}, {"channel", n.channel}});
  if (onReceived_) onReceived_(n);
}

PushStandinConfig PushStandinConfig::FromSettings(const Settings& settings, const std::filesystem::path& dataDir) {
  PushStandinConfig config;
  config.dependencyStatus = settings.GetString("push_standin_dependency_status", PushMessaging::kAvailable);
  if (!dataDir.empty()) config.inbox = dataDir / "push_inbox.jsonl";
  return config;
}

void PushStandin::CheckAndFixDependencies(std::function<void(const std::string& status)> done) {
  std::weak_ptr<bool> alive = alive_;
  Runtime::Current().Schedule(0, [alive, status = config_.dependencyStatus, done = std::move(done)] {
    if (!alive.expired() && done) done(status);
  });
}

void PushStandin::SetListeners(OnToken onToken, OnMessage onMessage) {
  onToken_ = std::move(onToken);
  onMessage_ = std::move(onMessage);
}

void PushStandin::InitDefaultApp() {
  if (appReady_) return;
  appReady_ = true;
  // A token of the service's kind; the game's random source is left alone.
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 64; ++i) token += kHex[device() % 16];
  list_->Write("registered");
  std::weak_ptr<bool> alive = alive_;
  Runtime::Current().Schedule(0, [this, alive, token] {
    if (alive.expired()) return;
    if (onToken_) onToken_(token);
    for (const PushMessage& m : std::exchange(waiting_, {})) Deliver(m);
    ReadInbox();
  });
}

void PushStandin::Send(const PushMessage& message) {
  if (!appReady_) {
    waiting_.push_back(message);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  Runtime::Current().Schedule(0, [this, alive, message] {
    if (!alive.expired()) Deliver(message);
  });
}

void PushStandin::Deliver(const PushMessage& message) {
  list_->Write("push_received", {{"from", message.from}, {"title", message.title}, {"body", message.body}});
  if (onMessage_) onMessage_(message);
}

void PushStandin::ReadInbox() {
  if (config_.inbox.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(config_.inbox, ec)) return;
  const std::string text = ReadFile(config_.inbox).value_or("");
  std::filesystem::remove(config_.inbox, ec);
  size_t start = 0, lineNo = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto json = ParseJson(line);
    if (!json || !json->is_object() || !(*json)["from"].is_string()) {
      Log::Error("Push inbox line " + std::to_string(lineNo) + " is not a message with a \"from\" text; skipped");
      continue;
    }
    auto text_of = [&](const char* key) {
      const Json& v = (*json)[key];
      return v.is_string() ? v.get<std::string>() : std::string();
    };
    Deliver({text_of("from"), text_of("title"), text_of("body")});
  }
}

}  // namespace plat
