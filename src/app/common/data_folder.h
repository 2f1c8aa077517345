#pragma once
// The platform's facilities on a data folder, as both front ends start them.
#include <filesystem>

#include "platform/env.h"
#include "platform/local_backend.h"

// $XDG_DATA_HOME/snugshop, else ~/.local/share/snugshop, else ./snugshop-data.
std::filesystem::path DefaultDataDir();

// Settings, preferences, the installation's identifier, the SQLite back-end, the
// social-login stand-in and the analytics log, all on `data`, which this copy of
// the game locks for as long as `env` lives and keeps private. Returns the
// back-end. When another copy holds the folder, nothing in it is touched: the
// back-end's storage is refused (BackendStorageProblem::InUse) and the rest
// runs in memory.
plat::LocalBackend* WireDataFolder(plat::Env& env, const std::filesystem::path& data,
                                   const std::filesystem::path& resources);
