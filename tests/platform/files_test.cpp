// A save that changed nothing leaves its file alone: no write, no sync. Anything
// else about the file on the disk (its bytes, its presence, its permissions) that
// differs from what is asked makes it written again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
ino_t InodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0;
}
}  // namespace

TEST(WriteFileIfChanged, OnlyAFileThatAlreadyHoldsTheContentIsLeftUntouched) {
  const std::string kContent = R"({"Option_BGM":1,"Option_SFX":0})";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> before;  // what the disk holds when the save comes
    bool replaced;
  };
  const Case cases[] = {
      {"the same bytes", [](const fs::path&) {}, false},
      {"other bytes of the same length",
       [&](const fs::path& p) { std::ofstream(p, std::ios::trunc) << std::string(kContent.size(), 'x'); }, true},
      {"a shorter file", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "{}"; }, true},
      {"no file", [](const fs::path& p) { fs::remove(p); }, true},
      {"the same bytes open to others", [](const fs::path& p) { ::chmod(p.c_str(), 0644); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path / "options.json";
    ASSERT_TRUE(plat::WriteFileAtomic(file, kContent));
    c.before(file);
    const ino_t before = InodeOf(file);

    EXPECT_TRUE(plat::WriteFileAtomicIfChanged(file, kContent));

    EXPECT_EQ(plat::ReadFile(file), kContent);
    EXPECT_EQ(ModeOf(file) & 077, 0u) << "the owner's only";
    // A write goes through a new file renamed over the old one: a new inode.
    EXPECT_EQ(InodeOf(file) != before, c.replaced);
  }
}
