/*
 * Checks web addresses against a list of hosts and records the ones opened. HostsFromSettings
 * supplies the list and IsAllowedWebAddress compares an address with it. OpenWebAddress makes no
 * check of its own and records what it is given, so a caller that needs the check makes it first.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/env.h"
#include "platform/log.h"

namespace plat {
namespace {
constexpr size_t kMaxLength = 2048;
constexpr const char* kScheme = "https://";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The range leaves out spaces, control characters and every byte from 0x7F up, so a host with
// non-ASCII letters passes only in its ASCII form.
bool SafeCharacter(unsigned char c) {
  return c > 0x20 && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>' && c != '`';
}
}  // namespace

bool IsAllowedWebAddress(const std::string& address, const std::vector<std::string>& hosts) {
  const std::string scheme = kScheme;
  if (address.size() > kMaxLength || Lower(address.substr(0, scheme.size())) != scheme) return false;
  if (!std::all_of(address.begin(), address.end(), [](char c) { return SafeCharacter(static_cast<unsigned char>(c)); }))
    return false;
  const size_t end = address.find_first_of("/?#", scheme.size());
  const std::string host =
      Lower(address.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size()));
  // A user name or a port would let the visible host differ from the one reached.
  if (host.empty() || host.find_first_of("@:") != std::string::npos) return false;
  return std::any_of(hosts.begin(), hosts.end(), [&host](const std::string& h) { return Lower(h) == host; });
}

std::vector<std::string> HostsFromSettings(const Settings& settings, const std::string& key) {
  std::vector<std::string> hosts;
  const Json list = settings.GetJson(key);
  if (!list.is_array()) {
    Log::Error("settings: " + key + " is not a list of host names; no web address is allowed");
    return hosts;
  }
  // Entries that are not strings, or are empty, are skipped without a log line; the rest of the
  // list still counts.
  for (const Json& host : list)
    if (host.is_string() && !host.get<std::string>().empty()) hosts.push_back(host.get<std::string>());
  return hosts;
}

void OpenWebAddress(const std::string& address) {
  Log::Info("Opening web address: " + address);
  if (!Env::HasCurrent()) return;
  Env& env = Env::Current();
  env.device.openedUrl = address;
  if (env.dataDir.empty()) return;
  std::error_code ec;
  // The error code is not read: if the folder cannot be made, the file does not open and the last
  // check logs it.
  std::filesystem::create_directories(env.dataDir / "outbox", ec);
  std::ofstream out(env.dataDir / "outbox" / "opened_addresses.txt", std::ios::app);
  if (out) out << env.device.Now().ToString() << "  " << address << "\n";
  if (!out) Log::Error("web address: the outbox cannot be written");
}

}  // namespace plat
