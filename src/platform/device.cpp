/*
 * Settles which identifier this installation uses, and supplies the game's clock, log redaction
 * and locale mapping. InitIdentifier gathers copies from the file and the backup, picks one or
 * draws a new one, then writes the choice back wherever it differs. A seed counts only if
 * SeedIdentifier ran before it. Now adds the loop's time and the clock offset to a start time that
 * is fixed on first use.
 */
#include "platform/device.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {
namespace {
// Joins four 32-bit words of eight hex digits each, zero-padded, into 32 digits. The seeded
// generator starts afresh on each call, so one seed gives the same identifier every time.
std::string NewIdentifier(const std::optional<uint64_t>& seed) {
  std::random_device rd;
  std::mt19937_64 seeded(seed.value_or(0));
  std::string hex;
  for (int i = 0; i < 4; ++i) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", seed ? unsigned(seeded() >> 32) : unsigned(rd()));
    hex += buf;
  }
  return hex;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

bool IsIdentifierForm(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

// Only trailing white space is dropped, which lets the file's final newline through; a leading
// space makes the length wrong and the text is refused.
std::optional<std::string> NormalisedIdentifier(const std::string& text) {
  std::string id = Trimmed(text);
  if (!IsIdentifierForm(id)) return std::nullopt;
  for (char& c : id) c = char(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

void Device::InitIdentifier(const std::filesystem::path& dataDir, const IdentifierBackup& backup) {
  if (dataDir.empty()) {
    // In-memory identifiers return here, before the backup is read or written.
    deviceId_ = NewIdentifier(identifierSeed_);
    return;
  }
  const auto file = dataDir / "device_id";
  const std::optional<std::string> text = ReadFile(file);
  std::error_code ec;
  // A file that exists but can't be read counts as present, so it is logged as damaged rather than
  // missing.
  const bool present = text || std::filesystem::exists(file, ec);
  const std::optional<std::string> fromFile = text ? NormalisedIdentifier(*text) : std::nullopt;
  // As written, when only its case differs: an account made before the case rule holds it.
  std::optional<std::string> asWritten;
  if (fromFile && Trimmed(*text) != *fromFile) asWritten = Trimmed(*text);
  std::optional<std::string> spare;
  if (backup.read)
    if (auto kept = backup.read()) spare = NormalisedIdentifier(*kept);

  // The first copy that names a known account; else the first sound one.
  std::vector<std::string> candidates;
  // The order sets the priority, and repeats are dropped so that known is asked once for each
  // distinct text.
  for (const auto& c : {fromFile, spare, asWritten})
    if (c && std::find(candidates.begin(), candidates.end(), *c) == candidates.end()) candidates.push_back(*c);
  std::optional<std::string> chosen;
  if (backup.known)
    for (const auto& c : candidates)
      if (backup.known(c)) {
        chosen = c;
        break;
      }
  // The as-written form can't be picked here: it exists only alongside fromFile, which stands
  // ahead of it. It wins only when known accepts it.
  if (!chosen && !candidates.empty()) chosen = candidates.front();

  if (!chosen) {
    if (present)
      Log::Error("device identifier file " + file.string() +
                 " is damaged and no copy is kept; a new guest identity is made");
    deviceId_ = NewIdentifier(identifierSeed_);
  } else {
    deviceId_ = *chosen;
    // An empty spare never equals a string, so these branches need a backup copy that was actually
    // read.
    if (deviceId_ == spare && !fromFile)
      Log::Error("device identifier file " + file.string() + (present ? " is damaged" : " is missing") +
                 "; repaired from the copy kept by the back-end");
    else if (deviceId_ == spare && spare != fromFile)
      Log::Error("device identifier file " + file.string() +
                 " names no known account; the back-end's copy does and is used");
    else if (asWritten && deviceId_ == *fromFile)
      Log::Error("device identifier file " + file.string() +
                 " was not in lower case; read and rewritten in lower case");
  }
  // Must come before the write below, which replaces the damaged content. A failed copy is ignored
  // and doesn't stop the repair.
  if (present && !fromFile) {
    // What is left of a damaged file stays beside it, for a person to look at.
    auto aside = file;
    aside += ".damaged";
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, ec);
  }
  // The newline is part of the comparison, so a file holding the right digits without it is also
  // rewritten.
  if (!text || *text != deviceId_ + "\n") {
    if (WriteFileAtomic(file, deviceId_ + "\n", 0600)) {
      // The mode given at creation is narrowed by the umask; this sets owner read and write
      // exactly.
      std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::replace, ec);
    } else {
      Log::Error("device identifier could not be kept in " + file.string());
    }
  }
  if (backup.write && spare != deviceId_) backup.write(deviceId_);
}

DateTime Device::Now() const {
  // Zero stands for unset, so the wall clock is read once and later calls build on the same start.
  if (!bootTime_.IsSet())
    bootTime_ = DateTime::FromUnix(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  double loop = Runtime::HasCurrent() ? Runtime::Current().unscaledTime() : 0.0;
  // Rounded, not truncated: the loop's sum of steps can land a hair under a whole second.
  return DateTime::FromUnix(bootTime_.seconds + std::llround(loop + clockOffset_));
}

std::string Redact(const std::string& secret) {
  if (secret.size() <= 4) return "****";
  return secret.substr(0, 4) + "…";
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
  auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
  if (starts("ko")) return SystemLanguage::Korean;
  if (starts("ja")) return SystemLanguage::Japanese;
  if (starts("zh_TW") || starts("zh_HK") || starts("zh-Hant")) return SystemLanguage::ChineseTraditional;
  if (starts("zh_CN") || starts("zh_SG") || starts("zh-Hans")) return SystemLanguage::ChineseSimplified;
  // Must follow the longer zh prefixes, which it would otherwise swallow.
  if (starts("zh")) return SystemLanguage::Chinese;
  if (starts("fr")) return SystemLanguage::French;
  if (starts("en") || starts("C") || starts("POSIX")) return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

}  // namespace plat
