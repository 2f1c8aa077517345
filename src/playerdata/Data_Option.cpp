/*
 * Sets up the device's options; the default constructor takes the language from the current Env,
 * which must exist by then, and a system language not listed becomes 1, English.
 */
#include "playerdata/Data_Option.h"

#include "platform/env.h"

Data_Option::Data_Option() : Option_Language(LanguageFor(plat::Env::Current().device.systemLanguage)) {}

Data_Option::Data_Option(int bgm, int sfx, int language)
    : Option_BGM(bgm), Option_SFX(sfx), Option_Language(language) {}

int Data_Option::LanguageFor(plat::SystemLanguage language) {
  switch (language) {
    case plat::SystemLanguage::Korean: return 0;
    case plat::SystemLanguage::Japanese: return 2;
    case plat::SystemLanguage::ChineseSimplified: return 3;
    case plat::SystemLanguage::ChineseTraditional: return 4;
    default: return 1;
  }
}
