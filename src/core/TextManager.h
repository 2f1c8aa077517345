#pragma once
#include "platform/object.h"
#include "platform/singleton.h"

// Localised labels of the main scene.
class TextManager : public plat::SceneSingleton<TextManager> {
 public:
  void Refresh_Text();
  // Short amounts get the HUD's standard size; longer ones keep the size they have.
  static void TextValueSize(plat::UiLabel& label);
};
