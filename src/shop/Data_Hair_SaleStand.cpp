/*
 * Runs a stand that shows its equipped look and the wig in each slot, sells stock one wig at a
 * time and answers taps. The stock lives in Json_Salestand_Item, and Check_WigStand redraws the
 * slots from it. Both ways of selling go through Sell_One, which changes the stock rows and
 * data_wig but neither saves nor redraws, so Buy_Wig and Check_OfflineSale do both afterwards. A
 * sale made while away also leaves an apple pile, or credits its apples at once. isEnable splits
 * bought from unbought in drawing and in taps.
 */
#include "shop/Data_Hair_SaleStand.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Facility.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/HairManager.h"
#include "shop/Room_Taps.h"
#include "shop/StoreManager.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Salestand_Item.h"

using Calcuration_Data_Hair::CalcurationWig;
using plat::GameObject;

// The same three handlers serve the stand before and after it is bought; Release looks at isEnable
// when the tap ends.
void Data_Hair_SaleStand::Awake() {
  GameObject* self = gameObject();
  self->onPress = Guard([this] { room::Press_Select(gameObject()); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

// ---- Look and slots ----

List<Data_HairObject> Data_Hair_SaleStand::Get_SaleStandData() const {
  return Json_Hair_Object::instance ? Json_Hair_Object::instance->List_Hair_SaleStand : List<Data_HairObject>{};
}

// The position of the equipped row, not any id in it, picks the picture: if the third row is the
// first with Hair_set 1, look is 2 and looks[2] is shown. With no equipped row, look stays 0 and
// the stand's own sprite is left alone.
void Data_Hair_SaleStand::Equip_SaleStand() {
  List<Data_HairObject> rows = Get_SaleStandData();
  auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Hair_set) == 1; });
  size_t look = 0;
  if (equipped != rows.end()) {
    look = size_t(equipped - rows.begin());
    gameObject()->sprite.clear();
  }
  const auto& looks = HairManager::instance ? HairManager::instance->Sprite_SaleStand : std::vector<std::string>{};
  if (SaleStand) SaleStand->sprite = look < looks.size() ? looks[look] : std::string();
}

// The placeholder sits on the stand's own object and the bought look on SaleStand, so each branch
// has to empty the sprite the other one uses. The slots are drawn from the stock in both cases.
void Data_Hair_SaleStand::Init_SaleStand() {
  if (isEnable) {
    Equip_SaleStand();
    Check_WigStand();
    return;
  }
  Check_WigStand();
  gameObject()->sprite = Unbought_Sprite;
  if (SaleStand) SaleStand->sprite.clear();
}

// The flag and the look change here; the slots are not redrawn and nothing is saved.
void Data_Hair_SaleStand::Buy_SaleStand() {
  isEnable = true;
  Equip_SaleStand();
}

void Data_Hair_SaleStand::Check_WigStand() {
  auto* slots = Json_Salestand_Item::instance;
  if (!slots) return;
  const auto& pictures = HairManager::instance ? HairManager::instance->Wig_Sprites : std::vector<std::string>{};
  // Slot i of the stock belongs to Wig_Stand[i]. The loop ends with the shorter list, so extra
  // slots on either side are passed over.
  for (size_t i = 0; i < Wig_Stand.size() && i < slots->List_Salestand_Item.size(); ++i) {
    const int wig = slots->List_Salestand_Item[i]->Salestand_Item_Index;
    room::Show(Wig_Stand[i], wig != -1);
    if (wig == -1) continue;
    auto* stand = Wig_Stand[i]->GetComponent<Data_Hair_WigStand>();
    // Wig ids start at kWigIdBase: wig 103 takes picture 3. An id below 100, or one past the last
    // picture, leaves the sprite empty instead of reading outside the list.
    const int picture = wig - kWigIdBase;
    if (stand && stand->Wig)
      stand->Wig->sprite = picture >= 0 && picture < int(pictures.size()) ? pictures[size_t(picture)] : std::string();
  }
}

// ---- Sales ----

bool Data_Hair_SaleStand::Sell_One() {
  auto* slots = Json_Salestand_Item::instance;
  if (!slots) return false;
  // These are shared pointers to the stock rows, so the changes made through slot below reach the
  // stock itself. The draw is over slots, not wigs: a slot holding nine wigs has one entry, just
  // like a slot holding one.
  std::vector<std::shared_ptr<Data_Salestand>> stocked;
  for (const auto& slot : slots->List_Salestand_Item)
    if (slot->Salestand_Item_Index != -1) stocked.push_back(slot);
  if (stocked.empty()) return false;
  auto slot = stocked[size_t(plat::Random::Range(0, int(stocked.size())))];
  slot->Salestand_Item_Value = slot->Salestand_Item_Value - 1;
  // Blanked first, so that a wig id without a row does not leave the previous sale's wig here. The
  // lookup must come before the slot is emptied below, because it reads the slot's wig id.
  data_wig = Data_Wig();
  if (Json_Hair_Wig::instance)
    for (const auto& wig : Json_Hair_Wig::instance->List_Hair_Wig)
      if (wig->index == slot->Salestand_Item_Index) {
        data_wig = *wig;
        break;
      }
  // Selling the last wig takes the value from 1 to 0, and the slot then gets index -1, the mark
  // that Check_WigStand and the next draw read as empty.
  if (slot->Salestand_Item_Value <= 0) {
    slot->Salestand_Item_Index = -1;
    slot->Salestand_Item_Value = 0;
  }
  return true;
}

