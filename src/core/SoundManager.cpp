#include "core/SoundManager.h"

// Sound comes with its own issue; until then the main scene is silent.
void SoundManager::Initialized_Sound() {}
void SoundManager::SFX_Sound(int) {}
void SoundManager::Change_BGM(int) {}
