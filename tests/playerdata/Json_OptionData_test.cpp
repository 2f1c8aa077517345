/*
 * Checks how Json_OptionData fills its options from a small JSON file, the system language and
 * built-in defaults, and when it writes that file back. The fixture points the environment at a
 * temporary folder of its own, so a test prepares the file or the device language first, then
 * calls CheckJson, and compares both the options in memory and the exact file text. Missing files
 * and readable objects end in a rewritten file, while unreadable content is left alone. The last
 * tests cover a run without a data folder and a scene change.
 */
#include <unistd.h>
#include "playerdata/Json_OptionData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/env.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

class OptionDataTest : public ::testing::Test {
 protected:
  OptionDataTest() {
    // The process id and the test name make the folder unique, so test processes running side by
    // side do not share an options file.
    dir = std::filesystem::temp_directory_path() /
          ("snug_options_" + std::to_string(::getpid()) + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run with the same process id may have left, since a leftover file
    // would turn a first start into a read.
    std::filesystem::remove_all(dir);
    env.dataDir = dir;
    // The log is shared by the whole process, so without this a message from an earlier test could
    // satisfy Contains.
    plat::Log::Clear();
  }
  ~OptionDataTest() override { std::filesystem::remove_all(dir); }

  Json_OptionData* Make() { return rt.CreateObject("options")->AddComponent<Json_OptionData>(); }
  std::filesystem::path File() const { return dir / "JsonData_00_OptionData.json"; }
  void WriteFile(const std::string& text) { ASSERT_TRUE(plat::WriteFileAtomic(File(), text)); }
  std::string FileText() const { return plat::ReadFile(File()).value_or("<none>"); }

  plat::Runtime rt;
  plat::Env env;
  std::filesystem::path dir;
};

TEST_F(OptionDataTest, FirstStartTakesTheLanguageFromTheSystemAndCreatesTheFile) {
  struct Case {
    plat::SystemLanguage system;
    int language;
  };
  // Five languages have a code of their own, 0 to 4. The others listed, including Chinese without
  // a script, fall back to 1, the code for English.
  for (auto [system, language] :
       {Case{plat::SystemLanguage::Korean, 0}, Case{plat::SystemLanguage::English, 1},
        Case{plat::SystemLanguage::Japanese, 2}, Case{plat::SystemLanguage::ChineseSimplified, 3},
        Case{plat::SystemLanguage::ChineseTraditional, 4}, Case{plat::SystemLanguage::Chinese, 1},
        Case{plat::SystemLanguage::French, 1}, Case{plat::SystemLanguage::Unknown, 1}}) {
    // Without this the file written in the previous pass would supply the language and the system
    // setting would not be consulted. It also means CheckJson has to create the folder again.
    std::filesystem::remove_all(dir);
    env.device.systemLanguage = system;
    Json_OptionData options;
    options.CheckJson();
    ASSERT_TRUE(options.OptionData);
    EXPECT_EQ(options.OptionData->Option_Language, language);
    EXPECT_EQ(FileText(), R"({"Option_BGM":0,"Option_SFX":0,"Option_Language":)" + std::to_string(language) + "}");
  }
}

TEST_F(OptionDataTest, FileIsReadBackAndRewrittenWithOnlyItsThreeKeys) {
  // The quoted "1" must be read as the number 1. The rewrite drops Extra and puts the keys in the
  // fixed order BGM, SFX, Language.
  WriteFile(R"({"Option_Language":"1","Option_BGM":1,"Extra":true,"Option_SFX":0})");
  auto* options = Make();
  options->CheckJson();
  EXPECT_EQ(options->OptionData->Option_BGM, 1);
  EXPECT_EQ(options->OptionData->Option_Language, 1);
  EXPECT_EQ(FileText(), R"({"Option_BGM":1,"Option_SFX":0,"Option_Language":1})");
}

TEST_F(OptionDataTest, EmptyObjectGivesDefaultsWrittenBack) {
  env.device.systemLanguage = plat::SystemLanguage::Korean;
  WriteFile("{}");
  auto* options = Make();
  options->CheckJson();
  EXPECT_EQ(options->OptionData->Option_Language, 0);
  EXPECT_EQ(FileText(), R"({"Option_BGM":0,"Option_SFX":0,"Option_Language":0})");
}

TEST_F(OptionDataTest, CorruptFileGivesDefaultsAndIsLeftAsItWas) {
  // An unclosed object, valid JSON of the wrong kind and an empty file.
  for (const char* bad : {"{\"Option_BGM\":1", "[1,0,1]", ""}) {
    WriteFile(bad);
    Json_OptionData options;
    options.CheckJson();
    ASSERT_TRUE(options.OptionData) << bad;
    EXPECT_EQ(options.OptionData->Option_BGM, 0);
    EXPECT_EQ(FileText(), bad);
  }
  EXPECT_TRUE(plat::Log::Contains("Options file is not a JSON object"));
}

TEST_F(OptionDataTest, AValueOutsideItsRangeTakesTheDefaultAndIsLogged) {
  // Each value is judged by itself: 99 and 1000000 are replaced, while the 1 between them is kept.
  WriteFile(R"({"Option_BGM":99,"Option_SFX":1,"Option_Language":1000000})");
  Json_OptionData options;
  options.CheckJson();
  ASSERT_TRUE(options.OptionData);
  EXPECT_EQ(options.OptionData->Option_BGM, 0);
  EXPECT_EQ(options.OptionData->Option_SFX, 1) << "a value in range is kept";
  EXPECT_EQ(options.OptionData->Option_Language, Data_Option().Option_Language);
  EXPECT_TRUE(plat::Log::Contains("Options file Option_BGM 99 is outside 0 to 1; the default is used"));
  EXPECT_TRUE(plat::Log::Contains("Options file Option_Language 1000000 is outside 0 to 4"));
}

TEST_F(OptionDataTest, WithoutADataFolderTheOptionsLiveInMemoryForTheRun) {
  env.dataDir.clear();
  auto* options = Make();
  options->CheckJson();
  // The change exists only in the object in memory, so the second CheckJson must not put fresh
  // defaults over it.
  options->OptionData->Option_SFX = 1;
  options->Save_Json_OptionData();
  options->CheckJson();
  EXPECT_EQ(options->OptionData->Option_SFX, 1);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(OptionDataTest, ManagerSurvivesASceneChange) {
  rt.RegisterScene(0, "Title", [](plat::Runtime&) {});
  rt.RegisterScene(1, "Loading", [](plat::Runtime&) {});
  rt.LoadScene("Title");
  rt.Step();
  Make()->CheckJson();
  rt.LoadScene("Loading");
  rt.RunFor(0.1);
  // The component was made while Title was the scene, so both it and its loaded options have to
  // outlive that scene.
  ASSERT_TRUE(Json_OptionData::instance);
  EXPECT_TRUE(Json_OptionData::instance->OptionData);
}

}  // namespace
