// The user record's reader, and its save of what was read.
#include "fuzz_world.h"
#include "playerdata/Json_UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& world = FuzzWorld::Get();
  world.ReadSaved(Json_UserData::kKey, AsText(data, size));
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
  world.rt.RunFor(0.05);
  return 0;
}
