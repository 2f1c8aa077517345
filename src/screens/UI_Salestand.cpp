/*
 * Runs the sale-stand popup: builds its slots and wig cells, tracks the selected slot and moves
 * stock from a wig kind onto it. A tap on a slot reaches Select_Salestand; a tap on a wig then
 * reaches Entry_StandItem, which checks the slot, and Entry_Item, which moves the wigs and saves.
 * isSelect and select_id change together, with -1 meaning no slot, and a wig cell reads isSelect
 * to decide between placing and opening its detail.
 */
#include "screens/UI_Salestand.h"

#include <algorithm>

#include "platform/popup.h"
#include "platform/runtime.h"
#include "progression/TutorialManager.h"
#include "screens/Stand_Screens_Common.h"
#include "screens/UI_Salestand_Item.h"
#include "services/ToolAdsManager.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/HairManager.h"
#include "tables/Json_Salestand_Item.h"

using namespace stand_screens;

namespace {

std::shared_ptr<Data_Salestand> Slot(int id) {
  auto* slots = Json_Salestand_Item::instance;
  if (!slots || id < 0 || id >= int(slots->List_Salestand_Item.size())) return nullptr;
  return slots->List_Salestand_Item[size_t(id)];
}

void Hide_Popup() { plat::Runtime::Current().popups().Hide(UI_Salestand::kPopup); }

}  // namespace

void UI_Salestand::OnSingletonAwake() {
  select_id = -1;
  Initialize_SaleStand();
  Show_Banner();
}

std::string UI_Salestand::Wig_Picture(int wig_index) const {
  // Kind 103 uses entry 3; a kind below 100 or past the list gets an empty name.
  const int k = wig_index - kWigIdBase;
  return k >= 0 && k < int(Sprite_Wig.size()) ? Sprite_Wig[size_t(k)] : std::string();
}

void UI_Salestand::Initialize_SaleStand() {
  for (size_t i = 0; i < List_Stand_Item.size(); ++i) {
    List_Stand_Item[i]->stand_id = int(i);
    List_Stand_Item[i]->Init_Stand();
  }
  if (!Item_Sale || !Grid) return;
  for (size_t k = 0; k < Sprite_Wig.size(); ++k) {
    UI_Salestand_Item_Sale* cell = Item_Sale(*Grid, int(k));
    if (!cell) continue;
    // The number and picture list must be set before Init_Data, which reads both to find the wig
    // and its icon.
    cell->item_num = int(k);
    cell->Wig_Icons = &Sprite_Wig;
    cell->Init_Data();
    cell->gameObject()->SetActive(true);
    List_Sale_Item.push_back(cell);
  }
}

void UI_Salestand::Show_Banner() { ToolAdsManager::Show_Screen_Banner(loadBanner, !In_Tutorial()); }

void UI_Salestand::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Salestand::Refresh_Wig() {
  for (UI_Salestand_Item_Sale* cell : List_Sale_Item) cell->Init_Data();
}

// ---- Selecting a slot ----

void UI_Salestand::Select_Salestand(int id) {
  Touch();
  if (isSelect) {
    if (!In_Tutorial()) {
      // A second tap on the same slot clears the selection, while another slot takes it over.
      // During the tutorial a selection, once made, stays. Entry_StandItem and Entry_Cancle use
      // this toggle to deselect by passing select_id back.
      if (select_id == id) {
        isSelect = false;
        select_id = -1;
        Select_Stand_Item = nullptr;
      } else {
        select_id = id;
      }
    }
  } else {
    isSelect = true;
    select_id = id;
  }
  data_wig = nullptr;
  Check_SelectStand();
}

void UI_Salestand::Check_SelectStand() {
  for (UI_Salestand_Item_Stand* stand : List_Stand_Item)
    if (stand->Select) stand->Select->SetActive(false);
  for (UI_Salestand_Item_Stand* stand : List_Stand_Item) {
    // With select_id at -1 nothing matches and Select_Stand_Item keeps its value, which is why
    // Select_Salestand nulls it itself.
    if (stand->stand_id != select_id) continue;
    if (stand->Select) stand->Select->SetActive(true);
    Select_Stand_Item = stand;
  }
}

// ---- Placing wigs ----

void UI_Salestand::Entry_StandItem(const std::shared_ptr<Data_Wig>& wig) {
  data_wig = wig;
  std::shared_ptr<Data_Salestand> slot = Slot(select_id);
  if (!wig || !slot) return;
  // An empty slot takes on the wig's kind, a slot of the same kind is topped up, and a slot
  // holding another kind refuses the wig and drops the selection.
  if (int(slot->Salestand_Item_Index) == -1) {
    // One kind stands on one slot only.
    const auto& slots = Json_Salestand_Item::instance->List_Salestand_Item;
    const bool elsewhere = std::any_of(slots.begin(), slots.end(),
                                       [&](const auto& s) { return int(s->Salestand_Item_Index) == int(wig->index); });
    if (elsewhere) return;
    slot->Salestand_Item_Index = int(wig->index);
  } else if (int(slot->Salestand_Item_Index) != int(wig->index)) {
    Select_Salestand(select_id);
    return;
  }
  Entry_Item();
}

void UI_Salestand::Entry_Item() {
  std::shared_ptr<Data_Salestand> slot = Slot(select_id);
  if (!slot || !data_wig) return;
  // A stock of 7 places 5 and keeps 2; a stock of 3 places all 3.
  const int n = std::min(int(data_wig->Hair_Wig_Value), kPlaceAtOnce);
  slot->Salestand_Item_Value = slot->Salestand_Item_Value + n;
  data_wig->Hair_Wig_Value = data_wig->Hair_Wig_Value - n;
  // The wigs move between two tables, so both are saved; saving one alone would lose or duplicate
  // them on reload.
  Json_Salestand_Item::instance->Save_Json_Salestand_Item();
  if (Json_Hair_Wig::instance) Json_Hair_Wig::instance->Save_Json_Hair_Wig();

  // Comes after the counts change, because the slot redraws itself from the table.
  if (Select_Stand_Item) Select_Stand_Item->Entry_Stand();
  if (HairManager::instance)
    if (Data_Hair_SaleStand* stand = HairManager::instance->Stand()) stand->Check_WigStand();
  Refresh_Wig();
  if (!Done(&Json_Tutorial::Tutorial_Salestand_Complete)) {
    if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(kTutorialSalestandComplete);
    Hide_Popup();
  }
}

void UI_Salestand::Entry_Cancle() {
  Select_Salestand(select_id);
  Message("Popup_Wig_Message_01");
}
