/*
 * Redraws the localised labels when the language changes, and sizes and measures label text.
 * Refresh_Labels is static and needs no manager instance, which lets the title scene use it as
 * well.
 */
#include "core/TextManager.h"

#include "core/GetText.h"
#include "core/LocalizationFontSetter.h"
#include "platform/runtime.h"
#include "playerdata/PlayerDataHooks.h"

void TextManager::OnSingletonAwake() {
  PlayerDataHooks::Get().languageChanged = [this] { Refresh_Text(); };
}

// The hook holds this object's pointer, so it must be cleared before the object goes, or a later
// language change would call into a destroyed manager.
void TextManager::OnSingletonDestroy() { PlayerDataHooks::Get().languageChanged = nullptr; }

void TextManager::Refresh_Text() { Refresh_Labels(); }

void TextManager::Refresh_Labels() {
  for (plat::GameObject* obj : plat::Runtime::Current().AllActiveObjects()) {
    if (obj->tag != kTag) continue;
    if (auto* text = obj->GetComponent<GetText>()) text->Get_Text();
    if (auto* font = obj->GetComponent<LocalizationFontSetter>()) font->FontSetup();
  }
}

void TextManager::TextValueSize(plat::UiLabel& label) {
  if (Utf16_Length(label.text) <= kValueMaxLength) label.fontSize = kValueFontSize;
}

int TextManager::Utf16_Length(const std::string& utf8) {
  int units = 0;
  // Read as unsigned so that bytes from 0x80 up compare correctly. "5€" is four bytes but counts
  // as 2 units.
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before
    units += c >= 0xF0 ? 2 : 1;        // four-byte characters need a surrogate pair
  }
  return units;
}
