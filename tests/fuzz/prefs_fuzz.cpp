// The preferences file's reader.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_world.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps fuzzers running side by side off each other's file.
  static const auto file =
      std::filesystem::temp_directory_path() / ("prefs_fuzz_" + std::to_string(getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // Prefs opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));
  plat::Prefs prefs(file);
  for (const char* key : {"LoginType", "GuestConnected", "pause_time", ""}) {
    prefs.GetInt(key);
    prefs.GetString(key);
    prefs.HasKey(key);
  }
  return 0;
}
