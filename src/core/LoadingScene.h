#pragma once
#include "platform/singleton.h"

// The loading scene's controller: shows progress and loads the main scene.
class LoadingScene : public plat::SceneSingleton<LoadingScene> {
 public:
  void Start_LoadScene();
};
