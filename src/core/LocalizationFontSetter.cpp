/*
 * Gives a label the font and size that belong to the player's language option.
 */
#include "core/LocalizationFontSetter.h"

#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Data_Option.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"

namespace {
int Language() {
  if (Json_OptionData::instance && Json_OptionData::instance->OptionData)
    return Json_OptionData::instance->OptionData->Option_Language;
  // Without loaded options, a default-constructed Data_Option supplies the language.
  return Data_Option().Option_Language;
}
}  // namespace

void LocalizationFontSetter::Awake() {
  text = gameObject();
  // Must be read before FontSetup runs, which overwrites the label's size.
  if (text->label) defalut_size = text->label->fontSize;
  if (plat::Runtime::Current().popups().IsAnyVisible()) FontSetup();
  if (isAwake) FontSetup();
}

void LocalizationFontSetter::FontSetup() {
  if (!text || !text->label) return;
  auto* fonts = Json_TextData::instance;
  auto& label = *text->label;
  switch (Language()) {
    case 0:
      // Only the font needs the text table; the size is set without it too.
      if (fonts) label.font = fonts->Location_Font_Kr;
      label.fontSize = FontSize_Kr;
      break;
    case 1:
      if (fonts) label.font = fonts->Location_Font_En;
      label.fontSize = FontSize_EN;
      break;
    // Any other language takes the Kr font at the label's original size.
    default:
      if (fonts) label.font = fonts->Location_Font_Kr;
      label.fontSize = defalut_size;
      break;
  }
}
