#pragma once
// The cloud puffs shown where something appears or goes, made once when the
// main scene starts. A cloud hides itself when its animation has played.
#include <functional>
#include <vector>

#include "platform/singleton.h"

class Pooling_PublicEffect : public plat::SceneSingleton<Pooling_PublicEffect> {
 public:
  static constexpr int kCloudCount = 30;

  std::function<void(plat::GameObject&)> Effect_Cloud;
  plat::GameObject* Panel_Effect_Cloud = nullptr;
  std::vector<plat::GameObject*> List_Effect_Cloud;

  void Start() override;
  // The first cloud not showing, or none when all are in use.
  plat::GameObject* GetPooled_Effect_Cloud();
};
