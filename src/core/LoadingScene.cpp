/*
 * Asks for the player's data and, once the loaded hook fires, loads the scene named in the prefs
 * under "Main". The hook is registered as the singleton wakes, so that it is in place when Start
 * requests the data. Start_LoadScene then runs SceneLoad as a coroutine, which updates the
 * progress bar frame by frame.
 */
#include "core/LoadingScene.h"

#include <algorithm>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "playerdata/JsonManager.h"
#include "playerdata/PlayerDataHooks.h"

namespace {
constexpr double kBeforeLoadSeconds = 0.2;
constexpr float kReadyProgress = 0.9f;
}  // namespace

void LoadingScene::OnSingletonAwake() {
  plat::Env::Current().prefs->SetString("Main", "Main");
  PlayerDataHooks::Get().playerDataLoaded = [this] { Start_LoadScene(); };
}

// The hook's lambda holds a bare this pointer, so it must not outlive the object.
void LoadingScene::OnSingletonDestroy() { PlayerDataHooks::Get().playerDataLoaded = nullptr; }

void LoadingScene::Start() {
  Load_PlayerData();
  if (loading_char && !loading_anim.empty())
    loading_char->animController = loading_anim[plat::Random::Range(0, int(loading_anim.size()))];
}

void LoadingScene::Start_LoadScene() { StartCoroutine(SceneLoad(), "SceneLoad"); }

// A progress of 0.45 gives half a bar; 0.9 and above give a full one, as the clamp cuts off the
// excess.
float LoadingScene::Progress_Fill(float progress) { return std::clamp(progress / kReadyProgress, 0.0f, 1.0f); }

plat::Co LoadingScene::SceneLoad() {
  co_await plat::Wait(kBeforeLoadSeconds);
  async = plat::Runtime::Current().LoadSceneAsync(plat::Env::Current().prefs->GetString("Main"));
  // Yields once per frame until the load is done; without a bar the load goes on just the same.
  while (!async->isDone) {
    if (progressbar && progressbar->image) progressbar->image->SetFill(Progress_Fill(async->progress));
    co_await plat::NextFrame();
  }
}

void LoadingScene::Check_GameVersion() {
  auto& env = plat::Env::Current();
  env.backend->GetTitleData({}, Guard([this](const std::map<std::string, std::string>& data) {
                              auto it = data.find("VELMOR_VERSION");
                              if (it == data.end()) {
                                plat::Log::Info("Don't Check Game Version");
                                return;
                              }
                              // An exact string comparison: any difference, even a newer app,
                              // leads to the update popup instead of the data load.
                              if (it->second == plat::Env::Current().device.appVersion) {
                                Load_PlayerData();
                                return;
                              }
                              plat::Log::Info("Need Updates");
                              plat::Runtime::Current().popups().Show("UI-Popup_Update");
                            }),
                            Guard([](const plat::BackendError& e) { plat::Log::Error(e.GenerateErrorReport()); }));
}

void LoadingScene::Load_PlayerData() {
  if (JsonManager::instance)
    JsonManager::instance->Load_PlayerData();
  else
    plat::Log::Error("No table loader; the player's data cannot be loaded");
}
