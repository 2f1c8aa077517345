/*
 * Runs the text table beside an options table on one runtime object and checks which language file
 * answers a key, that a language change reaches the options file, and what missing keys, unchanged
 * files and broken files give. The log is state shared by the whole process, so the fixture clears
 * it last, after both components exist. Tests that count or search log lines rely on that.
 */
#include <unistd.h>
#include "playerdata/Json_TextData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "playerdata/Json_OptionData.h"

namespace {

class TextDataTest : public ::testing::Test {
 protected:
  TextDataTest() {
    auto* holder = rt.CreateObject("title");
    options = holder->AddComponent<Json_OptionData>();
    options->CheckJson();
    texts = holder->AddComponent<Json_TextData>();
    plat::Log::Clear();
  }

  plat::Runtime rt;
  plat::Env env;  // no data folder: the options stay in memory
  Json_OptionData* options = nullptr;
  Json_TextData* texts = nullptr;
};

TEST_F(TextDataTest, OnlyCodeOneReadsTheEnglishTable) {
  const std::string key = "Popup_LoadRetry_Button_00";
  // Codes outside the known languages are kept as given while the text falls back: 7 stays 7 in
  // Option_Language, yet the button reads as it does for 0.
  for (int code : {0, 1, 2, 3, 4, -1, 7}) {
    texts->Trans_Location(code);
    EXPECT_EQ(options->OptionData->Option_Language, code);
    EXPECT_EQ(texts->GetTextData(key), code == 1 ? "Retry" : "다시 시도") << code;
  }
}

TEST_F(TextDataTest, LanguageChangeIsWrittenToTheOptionsFile) {
  // The process id keeps test runs side by side out of each other's folder.
  env.dataDir = std::filesystem::temp_directory_path() / ("snug_text_language_" + std::to_string(::getpid()));
  std::filesystem::remove_all(env.dataDir);
  for (int code : {1, 0}) {
    texts->Trans_Location(code);
    Json_OptionData reread;
    reread.CheckJson();  // a fresh manager reads what was written
    EXPECT_EQ(reread.OptionData->Option_Language, code);
  }
  std::filesystem::remove_all(env.dataDir);
}

TEST_F(TextDataTest, MissingKeyYieldsTheKeyAndIsLoggedOnce) {
  texts->CheckJson();
  EXPECT_EQ(texts->GetTextData("No_Such_Key"), "No_Such_Key");
  EXPECT_EQ(texts->GetTextData("No_Such_Key"), "No_Such_Key");
  int lines = 0;
  // Adds 1 for a line holding the key, however often the key occurs in it.
  for (const auto& l : plat::Log::Lines()) lines += l.find("No_Such_Key") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(TextDataTest, TheSameTableIsParsedOnceAndAChangedOneAgain) {
  // Shipped texts of our own, so that the file can change between readings.
  const auto root = std::filesystem::temp_directory_path() / ("snug_text_tables_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "00_Json");
  const auto shipped = plat::Resources::Root();
  plat::Resources::SetRoot(root);
  auto write = [&](const std::string& text) {
    for (const char* language : {"kr", "en"})
      std::ofstream(root / "00_Json" / (std::string("Text_translation_") + language + ".json")) << text;
  };

  write(R"({"Greeting":"first"})");
  texts->CheckJson();
  // Only compared with later values, so the test doesn't depend on the number a first reading
  // gives.
  const uint64_t first = texts->tableVersion();
  EXPECT_EQ(texts->GetTextData("Greeting"), "first");

  texts->CheckJson();  // the same text again: the same table, not a new reading
  EXPECT_EQ(texts->tableVersion(), first);
  EXPECT_EQ(texts->GetTextData("Greeting"), "first");

  write(R"({"Greeting":"second"})");
  texts->CheckJson();
  EXPECT_NE(texts->tableVersion(), first);
  EXPECT_EQ(texts->GetTextData("Greeting"), "second");

  write("not json");  // a broken table is reported at every reading, never kept
  for (int reading = 0; reading < 2; ++reading) {
    // Cleared at each pass, or the first pass's line would satisfy the second check.
    plat::Log::Clear();
    texts->CheckJson();
    EXPECT_TRUE(plat::Log::Contains("is not a JSON object")) << reading;
    EXPECT_EQ(texts->GetTextData("Greeting"), "Greeting") << reading;
  }

  // The root is process-wide, so later tests need the shipped one back before this folder goes.
  plat::Resources::SetRoot(shipped);
  std::filesystem::remove_all(root);
}

}  // namespace
