/*
 * Keeps the raw bytes of a saved value as a JSON-named file in the data folder, named from the key
 * and the device time. The result is always a message tail starting with "; ", whether a copy was
 * written, found or not possible.
 */
#include "tables/UnreadableCopy.h"

#include <filesystem>

#include "platform/env.h"
#include "platform/files.h"

namespace unreadable {
namespace {

// Keys are the game's own, but a file name takes only plain letters whatever it is given.
std::string FileSafe(const std::string& text) {
  // Works byte by byte: "a/b" becomes "a-b", and a two-byte UTF-8 letter becomes two dashes.
  std::string out;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    out += plain ? c : '-';
  }
  return out.empty() ? "record" : out;
}

// "2026-01-05 09:00:00" -> "20260105-090000"
std::string Stamp(const std::string& dateTime) {
  std::string out;
  for (char c : dateTime) {
    if (c >= '0' && c <= '9')
      out += c;
    else if (c == ' ')
      out += '-';
  }
  return out;
}

}  // namespace

std::string KeepCopy(const std::string& key, const std::string& bytes) {
  const auto& env = plat::Env::Current();
  if (env.dataDir.empty()) return "; no copy is kept (the game has no data folder)";
  const std::string stem = "unreadable-" + FileSafe(key) + "-";
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(env.dataDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(stem, 0) != 0 || entry.path().extension() != ".json") continue;
    // Compares whole contents, so meeting the same bytes again does not add another file.
    if (plat::ReadFile(entry.path()) == bytes) return "; an earlier copy is kept at " + entry.path().string();
  }
  std::filesystem::path file = env.dataDir / (stem + Stamp(env.device.Now().ToString()) + ".json");
  // Avoids overwriting a different copy from the same second: if 20260105-090000 is taken, the
  // next name ends in 20260105-090000-2.
  for (int n = 2; std::filesystem::exists(file, ec); ++n)
    file = env.dataDir / (stem + Stamp(env.device.Now().ToString()) + "-" + std::to_string(n) + ".json");
  if (!plat::WriteFileAtomic(file, bytes, 0600)) return "; it could not be copied aside to " + file.string();
  return "; a copy of its " + std::to_string(bytes.size()) + " bytes is kept at " + file.string();
}

}  // namespace unreadable
