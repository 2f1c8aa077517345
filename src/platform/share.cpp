#include "platform/share.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

std::filesystem::path Share::TextFileFor(const std::filesystem::path& file) {
  std::filesystem::path text = file;
  return text.replace_extension(".txt");
}

void Share::ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                      OnResult onResult) {
  std::error_code ec;
  std::string result, target;
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("Share: nothing to share at " + file.string());
    result = "Failed";
  } else if (!WriteFileAtomic(TextFileFor(file), subject + "\n" + text + "\n")) {
    Log::Error("Share: could not write " + TextFileFor(file).string());
    result = "Failed";
  } else {
    result = "Completed";
    target = kTarget;
  }
  if (!onResult) return;
  Runtime::Current().Schedule(0, [onResult = std::move(onResult), result, target] { onResult(result, target); });
}

}  // namespace plat
