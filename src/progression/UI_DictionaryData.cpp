/*
 * Fills the dictionary's cells from their records and opens the matching info card. Each
 * Refresh_Data chooses a picture and a met-or-hired test and passes them on to Show_Entry, which
 * also records that a revealed entry has been seen. Each opener goes through Open_Card and hands
 * the cell's shared record to the card's component, so cell and card read the same row. The
 * pictures are borrowed from the open dictionary's lists.
 */
#include "progression/UI_DictionaryData.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Guest.h"
#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "progression/UI_DictionaryInfo_Staff.h"
#include "progression/book_ui.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Staff_Business.h"

// notice is a reference into the record itself, so setting it changes the shared row and save then
// writes that row's table. An unrevealed entry returns before this, which keeps its notice at 0
// until it is first shown revealed.
void UI_DictionaryData::Show_Entry(const std::string& picture, bool revealed, MaskedInt& notice,
                                   const std::function<void()>& save, const std::string& name_key) {
  plat::SetSprite(dictionary_icon, picture);
  book_ui::Reveal(dictionary_icon, revealed);
  if (!revealed) {
    book_ui::Set_Text(dictionary_name, kUnknown);
    return;
  }
  // Only the showing that turns 0 into 1 switches the mark on. A later refresh finds 1 and leaves
  // the mark object as it is.
  if (int(notice) == 0) {
    notice = 1;
    save();
    room::Show(dictionary_notice, true);
  }
  book_ui::Set_Text(dictionary_name, book_ui::Text(name_key));
}

// fill is called before this returns, so callers may capture this or a row by reference in it.
// When the popup can't be had, nothing is filled and the new mark stays.
void UI_DictionaryData::Open_Card(const char* popup, const std::function<void(plat::GameObject& card)>& fill) {
  room::Sound(SoundManager::Touch);
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* card = popups.Get(popup);
  if (!card) return;
  popups.Show(card);
  fill(*card);
  room::Show(dictionary_notice, false);
}

void UI_DictionaryData_Guest::Refresh_Data() {
  if (!data_guest) return;
  const Data_Guest& g = *data_guest;
  Show_Entry(
      UI_Dictionary::Guest_Picture(g, UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Guest),
                                   UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Special_Guest)),
      int(g.Guest_Get) == 1, data_guest->Guest_Notice,
      [] {
        if (Json_Guest::instance) Json_Guest::instance->Save_Json_Guest();
      },
      g.Guest_Name);
}

void UI_DictionaryData_Guest::Open_Guest_Info() {
  if (!data_guest) return;
  // Both cards are found through the base component type, as the special card derives from it. The
  // virtual Show_Info then picks the right layout.
  const bool special = int(data_guest->Guest_Type) == 1;
  Open_Card(special ? kSpecialCard : kGuestCard, [this](plat::GameObject& card) {
    if (auto* info = card.GetComponentInChildren<UI_DictionaryInfo_Guest>()) {
      info->guest_data = data_guest;
      info->Show_Info();
    }
  });
}

void UI_DictionaryData_Staff_Business::Refresh_Data() {
  if (!data_staff_business) return;
  auto& r = *data_staff_business;
  Show_Entry(
      book_ui::Sprite_At(UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Business), staff_num),
      int(r.Staff_Business_get) == Json_Staff_Business::kHired, r.Staff_Business_notice,
      [] {
        if (Json_Staff_Business::instance) Json_Staff_Business::instance->Save_Json_Staff_Business();
      },
      r.Staff_Business_name);
}

void UI_DictionaryData_Staff_Business::Open_Staff_Info() {
  Open_Staff_Card<UI_DictionaryInfo_Staff_Business>(data_staff_business, staff_num);
}

void UI_DictionaryData_Staff_Massage::Refresh_Data() {
  using R = Data_Dictionary_Staff_Massage;
  Show_Staff_Kind(data_staff_massage, staff_num, UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Massage),
                  &R::Dictionary_Staff_Massage_Get, &R::Dictionary_Staff_Massage_Notice,
                  &R::Dictionary_Staff_Massage_Name,
                  &Json_Dictionary_Staff_Massage::Save_Json_Dictionary_Staff_Massage);
}

void UI_DictionaryData_Staff_Massage::Open_Staff_Info() {
  Open_Staff_Card<UI_DictionaryInfo_Staff_Massage>(data_staff_massage, staff_num);
}

void UI_DictionaryData_Staff_Hair::Refresh_Data() {
  using R = Data_Dictionary_Staff_Hair;
  Show_Staff_Kind(data_staff_hair, staff_num, UI_Dictionary::Pictures(&UI_Dictionary::Sprite_Hair),
                  &R::Dictionary_Staff_Hair_Get, &R::Dictionary_Staff_Hair_Notice, &R::Dictionary_Staff_Hair_Name,
                  &Json_Dictionary_Staff_Hair::Save_Json_Dictionary_Staff_Hair);
}

void UI_DictionaryData_Staff_Hair::Open_Staff_Info() {
  Open_Staff_Card<UI_DictionaryInfo_Staff_Hair>(data_staff_hair, staff_num);
}
