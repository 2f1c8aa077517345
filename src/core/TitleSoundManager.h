#pragma once
#include <vector>

#include "platform/audio.h"
#include "platform/singleton.h"

// The title's music and the click of its buttons.
class TitleSoundManager : public plat::SceneSingleton<TitleSoundManager> {
 public:
  static constexpr int kEffectSources = 5;

  plat::AudioSource* BGM = nullptr;
  plat::AudioSource* Prefab_SFX = nullptr;
  plat::GameObject* Panel_SFX = nullptr;
  std::vector<plat::AudioSource*> Effects;
  plat::AudioClip clip;

  void Initialized_Sound();
  // Silent when every effect source is busy.
  void SFX_Sound();
  plat::AudioSource* Get_SFX_Soruces();

 protected:
  void OnSingletonAwake() override;
};
