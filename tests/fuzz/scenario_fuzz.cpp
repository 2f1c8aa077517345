// The scenario parser.
#include "app/common/ScenarioScript.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScenarioResult error;
  // Result and error are both dropped; only a crash fails here.
  ScenarioScript::Parse(AsText(data, size), error);
  return 0;
}
