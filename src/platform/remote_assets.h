#pragma once
// Remote assets by label: how much is left to download, downloading a label's
// content into the cache, and reading it back, only when its SHA-256 digest is
// the expected one: downloaded content is never used unchecked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plat {

struct AssetOperation {
  float progress = 0;
  bool isDone = false;
  bool succeeded = false;
  std::function<void(const AssetOperation&)> completed;
};

class RemoteAssets {
 public:
  virtual ~RemoteAssets() = default;
  // Bytes still to download for the label (0 when the cache holds it); -1 when the label is unknown.
  virtual void GetDownloadSize(const std::string& label, std::function<void(int64_t bytes)> done) = 0;
  virtual std::shared_ptr<AssetOperation> DownloadDependencies(const std::string& label) = 0;
  // The cached content when its digest (lower-case hex) matches; nothing, and a log line, otherwise.
  virtual std::optional<std::string> LoadVerified(const std::string& label, const std::string& sha256) = 0;
  virtual void ClearCache() = 0;
};

}  // namespace plat
