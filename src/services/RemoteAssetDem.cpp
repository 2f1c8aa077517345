/*
 * Downloads a labelled asset group and opens it as a scene, showing progress on the way.
 * DownloadToAssetBundle asks for the missing size, downloads if there is any, and both ways meet
 * in AssetBundleLoadScene. FixedUpdate polls the two operation handles, assetbundle and loadScene,
 * for the labels. The parsed content passes to the next scene through the static loaded_scene.
 */
#include "services/RemoteAssetDem.h"

#include <cstdio>

#include "platform/env.h"
#include "platform/log.h"

namespace {
plat::RemoteAssets* Assets() { return plat::Env::Current().remoteAssets.get(); }
}  // namespace

// Replaces the first "{0}" with the whole percentage, cut and not rounded: 0.459 gives 45. A
// missing object or label is skipped.
void RemoteAssetDem::Show(plat::GameObject* label, const std::string& format, float fraction) {
  if (!label || !label->label) return;
  const std::string percent = std::to_string(int(fraction * 100));
  std::string text = format;
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, percent);
  label->label->text = text;
}

// Counts in millions of bytes, so 1,048,576 gives "1.0Mb". The largest int64_t needs fewer than 20
// characters, so the buffer suffices.
std::string RemoteAssetDem::Size_Text(int64_t bytes) {
  const float mb = float(bytes) * 0.000001f;
  char text[32];
  std::snprintf(text, sizeof text, "%.1fMb", mb);
  return text;
}

void RemoteAssetDem::Start() {
  Show(downloadingProgress, "Downloading : {0}%", 0);
  Show(loadingProgress, "Loading : {0}%", 0);
}

void RemoteAssetDem::FixedUpdate() {
  if (assetbundle) Show(downloadingProgress, "Downloading : {0}%", assetbundle->progress);
  if (loadScene) Show(loadingProgress, "Loading progress: {0}%", loadScene->progress);
}

void RemoteAssetDem::CachingClear() {
  if (Assets()) Assets()->ClearCache();
}

void RemoteAssetDem::GetDownloadSize() {
  if (!Assets()) return;
  Assets()->GetDownloadSize(scene, Guard([this](int64_t bytes) {
                              if (downloadSize && downloadSize->label) downloadSize->label->text = Size_Text(bytes);
                            }));
}

void RemoteAssetDem::DownloadToAssetBundle() {
  if (!Assets()) return;
  Assets()->GetDownloadSize(scene, Guard([this](int64_t bytes) {
                              plat::Log::Info("Download Size : " + std::to_string(bytes));
                              // Nothing left to fetch, so the scene is loaded straight from what
                              // is there. Otherwise the cache is cleared before the new download
                              // begins.
                              if (bytes <= 0) {
                                AssetBundleLoadScene();
                                return;
                              }
                              Assets()->ClearCache();
                              assetbundle = Assets()->DownloadDependencies(scene);
                              assetbundle->completed =
                                  Guard([this](const plat::AssetOperation& op) { DownloadAssetBundleComplete(op); });
                            }));
}

void RemoteAssetDem::DownloadAssetBundleComplete(const plat::AssetOperation& op) {
  if (!op.succeeded) {
    plat::Log::Info("Download Failed");
    return;
  }
  plat::Log::Info("Download Completed");
  // Comes after the last use of op, which may belong to the operation released here. FixedUpdate
  // then stops updating the download label.
  assetbundle.reset();
  AssetBundleLoadScene();
}

void RemoteAssetDem::AssetBundleLoadScene() {
  plat::Log::Info("Load Scene");
  const std::string digest = plat::Env::Current().settings.GetString(kDigestSettingPrefix + scene);
  auto content = Assets() ? Assets()->LoadVerified(scene, digest) : std::nullopt;
  auto json = content ? plat::ParseJson(*content) : std::nullopt;
  if (!json || !json->is_object()) {
    // Logged when content was obtained but does not parse to an object, which tells that case from
    // content that could not be loaded.
    if (content) plat::Log::Error("Remote assets: the scene of \"" + scene + "\" is not a JSON object");
    plat::Log::Info("SceneLoad Failed");
    return;
  }
  // Stored before the scene load starts, because the loaded scene is built from it. A failed
  // attempt returns earlier and keeps the previous value.
  loaded_scene = std::move(json);
  loadScene = plat::Runtime::Current().LoadSceneAsync(kLoadedScene);
  if (!loadScene) plat::Log::Info("SceneLoad Failed");
}

void RemoteAssetDem::LoadSceneCompleted() { plat::Log::Info(std::string(kLoadedScene) + " / LoadScene Completed"); }
