#pragma once
// Whether the player's saves are reaching the disk: a save the back-end could
// not store is told to the player once (through the notice the game sets),
// and told again only after a later save was stored. A save made offline is
// not a storage failure and is not told.
#include <functional>
#include <string>

#include "platform/backend.h"

class SaveWatch {
 public:
  using Notice = std::function<void()>;
  // The game's way of telling the player, set as a game starts (which starts
  // the watch afresh); none: nothing is shown.
  static void SetNotice(Notice notice);
  // A write of the key is sent; its number, for Stored.
  static long Sending(const std::string& key);
  static void Stored(const std::string& key, long write);
  static void Failed(const std::string& key, const plat::BackendError& error);
  // Runs `then` once a write of the key sent after this call is stored (so it
  // holds everything changed before it); never when the game starts afresh first.
  static void AfterNextStored(const std::string& key, std::function<void()> then);
  // True while the last save of some key failed in storage.
  static bool Failing();
};
