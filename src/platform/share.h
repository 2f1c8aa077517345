#pragma once
// The native share sheet. This machine has none, so a share lands where a
// person can look: the shared file stays in place and the subject and text go
// into a text file beside it (same name, ".txt"). The outcome comes back on a
// later step, as a real sheet's would.
#include <filesystem>
#include <functional>
#include <string>

namespace plat {

class Share {
 public:
  static constexpr const char* kTarget = "outbox";
  using OnResult = std::function<void(const std::string& result, const std::string& target)>;

  static void ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                        OnResult onResult);
  // Where the subject and text of a share of this file are written.
  static std::filesystem::path TextFileFor(const std::filesystem::path& file);
};

}  // namespace plat
