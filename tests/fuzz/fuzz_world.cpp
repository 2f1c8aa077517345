/*
 * Builds one world on first use and keeps it for the whole process, so tables carry their state
 * from one input to the next. The backend is set up and logged in before the table managers are
 * added.
 */
#include "fuzz_world.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "playerdata/TableManagers.h"
#include "tables/TableRegistry.h"

FuzzWorld& FuzzWorld::Get() {
  static FuzzWorld world;
  return world;
}

FuzzWorld::FuzzWorld() {
  plat::Resources::SetRoot(SNUGSHOP_RESOURCES_DIR);
  auto be = std::make_unique<plat::MemoryBackend>();
  backend = be.get();
  backend->SetLatency(0);
  env.backend = std::move(be);
  backend->LoginWithCustomID(
      "fuzz", true, [this](const plat::LoginResult& r) { player = r.playerId; }, nullptr);
  rt.Step();
  AddTableManagers(*rt.CreateObject("TableManagers"));
  rt.Step();
}

void FuzzWorld::ReadSaved(const std::string& key, const std::string& value) {
  SavedTable* table = TableRegistry::Find(key);
  if (!table || !backend->PokeUserData(player, key, value)) return;
  bool done = false;
  table->ReadFromBackend([&done](bool) { done = true; });
  rt.RunUntil([&] { return done; }, 1.0);
  // Keeps the log from growing over many inputs.
  plat::Log::Clear();
}
