/*
 * Plays one music track and short overlapping effects. The music switch is read in
 * Initialized_Sound, while the effects switch is read again for each effect, so a change to it
 * counts from the next one. In both options a nonzero value means off.
 */
#include "core/SoundManager.h"

#include "platform/log.h"
#include "playerdata/Data_Option.h"
#include "playerdata/Json_OptionData.h"

namespace {
// Without an options record (a scene started on its own) both switches count as on.
Data_Option Options() {
  if (Json_OptionData::instance && Json_OptionData::instance->OptionData) return *Json_OptionData::instance->OptionData;
  return Data_Option(0, 0, 0);
}
}  // namespace

void SoundManager::OnSingletonAwake() {
  // Effects then stays empty, so Get_SFX_Soruces finds nothing and SFX_Sound plays nothing.
  if (!Prefab_SFX || !Panel_SFX) {
    plat::Log::Error("Sound manager without an effect template or panel; effects stay silent");
    return;
  }
  for (int i = 0; i < kEffectSources; ++i) {
    auto* source = Panel_SFX->AddChild("SFX_" + std::to_string(i))->AddComponent<plat::AudioSource>();
    source->volume = Prefab_SFX->volume;
    source->pitch = Prefab_SFX->pitch;
    source->clip = Prefab_SFX->clip;
    Effects.push_back(source);
  }
}

void SoundManager::Initialized_Sound() {
  // Switched off means muted, not stopped: Change_BGM still starts the track, at volume 0.
  if (BGM) BGM->volume = Options().Option_BGM != 0 ? 0.0f : 1.0f;
  current_BGM.reset();
  Change_BGM(Main);
}

void SoundManager::Change_BGM(int num) {
  if (num < 0 || num >= int(List_BGM.size())) {
    plat::Log::Error("No music track " + std::to_string(num) + "; the music stays as it is");
    return;
  }
  // The chosen clip is recorded even when there is no music source to play it.
  current_BGM = List_BGM[size_t(num)].clip;
  if (!BGM) return;
  BGM->clip = *current_BGM;
  BGM->Play();
}

void SoundManager::BGM_SpeedSet(float value) {
  if (BGM) BGM->pitch = value;
}

// Takes the first idle source, so a new effect does not cut off one that is still playing.
plat::AudioSource* SoundManager::Get_SFX_Soruces() {
  for (auto* source : Effects)
    if (!source->isPlaying()) return source;
  return nullptr;
}

void SoundManager::SFX_Sound(int id) {
  if (Options().Option_SFX != 0) return;
  if (id < 0 || id >= int(List_SFX.size())) {
    plat::Log::Error("No sound effect " + std::to_string(id));
    return;
  }
  if (auto* source = Get_SFX_Soruces()) source->PlayOneShot(List_SFX[size_t(id)].clip);
}
