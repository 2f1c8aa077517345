#pragma once
// The platform's facilities on a data folder, as both front ends start them.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/env.h"
#include "platform/local_backend.h"

// $XDG_DATA_HOME/snugshop, else ~/.local/share/snugshop, else ./snugshop-data.
std::filesystem::path DefaultDataDir();

// What a run asks of the wiring beyond the folder's own files.
struct WireOptions {
  // Set over the folder's settings before any service is built from them.
  std::map<std::string, plat::Json> settings;
  // The clocks' start (else the wall clock; a later stamp the back-end served wins).
  std::optional<plat::DateTime> startTime;
  // A repeatable run: the new identifiers (player, installation) come from it.
  std::optional<uint64_t> seed;
};

// Settings, preferences, the installation's identifier, the SQLite back-end, the
// social-login stand-in and the analytics log, all on `data`, which this copy of
// the game locks for as long as `env` lives and keeps private. Returns the
// back-end. When another copy holds the folder, nothing in it is touched: the
// back-end's storage is refused (BackendStorageProblem::InUse) and the rest
// runs in memory.
plat::LocalBackend* WireDataFolder(plat::Env& env, const std::filesystem::path& data,
                                   const std::filesystem::path& resources, const WireOptions& options = {});
