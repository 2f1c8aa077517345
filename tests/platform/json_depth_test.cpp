// Files read back at start are parsed with their nesting limited: a deeply
// nested file is refused like any other broken file (never a stack overflow),
// and the preferences file is rewritten one key a line whatever its values hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "support/TempDir.h"

using namespace plat;

namespace {
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }
}  // namespace

TEST(JsonDepth, ShallowTextsParseAndDeepOnesAreRefused) {
  struct Case {
    int depth;
    bool parses;
  };
  for (Case c : {Case{1, true}, Case{60, true}, Case{66, false}, Case{100000, false}}) {
    EXPECT_EQ(ParseJson(Nested(c.depth)).has_value(), c.parses) << c.depth;
    EXPECT_EQ(ParseJson("{\"k\":" + Nested(c.depth) + "}").has_value(), c.parses) << c.depth;
  }
}

TEST(JsonDepth, ADeepPreferencesFileStartsWithNoneAndIsRewrittenFlat) {
  TempDir dir("snug_json");
  const auto file = dir.path / "prefs.json";
  std::ofstream(file) << "{\"LoginType\":2,\"x\":" << Nested(200000) << "}";
  Log::Clear();
  Prefs prefs(file);
  EXPECT_FALSE(prefs.HasKey("LoginType"));
  EXPECT_TRUE(Log::Contains("preferences file is unreadable"));

  // What a value may hold is written on its key's line, not spread over lines by depth.
  prefs.SetString("Name", "a");
  prefs.SetInt("LoginType", 2);
  EXPECT_EQ(ReadFile(file), "{\n \"Name\": \"a\",\n \"LoginType\": 2\n}\n");
  Prefs again(file);
  EXPECT_EQ(again.GetInt("LoginType"), 2);
  EXPECT_EQ(again.GetString("Name"), "a");
}

TEST(JsonDepth, ADeepSettingsFileIsIgnored) {
  TempDir dir("snug_json");
  std::ofstream(dir.path / "defaults.json") << "{\"developer_menu\":false}";
  std::ofstream(dir.path / "settings.json") << "{\"developer_menu\":" << Nested(100000) << "}";
  Log::Clear();
  Settings settings;
  settings.Load(dir.path / "defaults.json", dir.path / "settings.json");
  EXPECT_FALSE(settings.GetBool("developer_menu", true));
  EXPECT_TRUE(Log::Contains("settings file is not a JSON object, ignored"));
}

TEST(SettingRanges, AValueOutOfItsRangeKeepsTheShippedOneAndIsLogged) {
  struct Case {
    Json value;
    double expected;
  };
  for (const Case& c : {Case{0, 20}, Case{-1, 20}, Case{"soon", 20}, Case{1e300, 20}, Case{45, 45}}) {
    Log::Clear();
    Settings settings;
    settings.LoadFromJson({{"table_read_timeout_seconds", 20}});
    settings.LoadFromJson({{"table_read_timeout_seconds", c.value}});
    EXPECT_EQ(settings.GetDouble("table_read_timeout_seconds", 20), c.expected) << c.value.dump();
    EXPECT_EQ(Log::Contains("Setting table_read_timeout_seconds"), c.expected != 45) << c.value.dump();
  }
}
