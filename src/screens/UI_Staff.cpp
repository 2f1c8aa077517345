#include "screens/UI_Staff.h"

#include "core/SoundManager.h"

void UI_Staff::Select_Menu(int id) {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(SoundManager::Touch);
  Cur_Menu = id >= kBusinessStaff && id <= kHairStaff ? id : -1;
}
