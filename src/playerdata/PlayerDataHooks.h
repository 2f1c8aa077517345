#pragma once
// What the player's tables need of the game above them, as callbacks the
// game's managers register when they wake and clear when they go: the tables
// never include the game. An unset callback means that manager is not there.
#include <functional>

#include "platform/datetime.h"

struct PlayerDataHooks {
  // False while the login facade finds no connection: the load then waits for its retry.
  std::function<bool()> checkInternet;
  // The server time of this login; not set before the login has answered.
  std::function<plat::DateTime()> loginTime;
  // Every table is loaded: the loading scene goes on to the main scene.
  std::function<void()> playerDataLoaded;
  // The text table now holds another language.
  std::function<void()> languageChanged;
  // A report's condition was met by a change in a table.
  std::function<void(int reportId)> reportMet;

  static PlayerDataHooks& Get();
};
