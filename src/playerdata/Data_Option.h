#pragma once
// The device's own options: music, sound effects and the language of texts.
#include "platform/device.h"

class Data_Option {
 public:
  int Option_BGM = 0;   // 0 on, anything else off
  int Option_SFX = 0;   // 0 on, anything else off
  int Option_Language;  // 0 Korean, 1 English, 2 Japanese, 3 and 4 Chinese

  // The language follows the device's system language.
  Data_Option();
  Data_Option(int bgm, int sfx, int language);

  static int LanguageFor(plat::SystemLanguage language);
};
