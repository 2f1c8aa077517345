#pragma once
// Remote assets stood in by a local folder: label "X" is the file "X.json" of
// the source folder; a download copies it into the cache folder, a few steps
// later, as a real transfer would arrive.
#include <filesystem>

#include "platform/remote_assets.h"

namespace plat {

class RemoteAssetsStandin : public RemoteAssets {
 public:
  RemoteAssetsStandin(std::filesystem::path source, std::filesystem::path cache)
      : source_(std::move(source)), cache_(std::move(cache)) {}
  void GetDownloadSize(const std::string& label, std::function<void(int64_t bytes)> done) override;
  std::shared_ptr<AssetOperation> DownloadDependencies(const std::string& label) override;
  std::optional<std::string> LoadVerified(const std::string& label, const std::string& sha256) override;
  void ClearCache() override;

  std::filesystem::path CachedFile(const std::string& label) const;

 private:
  std::filesystem::path SourceFile(const std::string& label) const;
  static bool SafeLabel(const std::string& label);
  std::filesystem::path source_, cache_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
