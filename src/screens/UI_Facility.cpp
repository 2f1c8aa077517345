#include "screens/UI_Facility.h"

#include "core/SoundManager.h"

void UI_Facility::Select_Menu(int id) {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(SoundManager::Touch);
  Cur_Menu = id >= kMassageObjects && id <= kRestObjects ? id : -1;
}
