/*
 * Builds a fixed set of effect sources from the prefab's volume and clip at awake, then plays a
 * click on the first idle one, so up to five clicks can overlap; a null prefab or panel leaves no
 * sources.
 */
#include "core/TitleSoundManager.h"

#include <string>

void TitleSoundManager::OnSingletonAwake() {
  if (!Prefab_SFX || !Panel_SFX) return;
  for (int i = 0; i < kEffectSources; ++i) {
    auto* source = Panel_SFX->AddChild("SFX_" + std::to_string(i))->AddComponent<plat::AudioSource>();
    source->volume = Prefab_SFX->volume;
    source->clip = Prefab_SFX->clip;
    Effects.push_back(source);
  }
}

void TitleSoundManager::Initialized_Sound() {
  if (BGM) BGM->Play();
}

plat::AudioSource* TitleSoundManager::Get_SFX_Soruces() {
  for (auto* source : Effects)
    if (!source->isPlaying()) return source;
  return nullptr;
}

void TitleSoundManager::SFX_Sound() {
  if (auto* source = Get_SFX_Soruces()) {
    source->clip = clip;
    source->Play();
  }
}
