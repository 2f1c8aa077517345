#include <unistd.h>
#include "playerdata/Json_TextData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/env.h"
#include "platform/log.h"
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
  for (int code : {0, 1, 2, 3, 4, -1, 7}) {
    texts->Trans_Location(code);
    EXPECT_EQ(options->OptionData->Option_Language, code);
    EXPECT_EQ(texts->GetTextData(key), code == 1 ? "Retry" : "다시 시도") << code;
  }
}

TEST_F(TextDataTest, LanguageChangeIsWrittenToTheOptionsFile) {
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
  for (const auto& l : plat::Log::Lines()) lines += l.find("No_Such_Key") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
