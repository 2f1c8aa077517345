// The snapshot's readers: every table's restore, the honor and the date.
#include "fuzz_world.h"
#include "platform/log.h"
#include "playerdata/SaveCloudData.h"
#include "tables/TableRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& world = FuzzWorld::Get();
  auto snapshot = plat::ParseJson(AsText(data, size));
  if (!snapshot) return 0;
  SaveCloudData::Honor(*snapshot);
  for (SavedTable* table : TableRegistry::InLoadOrder()) table->RestoreFromCloud(*snapshot);
  world.rt.RunFor(0.05);
  plat::Log::Clear();
  return 0;
}
