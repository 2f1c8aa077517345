/*
 * Feeds the screen capture with made-up frames through its source hook and checks both the return
 * value and the file on disk. The source is static state shared by the tests, so the fixture
 * clears it after each one. The cases cover no source, a good frame, and frames that cannot be
 * read or encoded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/log.h"
#include "platform/screen_capture.h"

using namespace plat;

namespace {
class ScreenCaptureTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so no source reaches the next test.
  void TearDown() override { ScreenCapture::SetSource({}); }
  // The process id keeps parallel runs apart. The directory is not created here, so a successful
  // capture has to create it.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("snug_capture_" + std::to_string(::getpid())) / "shared img.png";
};
}  // namespace

TEST_F(ScreenCaptureTest, WithoutAWindowItSaysSoAndWritesNothing) {
  Log::Clear();
  EXPECT_FALSE(ScreenCapture::Available());
  EXPECT_FALSE(ScreenCapture::ReadScreen());
  EXPECT_FALSE(ScreenCapture::CaptureToPng(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(Log::Contains("Screen capture is not available"));
}

TEST_F(ScreenCaptureTest, WritesTheSourcesFrameAsPng) {
  ScreenCapture::SetSource([] { return std::optional(ScreenImage{4, 2, std::vector<uint8_t>(24, 200)}); });
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  std::ifstream f(file, std::ios::binary);
  // 8 signature bytes, 4 of length and 4 of type put the width at bytes 16 to 19 and the height at
  // 20 to 23, so 24 bytes are enough.
  std::vector<char> head(24);
  f.read(head.data(), 24);
  EXPECT_EQ(std::string(head.data() + 1, 3), "PNG");
  EXPECT_EQ(uint8_t(head[19]), 4);  // IHDR width, low byte
  EXPECT_EQ(uint8_t(head[23]), 2);  // IHDR height, low byte
  std::filesystem::remove_all(file.parent_path());
}

TEST_F(ScreenCaptureTest, AFrameThatCannotBeReadIsAFailure) {
  ScreenCapture::SetSource([] { return std::optional<ScreenImage>(); });
  EXPECT_FALSE(ScreenCapture::CaptureToPng(file));
  // A 4 by 4 frame needs 48 bytes and this one has 3: the source answers, but the frame cannot be
  // encoded.
  ScreenCapture::SetSource([] { return std::optional(ScreenImage{4, 4, std::vector<uint8_t>(3)}); });
  EXPECT_FALSE(ScreenCapture::CaptureToPng(file));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A failed capture leaves no file behind, so an earlier capture never passes for it.
TEST_F(ScreenCaptureTest, AFailedCaptureRemovesTheEarlierOne) {
  const std::optional<ScreenImage> unreadable;
  const std::optional<ScreenImage> unencodable = ScreenImage{4, 4, std::vector<uint8_t>(3)};
  for (const auto* frame : {&unreadable, &unencodable}) {
    ScreenCapture::SetSource([] { return std::optional(ScreenImage{4, 2, std::vector<uint8_t>(24, 200)}); });
    ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
    ScreenCapture::SetSource([frame] { return *frame; });
    EXPECT_FALSE(ScreenCapture::CaptureToPng(file));
    EXPECT_FALSE(std::filesystem::exists(file)) << (frame->has_value() ? "unencodable" : "unreadable");
  }
  ScreenCapture::SetSource({});
  // create_directories returns false when the directory already exists, which is fine here, hence
  // the second check.
  ASSERT_TRUE(std::filesystem::create_directories(file.parent_path()) || std::filesystem::exists(file.parent_path()));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // capture runs.
  std::ofstream(file) << "an earlier window's capture";
  EXPECT_FALSE(ScreenCapture::CaptureToPng(file));
  EXPECT_FALSE(std::filesystem::exists(file)) << "no window";
  std::filesystem::remove_all(file.parent_path());
}
