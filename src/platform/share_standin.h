#pragma once
// The share sheet stood in by an outbox folder a person can look into: every
// share becomes its own numbered pair, "share-0001.png" (a copy of the shared
// file, taken at the call) and "share-0001.txt" (the subject, then the text),
// so that a later share never changes an earlier one. The app chosen is
// always "outbox".
#include <filesystem>

#include "platform/share.h"

namespace plat {

class ShareStandin : public ShareSheet {
 public:
  static constexpr const char* kTarget = "outbox";
  // An empty folder puts the outbox beside each shared file ("outbox" there).
  explicit ShareStandin(std::filesystem::path outbox = {}) : outbox_(std::move(outbox)) {}

  void Open(const ShareContent& content, OnResult onResult) override;

  std::filesystem::path OutboxFor(const std::filesystem::path& file) const;
  // The pair a share of that number lands in.
  static std::filesystem::path PictureOf(const std::filesystem::path& outbox, int number);
  static std::filesystem::path TextOf(const std::filesystem::path& outbox, int number);

 private:
  static int NextNumber(const std::filesystem::path& outbox);
  std::filesystem::path outbox_;
};

}  // namespace plat
