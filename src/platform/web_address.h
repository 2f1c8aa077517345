#pragma once
// Opening a web address. This machine has no browser to hand it to, so an
// opened address lands where a person can read it: a log line, and a line in
// the data folder's outbox/opened_addresses.txt. Nothing is ever run with it.
#include <string>
#include <vector>

#include "platform/settings.h"

namespace plat {

// True for an address of the form https://<host>[/path...] whose host is one
// of `hosts` (compared without case): no other scheme, no user name or port,
// no spaces, quotes, back-slashes or control characters, at most 2048 bytes.
bool IsAllowedWebAddress(const std::string& address, const std::vector<std::string>& hosts);
// The hosts a settings key lists (a list of strings); none when it is missing or malformed.
std::vector<std::string> HostsFromSettings(const Settings& settings, const std::string& key);

void OpenWebAddress(const std::string& address);

}  // namespace plat
