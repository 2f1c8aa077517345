/*
 * Looks up a text key in the language table and writes the result to a label, for the component's
 * own object or, through Show_Key, for a label that may lack the component.
 */
#include "core/GetText.h"

#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"

void GetText::Awake() {
  if (!cur_text) cur_text = gameObject();
  // A popup's labels come into being while it shows: they fill themselves.
  if (plat::Runtime::Current().popups().IsAnyVisible()) Get_Text();
  if (isAwake) Get_Text();
}

void GetText::Get_Text() {
  if (!cur_text || !cur_text->label) return;
  std::string text = Json_TextData::Text(text_id);
  // Only the first "{0}" is replaced: with fill "5", "Buy {0}" becomes "Buy 5".
  if (auto at = text.find("{0}"); !fill.empty() && at != std::string::npos) text.replace(at, 3, fill);
  cur_text->label->text = text;
}

void GetText::Show_Key(plat::GameObject* label, const std::string& key) {
  if (!label) return;
  if (auto* text = label->GetComponent<GetText>()) {
    text->text_id = key;
    // Get_Text returns early without a target, so a component whose Awake has not run gets one
    // here.
    if (!text->cur_text) text->cur_text = label;
    text->Get_Text();
  } else if (Json_TextData::instance) {
    plat::SetLabelText(label, Json_TextData::instance->GetTextData(key));
  }
}
