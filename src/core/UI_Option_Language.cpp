/*
 * Refreshes each language button's sprite when the options popup opens the chooser, and on a
 * choice passes the id to the text table, then hides both the chooser and the options popup. Null
 * buttons are skipped.
 */
#include "core/UI_Option_Language.h"

#include "core/SoundManager.h"
#include "core/UI_Option.h"
#include "core/UI_Option_Btn_Language.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"

void UI_Option_Language::Init_Language() {
  for (plat::GameObject* button : Btn_Languages)
    if (auto* b = button ? button->GetComponent<UI_Option_Btn_Language>() : nullptr) b->Setup();
}

void UI_Option_Language::Translation_Language(int id) {
  SoundManager::Play(SoundManager::Touch);
  if (Json_TextData::instance) Json_TextData::instance->Trans_Location(id);
  auto& popups = plat::Runtime::Current().popups();
  popups.Hide(kPopup);
  popups.Hide(UI_Option::kPopup);
}
