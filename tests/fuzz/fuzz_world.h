#pragma once
// What the readers' fuzz targets share: one game world per process (a runtime,
// a logged-in player on a MemoryBackend, every table manager), and the entry
// point each target defines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/env.h"
#include "platform/memory_backend.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

class FuzzWorld {
 public:
  static FuzzWorld& Get();
  plat::Runtime rt;
  plat::Env env;
  plat::MemoryBackend* backend = nullptr;
  std::string player;

  // Stores `value` under `key` and lets the table of that key read it back.
  void ReadSaved(const std::string& key, const std::string& value);

 private:
  FuzzWorld();
};

inline std::string AsText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
