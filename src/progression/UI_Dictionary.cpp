/*
 * Builds the dictionary's guest and staff cells from the data tables and switches between the two
 * sections. Create_Dictionary fills the panels through Fill, lets each panel's UI_Book_Pages lay
 * its cells out, and opens on the guests. The section buttons change Dictionary_Num and then call
 * Dictionary_Change, which sets the title and shows the matching side.
 */
#include "progression/UI_Dictionary.h"

#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Guest.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_DictionaryData.h"
#include "progression/book_ui.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Staff_Business.h"

namespace {
constexpr float kCellScale = 0.9f;
constexpr int kPages = 2;

// One cell per row, numbered by the row's position.
template <typename Cell, typename Rows, typename Field>
void Fill(const UI_Dictionary::Template<Cell>& make, plat::GameObject* panel, const Rows& rows, Field field,
          int Cell::*number, std::vector<Cell*>& cells) {
  // A missing template or panel skips this kind of cell and leaves the others to be built.
  if (!make || !panel) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    Cell* cell = make(*panel);
    if (!cell) continue;
    cell->gameObject()->scale = {kCellScale, kCellScale, 1};
    cell->gameObject()->SetActive(true);
    // The number and the row must be set before Refresh_Data, which is called on the cell to draw
    // them. The number is the row's position, so it can differ from the cell's place in the list
    // if a cell could not be made.
    cell->*number = int(i);
    cell->*field = rows[i];
    cell->Refresh_Data();
    cells.push_back(cell);
  }
}
}  // namespace

// Returns a reference, so the empty list is static to remain valid when there is no dictionary.
const std::vector<std::string>& UI_Dictionary::Pictures(std::vector<std::string> UI_Dictionary::*list) {
  static const std::vector<std::string> none;
  return instance ? instance->*list : none;
}

// Guest_Type 1 takes its picture from the special list and every other type from the ordinary one,
// both by Guest_Sprite_Num.
std::string UI_Dictionary::Guest_Picture(const Data_Guest& guest, const std::vector<std::string>& ordinary,
                                         const std::vector<std::string>& special) {
  return book_ui::Sprite_At(int(guest.Guest_Type) == 1 ? special : ordinary, int(guest.Guest_Sprite_Num));
}

// Cells are appended without clearing the panels or lists, so a second call would add a second
// set. The three staff kinds share one panel in the order business, massage, hair, and each kind
// numbers its cells from 0, so staff_num is unique only within its kind.
void UI_Dictionary::Create_Dictionary() {
  if (Json_Guest::instance)
    Fill(Guest_Template, Panel_Guest, Json_Guest::instance->List_Guest_Normal, &UI_DictionaryData_Guest::data_guest,
         &UI_DictionaryData_Guest::guest_num, List_Dictionary_Guest);
  if (Json_Staff_Business::instance)
    Fill(Business_Template, Panel_Staff, Json_Staff_Business::instance->List_Business_Staff,
         &UI_DictionaryData_Staff_Business::data_staff_business, &UI_DictionaryData_Staff_Business::staff_num,
         List_Dictionary_Staff_Business);
  if (Json_Dictionary_Staff_Massage::instance)
    Fill(Massage_Template, Panel_Staff, Json_Dictionary_Staff_Massage::instance->List_Dictionary_Staff_Massage,
         &UI_DictionaryData_Staff_Massage::data_staff_massage, &UI_DictionaryData_Staff_Massage::staff_num,
         List_Dictionary_Staff_Massage);
  if (Json_Dictionary_Staff_Hair::instance)
    Fill(Hair_Template, Panel_Staff, Json_Dictionary_Staff_Hair::instance->List_Dictionary_Staff_Hair,
         &UI_DictionaryData_Staff_Hair::data_staff_hair, &UI_DictionaryData_Staff_Hair::staff_num,
         List_Dictionary_Staff_Hair);
  // Fill leaves every cell active; arranging now puts away those beyond the current page without
  // waiting for the next FixedUpdate.
  for (plat::GameObject* panel : {Panel_Guest, Panel_Staff})
    if (auto* pages = panel ? panel->GetComponent<UI_Book_Pages>() : nullptr) pages->Arrange();
  Dictionary_Num = 0;
  Dictionary_Change();
}

void UI_Dictionary::Dictionary_Change() {
  const bool guests = Dictionary_Num == 0;
  book_ui::Set_Text(Dictionary_Title, book_ui::Text(guests ? "Book_Field_00" : "Book_Field_01"));
  room::Show(Dictionary_Guest, guests);
  room::Show(Dictionary_Staff, !guests);
}

void UI_Dictionary::Dictionary_Prev() {
  room::Sound(SoundManager::Touch);
  // Adding kPages - 1 steps back without going negative: from 0, (0 + 2 - 1) % 2 = 1.
  Dictionary_Num = (Dictionary_Num + kPages - 1) % kPages;
  Dictionary_Change();
}

void UI_Dictionary::Dictionary_Next() {
  room::Sound(SoundManager::Touch);
  Dictionary_Num = (Dictionary_Num + 1) % kPages;
  Dictionary_Change();
}

void UI_Dictionary::Dictionary_Hide() {
  room::Sound(SoundManager::Touch);
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(2);
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = false;
  plat::Runtime::Current().popups().Hide(kPopup);
}
