#pragma once
// The loading scene: asks the table loader for the player's data, then loads
// the main scene while the progress bar fills.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/runtime.h"
#include "platform/singleton.h"

class LoadingScene : public plat::SceneSingleton<LoadingScene> {
 public:
  plat::GameObject* loading_char = nullptr;
  std::vector<std::string> loading_anim;
  std::shared_ptr<plat::AsyncOperation> async;
  plat::GameObject* progressbar = nullptr;

  void Start() override;
  void Start_LoadScene();
  void Check_GameVersion();

  // The bar's fill for a load progress: full once the scene is ready (0.9).
  static float Progress_Fill(float progress);

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  plat::Co SceneLoad();
  void Load_PlayerData();
};
