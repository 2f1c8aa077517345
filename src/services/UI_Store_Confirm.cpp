/*
 * Fills the confirmation popup after a purchase, showing either the pack's name or an icon with
 * the amount, and hides it again on Close.
 */
#include "services/UI_Store_Confirm.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "services/Store_Labels.h"
#include "services/UI_Store.h"

void UI_Store_Confirm::Buy_Complete(int type, int value) {
  const bool package = type < 0;
  if (Package_Text) Package_Text->SetActive(package);
  if (Value_Text) Value_Text->SetActive(!package);
  if (Value_Icon) Value_Icon->SetActive(!package);
  if (package) {
    store_labels::Set(Package_Text, Json_TextData::Text("Shop_Package_Name"));
    return;
  }
  // A negative type has returned above, so only the upper bound needs a check. A type past the
  // last sprite keeps the icon's earlier picture, but the amount is still written.
  if (Value_Icon && type < int(Value_Icon_Sprite.size())) {
    if (!Value_Icon->image) Value_Icon->image.emplace();
    Value_Icon->image->sprite = Value_Icon_Sprite[size_t(type)];
  }
  store_labels::Set(Value_Text, "+ " + std::to_string(value));
}

void UI_Store_Confirm::Close() {
  SoundManager::Play(SoundManager::Touch);
  plat::Runtime::Current().popups().Hide(UI_Store::kConfirmPopup);
}
