#pragma once
// The native share sheet: a file with a subject and one text, handed to
// whatever app the player picks. The outcome comes back on a later step, never
// inside the call; a front end or test picks the sheet (Env::share).
#include <filesystem>
#include <functional>
#include <string>

namespace plat {

struct ShareContent {
  std::filesystem::path file;
  std::string subject;
  std::string text;
};

class ShareSheet {
 public:
  using OnResult = std::function<void(const std::string& result, const std::string& target)>;
  virtual ~ShareSheet() = default;
  // The sheet takes what it needs of the file at once: a later write to the
  // same path does not change what was shared.
  virtual void Open(const ShareContent& content, OnResult onResult) = 0;
};

class Share {
 public:
  // Through the current Env's sheet; without one the share fails on a later step.
  static void ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                        ShareSheet::OnResult onResult);
  // Where a screenshot to be shared is written: "shared img.png" in the
  // device's temporary cache, one file whoever captures.
  static std::filesystem::path CaptureFile();
};

}  // namespace plat
