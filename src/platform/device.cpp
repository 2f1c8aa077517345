#include "platform/device.h"

#include <cstdio>
#include <fstream>
#include <random>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include <chrono>
#include <cmath>

namespace plat {
namespace {
std::string NewIdentifier() {
  std::random_device rd;
  std::string hex;
  for (int i = 0; i < 4; ++i) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", rd());
    hex += buf;
  }
  return hex;
}
bool LooksValid(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

void Device::InitIdentifier(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) {
    deviceId_ = NewIdentifier();
    return;
  }
  auto file = dataDir / "device_id";
  if (auto text = ReadFile(file)) {
    std::string id = *text;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    if (LooksValid(id)) {
      deviceId_ = id;
      return;
    }
    Log::Error("device identifier file is damaged; a new guest identity is made");
  }
  deviceId_ = NewIdentifier();
  WriteFileAtomic(file, deviceId_ + "\n");
  std::error_code ec;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
}

DateTime Device::Now() const {
  if (!bootTime_.IsSet())
    bootTime_ = DateTime::FromUnix(std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count());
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
  if (starts("zh")) return SystemLanguage::Chinese;
  if (starts("fr")) return SystemLanguage::French;
  if (starts("en") || starts("C") || starts("POSIX")) return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

}  // namespace plat
