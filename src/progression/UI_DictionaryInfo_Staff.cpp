/*
 * Fills the three staff cards, each from its own table's record, through the one Show they share.
 * A Show_Info leaves the card untouched when staff_data is null; otherwise it picks the picture
 * list and the hired test and passes name and description as text keys. The pictures come from the
 * dictionary's lists, not from the card.
 */
#include "progression/UI_DictionaryInfo_Staff.h"

#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryData.h"
#include "progression/book_ui.h"
#include "services/ShareManager.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Staff_Business.h"

void UI_DictionaryInfo_Staff::Share() { ShareManager::Share(ShareManager::kStaffText); }

void UI_DictionaryInfo_Staff::Show(const std::vector<std::string>& pictures, bool hired, const std::string& name_key,
                                   const std::string& content_key) {
  // staff_num must be set before this, as it selects the picture. The picture is set even when not
  // hired; Reveal is then told which way to draw it.
  plat::SetSprite(Staff_Image, book_ui::Sprite_At(pictures, staff_num));
  book_ui::Reveal(Staff_Image, hired);
  book_ui::Set_Text(Staff_Name, hired ? book_ui::Text(name_key) : UI_DictionaryData::kUnknown);
  book_ui::Set_Text(Staff_Content, hired ? book_ui::Text(content_key) : UI_DictionaryData::kUnknown);
}

void UI_DictionaryInfo_Staff_Business::Show_Info() {
  if (!staff_data) return;
  const auto& r = *staff_data;
  // Business roles compare with kHired, while the other two tables use 1.
  Show(UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Business),
       int(r.Staff_Business_get) == Json_Staff_Business::kHired, r.Staff_Business_name, r.Staff_Business_content);
}

void UI_DictionaryInfo_Staff_Massage::Show_Info() {
  if (!staff_data) return;
  const auto& r = *staff_data;
  Show(UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Massage), int(r.Dictionary_Staff_Massage_Get) == 1,
       r.Dictionary_Staff_Massage_Name, r.Dictionary_Staff_Massage_Content);
}

void UI_DictionaryInfo_Staff_Hair::Show_Info() {
  if (!staff_data) return;
  const auto& r = *staff_data;
  Show(UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Hair), int(r.Dictionary_Staff_Hair_Get) == 1,
       r.Dictionary_Staff_Hair_Name, r.Dictionary_Staff_Hair_Content);
}
