#pragma once
// Device and app facilities the game asks about.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/datetime.h"

namespace plat {

enum class SystemLanguage {
  Korean,
  English,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  Chinese,
  French,
  Unknown
};

// A second copy of the installation's identifier, kept apart from its file (the
// back-end's metadata), so a damaged or lost file is repaired, not replaced.
struct IdentifierBackup {
  std::function<std::optional<std::string>()> read;
  std::function<void(const std::string&)> write;
  // Whether an account is linked to an identifier: decides between two copies that disagree.
  std::function<bool(const std::string&)> known;
};

class Device {
 public:
  // The installation's own identifier: random, 128 bits as 32 lower-case hex
  // digits, made once and kept in the data folder's device_id (and in the
  // backup). An empty folder keeps it in memory.
  void InitIdentifier(const std::filesystem::path& dataDir, const IdentifierBackup& backup = {});
  const std::string& deviceUniqueIdentifier() const { return deviceId_; }
  void SetIdentifierForTest(const std::string& id) { deviceId_ = id; }
  // A repeatable run: a new identifier is drawn from the seed, not the system's entropy.
  void SeedIdentifier(uint64_t seed) { identifierSeed_ = seed; }

  bool internetReachable = true;
  std::string appVersion = "1.0.0";
  std::string platform = "Desktop";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::filesystem::path persistentDataPath;
  std::filesystem::path temporaryCachePath;
  int screenWidth = 720, screenHeight = 1280;
  std::string openedUrl;  // the last URL the game asked to open

  // The device's clock: where the run began (the wall clock unless set), moved
  // on by the loop's time, so that virtual runs and time away stay consistent.
  DateTime Now() const;
  void AdvanceClock(double seconds) { clockOffset_ += seconds; }
  void SetBootTime(DateTime t) { bootTime_ = t; }

 private:
  std::string deviceId_;
  std::optional<uint64_t> identifierSeed_;
  mutable DateTime bootTime_ = DateTime::FromUnix(0);
  double clockOffset_ = 0;
};

// The identifier in its one form (lower case), or none when the text is not one.
std::optional<std::string> NormalisedIdentifier(const std::string& text);

// A short, safe form of a secret for log lines.
std::string Redact(const std::string& secret);

SystemLanguage SystemLanguageFromLocale(const std::string& locale);

}  // namespace plat
