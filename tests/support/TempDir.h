#pragma once
// A fresh folder under /tmp for one test, removed with everything in it at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/hashing.h"

struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& prefix = "snug_test") {
    std::string tmpl = "/tmp/" + prefix + "_XXXXXX";
    if (char* made = mkdtemp(tmpl.data())) path = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

// A file's content as a digest (short to print when it differs), "<none>" when it cannot be read.
inline std::string FileDigest(const std::filesystem::path& p) {
  auto text = plat::ReadFile(p);
  return text ? plat::Sha256Hex(*text) : "<none>";
}
