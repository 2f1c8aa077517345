// The settings' reader: an overrides file laid over the shipped defaults.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz_world.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto file =
      std::filesystem::temp_directory_path() / ("settings_fuzz_" + std::to_string(getpid()) + ".json");
  // The stream is a temporary, closed at the end of the statement, so Load finds the whole input
  // on disk.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), long(size));
  plat::Settings settings;
  settings.Load(std::filesystem::path(SNUGSHOP_RESOURCES_DIR) / "settings_default.json", file);
  // Each key is read as all four types, so the getters also meet values of a type they did not ask
  // for.
  for (const char* key : {"developer_menu", "table_read_timeout_seconds", "social_standin_outcome"}) {
    settings.GetBool(key);
    settings.GetDouble(key);
    settings.GetInt(key);
    settings.GetString(key);
  }
  return 0;
}
