/*
 * Draws the popup's two kinds of cell, stand slots and wig kinds, from the saved tables and
 * handles taps on them. Init_Stand and Init_Data can be called again whenever the data changes,
 * and UI_Salestand does so after a placement. Init_Data also unlocks a wig through Check_Honor. A
 * tap on a wig goes to UI_Salestand while a slot is selected, and otherwise opens the wig's detail
 * popup.
 */
#include "screens/UI_Salestand_Item.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "screens/Stand_Screens_Common.h"
#include "shop/Room_Taps.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "tables/Json_Salestand_Item.h"
#include "progression/TutorialManager.h"

using namespace stand_screens;
using room::Show;

// ---- Stand slot ----

void UI_Salestand_Item_Stand::Init_Stand() {
  auto* slots = Json_Salestand_Item::instance;
  if (!slots || stand_id < 0 || stand_id >= int(slots->List_Salestand_Item.size())) return;
  const Data_Salestand& slot = *slots->List_Salestand_Item[size_t(stand_id)];
  // An index of -1 marks a slot without a wig kind; a slot whose count is 0 but whose index is set
  // still shows its picture and count.
  const bool empty = int(slot.Salestand_Item_Index) == -1;
  Show(Empty, empty);
  Show(Count, !empty);
  const std::string picture =
      empty || !UI_Salestand::instance ? std::string() : UI_Salestand::instance->Wig_Picture(slot.Salestand_Item_Index);
  // An image without a picture would draw as a flat box, so it goes instead.
  Show(Stand_Icon, !picture.empty());
  if (Stand_Icon && Stand_Icon->image) Stand_Icon->image->sprite = picture;
  if (!empty) plat::SetLabelText(Count_Value, std::to_string(int(slot.Salestand_Item_Value)));
}

void UI_Salestand_Item_Stand::Select_Stand() {
  if (UI_Salestand::instance) UI_Salestand::instance->Select_Salestand(stand_id);
  if (!Done(&Json_Tutorial::Tutorial_Sale_Wig) && TutorialManager::instance)
    TutorialManager::instance->Tutorial_Sale_Wig_Step2();
}

void UI_Salestand_Item_Stand::Entry_Stand() {
  Init_Stand();
  auto* tutorial = Json_Tutorial::instance;
  // Placing a wig completes the selling tutorial only once the crafting one is done.
  if (tutorial && !Json_Tutorial::IsDone(tutorial->Tutorial_Sale_Wig) &&
      Json_Tutorial::IsDone(tutorial->Tutorial_Craft_Wig)) {
    tutorial->Complete_Tutorial_Sale_Wig();
    Hide_Tutorial_Spotlight();
  }
  plat::Runtime::Current().popups().Hide(UI_Salestand::kPopup);
}

// ---- Wig kind ----

void UI_Salestand_Item_Sale::Set_Interactable(bool on) {
  plat::GameObject* self = gameObject();
  // The button is optional on the object, so it is created here before its flag is set.
  if (!self->button) self->button.emplace();
  self->button->interactable = on;
}

void UI_Salestand_Item_Sale::Init_Data() {
  auto* wigs = Json_Hair_Wig::instance;
  if (!wigs || item_num < 0 || item_num >= int(wigs->List_Hair_Wig.size())) return;
  data_wig = wigs->List_Hair_Wig[size_t(item_num)];
  id = data_wig->index;
  if (Item_icon && Item_icon->image && Wig_Icons && item_num < int(Wig_Icons->size()))
    Item_icon->image->sprite = (*Wig_Icons)[size_t(item_num)];
  // Must come before Hair_Wig_Open is read below, since Check_Honor may set it; the cell then
  // shows as open in the same pass. A learned wig skips the check.
  if (int(data_wig->Hair_Wig_Get) == 0) Check_Honor();
  const bool open = int(data_wig->Hair_Wig_Open) == 1;
  const bool learned = int(data_wig->Hair_Wig_Get) == 1;
  if (open) Show(Wig_Lock, false);
  // The count needs a wig both open and learned. One that is open but not learned loses its lock
  // yet keeps the unlearned tint and shows no count.
  Show(Object_Count, open && learned);
  if (open && learned) plat::SetLabelText(Text_Count, std::to_string(int(data_wig->Hair_Wig_Value)));
  if (Item_icon) Item_icon->color = open && learned ? kLearned : kNotLearned;
  Show(Crafting_Icon, open && learned && double(data_wig->Hair_Wig_Craft_Time) > 0);
}

void UI_Salestand_Item_Sale::Check_Honor() {
  const double honor = ResourcesManager::instance ? double(ResourcesManager::instance->Value_Honor) : 0.0;
  // Until the sale-stand tutorial is complete, every kind but the first stays locked, whatever the
  // honor.
  const bool waits_for_tutorial =
      int(data_wig->index) != kFirstWig && !Done(&Json_Tutorial::Tutorial_Salestand_Complete);
  // Honor is compared with its fraction: a need of 50 is not met by 49.5, but is by exactly 50.
  if (honor < int(data_wig->Hair_Wig_Need_Honor) || waits_for_tutorial) {
    Set_Interactable(false);
    Show(Wig_Lock, true);
    return;
  }
  Set_Interactable(true);
  // Saved only when the wig first opens, so repeated refreshes do not write the table again.
  if (int(data_wig->Hair_Wig_Open) == 0) {
    data_wig->Hair_Wig_Open = 1;
    if (Json_Hair_Wig::instance) Json_Hair_Wig::instance->Save_Json_Hair_Wig();
  }
}

void UI_Salestand_Item_Sale::Open_Wig_Detail() {
  Touch();
  UI_Salestand* stand = UI_Salestand::instance;
  if (!stand || !data_wig) return;
  // With a slot selected the tap means placing: a learned wig with stock goes to the slot,
  // anything else cancels with a message. The detail does not open in either case.
  if (stand->isSelect) {
    if (int(data_wig->Hair_Wig_Get) == 1 && int(data_wig->Hair_Wig_Value) > 0)
      stand->Entry_StandItem(data_wig);
    else
      stand->Entry_Cancle();
    return;
  }
  if (int(data_wig->Hair_Wig_Open) != 1) {
    if (GameManager::instance) GameManager::instance->Send_System_Message_Honor(data_wig->Hair_Wig_Need_Honor);
    return;
  }
  // Until the sale-stand tutorial is complete, a wig showing its crafting icon does not open its
  // detail.
  if (Crafting_Icon && Crafting_Icon->activeSelf() && !Done(&Json_Tutorial::Tutorial_Salestand_Complete)) return;
  Open_Detail();
  if (!Done(&Json_Tutorial::Tutorial_Craft_Wig) && TutorialManager::instance) {
    // The first wig, once learned, moves the tutorial to step 4; any other wig, or the first one
    // still unlearned, gives step 3. The detail is opened before either step is called.
    if (int(data_wig->index) == kFirstWig && int(data_wig->Hair_Wig_Get) == 1)
      TutorialManager::instance->Tutorial_Craft_Wig_Step4();
    else
      TutorialManager::instance->Tutorial_Craft_Wig_Step3();
  }
}

void UI_Salestand_Item_Sale::Open_Detail() {
  // Show may yield no popup, and then nothing is filled. Otherwise the detail gets the same shared
  // wig record this cell draws from, along with its place in the list.
  plat::GameObject* popup = plat::Runtime::Current().popups().Show(UI_Salestand_Wig_Detail::kPopup);
  if (!popup) return;
  if (auto* detail = popup->GetComponentInChildren<UI_Salestand_Wig_Detail>())
    detail->Open_Wig_Detail(data_wig, item_num);
}
