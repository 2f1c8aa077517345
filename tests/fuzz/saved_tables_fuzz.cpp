// Every saved table's reader: the first byte picks the table, the rest is its saved value.
#include "fuzz_world.h"
#include "playerdata/TableManagers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& keys = TableLoadOrder();
  FuzzWorld::Get().ReadSaved(keys[data[0] % keys.size()], AsText(data + 1, size - 1));
  return 0;
}