void Data_Hair_SaleStand::Buy_Wig() {
  if (!Sell_One()) return;
  // No null check is needed: Sell_One returns true only when the instance exists.
  Json_Salestand_Item::instance->Save_Json_Salestand_Item();
  Check_WigStand();
}

// The price is worked out from data_wig, so it has to follow Sell_One, which fills it. Saving and
// redrawing are left to the caller, which may run many sales in a row.
bool Data_Hair_SaleStand::Offline_BuyWig() {
  if (!Sell_One()) return false;
  const int factor = StoreManager::Income_Multiplier();
  // A wig priced at 40 with a factor of 2 leaves a pile worth 80 and passes image number 1; a
  // factor of 1 passes 0.
  Drop_Pile(CalcurationWig::CalcurationWigSellPrice(data_wig.index, data_wig.Hair_Wig_Lv) * factor, factor > 1 ? 1 : 0);
  return true;
}

// Only whole half hours count: 4000 seconds away gives 4000 / 1800 = 2 sales at most, and anything
// under 1800 gives none.
void Data_Hair_SaleStand::Check_OfflineSale() {
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  if (away < kOfflineSaleSeconds) return;
  // The stock runs out long before a long absence's half hours do, so the
  // sales stop at the first half hour that finds nothing left.
  const long long sales = static_cast<long long>(away) / static_cast<long long>(kOfflineSaleSeconds);
  long long sold = 0;
  while (sold < sales && Offline_BuyWig()) ++sold;
  if (sold == 0) return;
  // One save and one redraw cover the whole batch; when nothing was sold, neither happens.
  Json_Salestand_Item::instance->Save_Json_Salestand_Item();
  Check_WigStand();
  plat::Log::Info("Sale stand sold " + std::to_string(sold) + " wigs while the game was closed");
}

void Data_Hair_SaleStand::Drop_Pile(int value, int image_num) {
  GameObject* pile = Pooling_Item::instance ? Pooling_Item::instance->GetPooled_Item_AppleOfflineSaleWig() : nullptr;
  auto* apples = pile ? pile->GetComponent<Data_Apple_OfflineSaleWig>() : nullptr;
  if (!apples) {
    // Nowhere to show the sale: its apples are credited at once rather than lost.
    plat::Log::Info("No pile for a wig sold while away; " + std::to_string(value) + " apples credited directly");
    if (ResourcesManager::instance) ResourcesManager::instance->Update_Apple("+", value, 1);
    return;
  }
  // The pile carries the amount of its sale, so it is set before the pile is shown.
  apples->value = value;
  // The pile's look does not yet tell a boosted sale from a plain one.
  (void)image_num;
  const plat::Vec3 at = gameObject()->WorldPosition();
  pile->SetWorldPosition(at);
  pile->scale = {0.8f, 0.8f, 1};
  if (GameManager::instance) GameManager::instance->Sprite_Sort_Group(pile, "Room_Main", 2);
  // Set directly as well, so the pile gets its layer and order even when there is no GameManager.
  pile->sortingLayer = "Room_Main";
  pile->sortingOrder = 2;
  pile->SetActive(true);
  // OfflineApple_Pos is an offset from the stand, not a place in the world: the pile starts at the
  // stand and hops to stand plus offset.
  const plat::Vec3 p = gameObject()->WorldPosition() + OfflineApple_Pos;
  room::Hop_Down(pile, p, 0.6f, 0.1f);
}

// ---- Taps ----

void Data_Hair_SaleStand::Release() {
  auto* gm = GameManager::instance;
  GameObject* self = gameObject();
  if (!gm || !room::Is_Selected(self) || room::Popup_Visible() || room::Story_Shown()) return;
  auto& popups = plat::Runtime::Current().popups();
  if (!isEnable) {
    gm->Punch_Sacle(self);
    GameObject* facility = popups.Show("UI-Popup_Facility");
    if (!facility) return;
    // An unbought stand leads to the facility screen, opened at the stand's own entry.
    if (auto* screen = facility->GetComponent<UI_Facility>()) {
      screen->Select_Menu(UI_Facility::kHairObjects);
      screen->Go_Menu_Detail_Hair(UI_Facility::kSaleStandId);
    }
  } else {
    room::Sound(kSoundTouch);
    gm->Punch_Sacle(self);
    if (!popups.Show(kPopup)) return;
    auto* tutorial = Json_Tutorial::instance;
    // The two tutorials run in order: crafting first, and the sale tutorial only once crafting is
    // done. With both done the popup simply opens. The back button goes off for either step and is
    // not turned on again in this method.
    if (tutorial && !Json_Tutorial::IsDone(tutorial->Tutorial_Craft_Wig) && TutorialManager::instance) {
      popups.SetBackButtonEnabled(false);
      TutorialManager::instance->Tutorial_Craft_Wig_Step2();
    } else if (tutorial && Json_Tutorial::IsDone(tutorial->Tutorial_Craft_Wig) &&
               !Json_Tutorial::IsDone(tutorial->Tutorial_Sale_Wig) && TutorialManager::instance) {
      popups.SetBackButtonEnabled(false);
      TutorialManager::instance->Show_Tutorial(kTutorialSaleWig);
    }
  }
  gm->UnSelect_Scale(self);
}
