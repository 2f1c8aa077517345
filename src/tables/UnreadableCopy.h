#pragma once
// A saved value that cannot be read is the player's only copy of that part of
// the shop: its bytes are also written beside the database, once, so that no
// later repair (by the game or by hand) can lose them.
#include <string>

namespace unreadable {

// Writes `bytes` to "unreadable-<key>-<time>.json" (0600) in the data folder,
// unless a copy with these bytes is already there. Returns what the log line
// says of it ("; a copy is kept at PATH", "; an earlier copy is kept at PATH",
// or why none could be made).
std::string KeepCopy(const std::string& key, const std::string& bytes);

}  // namespace unreadable
