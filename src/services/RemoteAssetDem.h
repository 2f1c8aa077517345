#pragma once
// A sample screen of the remote-asset service: the size left to download for a
// label, its download and loading it as a scene. The content is loaded only
// when its digest matches the one in the settings ("remote_asset_sha256_" and
// the label); anything else is refused.
#include <memory>
#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/object.h"
#include "platform/remote_assets.h"
#include "platform/runtime.h"

class RemoteAssetDem : public plat::Behaviour {
 public:
  static constexpr const char* kDigestSettingPrefix = "remote_asset_sha256_";
  static constexpr const char* kLoadedScene = "Remote_Asset_Scene";
  // The verified scene of the last load, for the loaded scene's builder.
  static inline std::optional<plat::Json> loaded_scene;

  std::string scene;  // the label of the asset group holding the scene
  plat::GameObject* downloadSize = nullptr;
  plat::GameObject* downloadingProgress = nullptr;
  plat::GameObject* loadingProgress = nullptr;
  std::shared_ptr<plat::AssetOperation> assetbundle;
  std::shared_ptr<plat::AsyncOperation> loadScene;

  void Start() override;
  void FixedUpdate() override;
  void CachingClear();
  void GetDownloadSize();
  void DownloadToAssetBundle();
  void AssetBundleLoadScene();
  // "1.2Mb" for 1,234,567 bytes.
  static std::string Size_Text(int64_t bytes);
  // Told by the loaded scene once it stands (this screen went with the scene it was on).
  static void LoadSceneCompleted();

 private:
  void DownloadAssetBundleComplete(const plat::AssetOperation& op);
  static void Show(plat::GameObject* label, const std::string& format, float fraction);
};
