#pragma once
// Localised labels of the main scene: refreshed after start-up and after a
// language change, and the size rule of the HUD's amounts.
#include <string>

#include "platform/object.h"
#include "platform/singleton.h"

class TextManager : public plat::SceneSingleton<TextManager> {
 public:
  static constexpr const char* kTag = "LocalizationText";
  static constexpr int kValueFontSize = 28;
  static constexpr int kValueMaxLength = 10;

  void Refresh_Text();
  // Every active label tagged kTag, in the order found: its text, then its font.
  static void Refresh_Labels();
  // Short amounts get the HUD's standard size; longer ones keep the size they have.
  static void TextValueSize(plat::UiLabel& label);
  // Length as the phone's strings count it (UTF-16 units).
  static int Utf16_Length(const std::string& utf8);

 protected:
  // Registers (and clears) what the player's tables call back into.
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;
};
