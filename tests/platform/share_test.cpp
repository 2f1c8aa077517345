#include "platform/share_standin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/env.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {
namespace {

class ShareTest : public ::testing::Test {
 protected:
  // The seed and the test name keep directories apart; leftovers under the same name are removed.
  // The directory itself is not created, so WriteFileAtomic has to do that.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("share_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Send(const std::filesystem::path& file) {
    sheet.Open({file, "Subject goes here", "나의 가게가 멋지죠?"}, [this](const std::string& r, const std::string& t) {
      result = r;
      target = t;
    });
  }

  Env env;
  Runtime rt;
  ShareStandin sheet;
  std::filesystem::path dir;
  // "none" means that no answer has come yet, which differs from the empty target of a failed
  // share.
  std::string result = "none", target = "none";
};

TEST_F(ShareTest, TheSubjectAndTextLandInTheOutboxAndTheOutcomeComesOnALaterStep) {
  auto png = dir / "shared img.png";
  ASSERT_TRUE(WriteFileAtomic(png, "png"));
  Send(png);
  EXPECT_EQ(result, "none") << "never inside the call";
  rt.RunFor(1.0 / 60);
  EXPECT_EQ(result, "Completed");
  EXPECT_EQ(target, ShareStandin::kTarget);
  const auto outbox = dir / "outbox";
  // Subject and text each end in a newline, and entries are numbered from 1.
  EXPECT_EQ(ReadFile(ShareStandin::TextOf(outbox, 1)).value_or(""), "Subject goes here\n나의 가게가 멋지죠?\n");
  EXPECT_EQ(ReadFile(ShareStandin::PictureOf(outbox, 1)).value_or(""), "png");
  EXPECT_EQ(ReadFile(png).value_or(""), "png") << "the shared file stays where it is";
}

TEST_F(ShareTest, NothingToShareFailsWithALogLineAndWritesNothing) {
  Log::Clear();
  Send(dir / "shared img.png");
  rt.RunFor(1.0 / 60);
  EXPECT_EQ(result, "Failed");
  EXPECT_EQ(target, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "outbox"));
  EXPECT_TRUE(Log::Contains("Share: nothing to share at"));
}

}  // namespace
}  // namespace plat
