#pragma once
#include "platform/singleton.h"

// Music and sound effects of the main scene.
class SoundManager : public plat::SceneSingleton<SoundManager> {
 public:
  static constexpr int Touch = 0;
  static constexpr int Service_Start = 1;

  void Initialized_Sound();
  void SFX_Sound(int id);
  void Change_BGM(int num);
};
