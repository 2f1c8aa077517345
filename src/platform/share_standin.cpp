/*
 * Copies a shared file and its text into an outbox folder under a new number, then reports the
 * outcome through a zero-delay timer. Open chooses the folder, reads the picture, scans the folder
 * for the number and writes the pair. The result starts as "Failed" and becomes "Completed" once
 * both writes have succeeded.
 */
#include "platform/share_standin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {
namespace {
constexpr const char* kPrefix = "share-";

// Pads to four digits, so 7 gives "share-0007.png"; from 10000 on the name just grows, well within
// the buffer.
std::string Numbered(int number, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d%s", kPrefix, number, extension);
  return name;
}
}  // namespace

std::filesystem::path ShareStandin::OutboxFor(const std::filesystem::path& file) const {
  return outbox_.empty() ? file.parent_path() / kTarget : outbox_;
}

std::filesystem::path ShareStandin::PictureOf(const std::filesystem::path& outbox, int number) {
  return outbox / Numbered(number, ".png");
}

std::filesystem::path ShareStandin::TextOf(const std::filesystem::path& outbox, int number) {
  return outbox / Numbered(number, ".txt");
}

// Goes one past the highest number, not into gaps: with 1 and 3 present the next is 4. A picture
// without its text counts too, and a folder that does not exist yet gives 1.
int ShareStandin::NextNumber(const std::filesystem::path& outbox) {
  int highest = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(outbox, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string stem = it->path().stem().string();
    if (stem.rfind(kPrefix, 0) != 0) continue;
    highest = std::max(highest, std::atoi(stem.c_str() + std::char_traits<char>::length(kPrefix)));
  }
  return highest + 1;
}

void ShareStandin::Open(const ShareContent& content, OnResult onResult) {
  std::string result = "Failed", target;
  const std::filesystem::path outbox = OutboxFor(content.file);
  std::error_code ec;
  const auto picture = std::filesystem::is_regular_file(content.file, ec) ? ReadFile(content.file) : std::nullopt;
  if (!picture) {
    Log::Error("Share: nothing to share at " + content.file.string());
  } else {
    const int number = NextNumber(outbox);
    // The text goes last: a pair whose text is there is whole.
    if (WriteFileAtomic(PictureOf(outbox, number), *picture) &&
        WriteFileAtomic(TextOf(outbox, number), content.subject + "\n" + content.text + "\n")) {
      result = "Completed";
      target = kTarget;
    } else {
      Log::Error("Share: could not write to the outbox " + outbox.string());
    }
  }
  // The files are written even when nobody asked for the outcome.
  if (!onResult) return;
  Runtime::Current().Schedule(0, [onResult = std::move(onResult), result, target] { onResult(result, target); });
}

}  // namespace plat
