/*
 * Compares the button's location_id with the stored Option_Language to pick its sprite; with no
 * option data it shows as not selected.
 */
#include "core/UI_Option_Btn_Language.h"

#include "playerdata/Json_OptionData.h"

void UI_Option_Btn_Language::Setup() {
  auto* options = Json_OptionData::instance;
  bool selected = options && options->OptionData && options->OptionData->Option_Language == location_id;
  if (auto* obj = gameObject(); obj->image) obj->image->sprite = btn_sprite[selected ? 0 : 1];
}
