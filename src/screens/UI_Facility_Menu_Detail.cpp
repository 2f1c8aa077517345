/*
 * Runs the detail popup of a room's category: it lays out the item cells, shows the selected
 * item's values, and buys, equips or grants it. Set_Detail chooses the category and starts on the
 * equipped item, a cell's tap arrives at Select_Detail_Item, and both end in Button_Check, which
 * rereads the rows and stores the price and honor need that buying relies on. Purchases and
 * finished reward videos meet in Grant_Item, which changes the table's rows and the room. A
 * running video carries its own copy of what was offered, so its reward does not depend on the
 * popup's later state.
 */
#include "screens/UI_Facility_Menu_Detail.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_TextData.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Facility.h"
#include "services/ADManager.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"

using plat::GameObject;
using namespace facility;

namespace {

constexpr int kAchievementFacilityBought = 4;
constexpr int kReportSecondTableLook = 29;
constexpr int kReportThirdChairLook = 17;

// Where the rooms' popups differ.
struct RoomRules {
  ADType ad;
  bool sharedBands;  // the hair and rest-room popups share one band column
  bool honorBeforeEquip;
  // Each room's lambda captures nothing, which lets it be stored as a plain function pointer; it
  // does nothing while its manager is absent.
  void (*equip)(const std::string& key, int number);
  void (UI_Facility::*refill)();
};

// Indexed directly by the Room value, so the rows must stay in the order massage, hair, rest.
const RoomRules& Rules(Room room) {
  static const RoomRules rules[kRooms] = {
      {ADType::Facility_Massage, false, false,
       [](const std::string& key, int n) {
         if (MassageManager::instance) MassageManager::instance->Massage_Object_Equip(key, n);
       },
       &UI_Facility::Update_Massage_Field_Icon},
      {ADType::Facility_Hair, true, true,
       [](const std::string& key, int n) {
         if (HairManager::instance) HairManager::instance->Hair_Object_Equip(key, n);
       },
       &UI_Facility::Update_Hair_Field_Icon},
      {ADType::Facility_Restroom, true, true,
       [](const std::string& key, int n) {
         if (RestManager::instance) RestManager::instance->Restroom_Object_Equip(key, n);
       },
       &UI_Facility::Update_Restroom_Field_Icon},
  };
  return rules[room];
}

// Shortfall bands in apples, both ends included, by the player's honor.
struct Band {
  // An exclusive upper limit: a player with exactly 50 honor falls into the next row, the one
  // below 100.
  double belowHonor;
  int massageLow, massageHigh, sharedLow, sharedHigh;
};
// The rows must rise by honor because the first match wins; the last limit is large enough to
// catch everyone else.
constexpr Band kBands[] = {
    {50, 1500, 4000, 1500, 4000},      {100, 3000, 8000, 1500, 8000},        {300, 6000, 15000, 3000, 15000},
    {500, 10000, 50000, 10000, 50000}, {1000, 35000, 100000, 35000, 100000}, {1e300, 75000, 150000, 75000, 150000},
};

// The value lines' icons and values are placed from an anchor this many icon
// widths right of the label's left edge, so the factors put them just after its text.
constexpr float kLineAnchorIcons = 3.8f;
struct LineFactors {
  float a, b;
};
// Subtracted from the anchor's 3.8, these put the apple icon 1.3 icon widths after the text and
// the value's left edge at 1.8. For the sale stand both are 1.3, so its value starts where the
// hidden icon would be.
constexpr LineFactors kApple{-2.5f, -2.0f};
constexpr LineFactors kAppleSaleStand{-2.5f, -2.5f};
constexpr LineFactors kHonor{-2.5f, -1.9f};
constexpr LineFactors kTime{-3.2f, -2.5f};

void Touch() { SoundManager::Play(SoundManager::Touch); }

void Show(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Reads the object's own flag, not whether its parents are shown.
bool Shown(const GameObject* obj) { return obj && obj->activeSelf(); }

void Set_Text(GameObject* obj, const std::string& text) {
  if (obj && obj->label) obj->label->text = text;
}

// An index outside the list leaves the earlier picture in place.
void Set_Picture(GameObject* obj, const std::vector<std::string>& sprites, int k) {
  if (obj && obj->image && k >= 0 && k < int(sprites.size())) obj->image->sprite = sprites[size_t(k)];
}

int Apples() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Apple) : 0; }
double Honor() { return ResourcesManager::instance ? double(ResourcesManager::instance->Value_Honor) : 0; }

// The absolute scale keeps the width positive for a mirrored object.
float Width(const GameObject* obj) { return obj ? obj->size * 100 * std::abs(obj->scale.x) : 0; }

void Hide_Detail(Room room) { plat::Runtime::Current().popups().Hide(kDetailPopups[room]); }

// Tables and chairs count a report once a later look of theirs is owned.
void Count_Report(const Category& category) {
  auto* reports = ReportManager::instance;
  if (!reports) return;
  if (category.place == Place::Table) {
    auto* table = Json_MassageObject::instance;
    const auto* list = table ? table->Category_List(category.key) : nullptr;
    // Index 1 is the second look, read from this table's own list; the row must already be marked
    // owned when this runs.
    if (list && list->size() > 1 && int((*list)[1]->Massage_get) == 1) reports->Get_Report(kReportSecondTableLook);
  } else if (category.place == Place::Chair) {
    auto* table = Json_Hair_Object::instance;
    const auto& first = table ? table->List_Hair_Chair_01 : List<Data_HairObject>{};
    if (first.size() > 2 && int(first[2]->Hair_get) == 1) reports->Get_Report(kReportThirdChairLook);
  }
}

constexpr int kTutorialCraftWig = 180;

// The room object a category's first purchase builds.
void Build_Place(const Category& category) {
  switch (category.place) {
    case Place::Table:
      if (MassageManager::instance) MassageManager::instance->MassageTable_Buy(category.placeNumber);
      // Only the first table, number 0, moves the tutorial on; cushions follow the same rule
      // below.
      if (category.placeNumber == 0 && TutorialManager::instance) TutorialManager::instance->Tutorial_Facility_Step3();
      break;
    case Place::Chair:
      if (HairManager::instance) HairManager::instance->Buy_Chair(category.placeNumber);
      break;
    case Place::SaleStand:
      if (HairManager::instance) HairManager::instance->Buy_Salestand();
      if (TutorialManager::instance) TutorialManager::instance->Show_Tutorial(kTutorialCraftWig);
      break;
    case Place::Cushion:
      if (RestManager::instance) RestManager::instance->Restroom_Cushion_Buy(category.placeNumber);
      if (category.placeNumber == 0 && TutorialManager::instance) TutorialManager::instance->Tutorial_Rest_Step2();
      break;
    case Place::None: break;
  }
}

}  // namespace

// With 120 honor and a gap of 5000, the rows for 50 and 100 are passed and the one for 300
// decides: massage needs 6000 to 15000 and refuses, while the shared band of 3000 to 15000
// accepts. An affordable item has a gap of 0 or less and lies below every band.
bool facility::In_Offer_Band(Room room, double honor, int gap) {
  for (const Band& band : kBands) {
    if (honor >= band.belowHonor) continue;
    const bool shared = Rules(room).sharedBands;
    const int low = shared ? band.sharedLow : band.massageLow;
    const int high = shared ? band.sharedHigh : band.massageHigh;
    return gap >= low && gap <= high;
  }
  return false;
}

// ---- The popup's copy ----

void UI_Facility_Menu_Detail::Awake() {
  // A second copy does not take over the instance; the flag also keeps its Start from filling it
  // while its destruction is pending.
  if (!Claim_Instance()) {
    duplicate_ = true;
    plat::Runtime::Current().Destroy(gameObject());
  }
}

void UI_Facility_Menu_Detail::Start() {
  // Shown without a category (no opener filled it): the room's first category.
  if (filled_ || duplicate_) return;
  const auto categories = Categories_Of(room_);
  if (!categories.empty()) Set_Detail(categories.front()->baseId);
}

void UI_Facility_Menu_Detail::OnDestroy() { Release_Instance(); }

// Returns the room's popup only while it is really on screen. Null covers a missing, hidden or
// soon to be destroyed one, and callers then skip the refresh.
UI_Facility_Menu_Detail* UI_Facility_Menu_Detail::Current(Room room) {
  UI_Facility_Menu_Detail* open = nullptr;
  switch (room) {
    case kMassage: open = UI_Facility_Menu_Detail_Massage::instance; break;
    case kHair: open = UI_Facility_Menu_Detail_Hair::instance; break;
    case kRest: open = UI_Facility_Menu_Detail_Restroom::instance; break;
  }
  return open && open->gameObject()->activeInHierarchy() && !open->gameObject()->destroyPending() ? open : nullptr;
}

// ---- Filling and selecting ----

std::vector<Item> UI_Facility_Menu_Detail::Get_JsonData() const {
  const facility::Category* category = Shown_Category();
  if (!category || category->room != room_) return {};
  return Items(*category);
}

// Gives the first equipped row, and 0 both when nothing is equipped and when there are no rows, so
// callers must still check the range.
int UI_Facility_Menu_Detail::Get_ObjectNumber() const {
  const auto rows = Get_JsonData();
  for (size_t i = 0; i < rows.size(); ++i)
    if (*rows[i].set == 1) return int(i);
  return 0;
}

// Also true for a category without rows.
bool UI_Facility_Menu_Detail::Check_First_Buy() const {
  for (const auto& row : Get_JsonData())
    if (*row.get == 1) return false;
  return true;
}

void UI_Facility_Menu_Detail::Set_Detail(int id) {
  // Set before anything else so that Start does not replace this choice with the room's first
  // category.
  filled_ = true;
  cur_Index = id;
  // Cells are reused between categories; a fourth one shown for the sale stand would otherwise
  // remain when a chair with three looks opens.
  for (GameObject* cell : Detail_Item_List) Show(cell, false);
  if (const facility::Category* category = Category_Of(id); category && category->room == room_) {
    Detail_Menu = category->key;
    Detail_Item_Sprites = Icon_Sprites(*category);
  }
  cur_number = Get_ObjectNumber();
  Set_Picture(Detail_Icon, Detail_Item_Sprites, cur_number);
  const size_t rows = Get_JsonData().size();
  if (rows < Detail_Item_Sprites.size())
    plat::Log::Error("Facility category " + Detail_Menu + " has " + std::to_string(rows) + " rows for " +
                     std::to_string(Detail_Item_Sprites.size()) + " pictures; only its rows are shown");
  // The shortest of the three lists decides: four pictures, three rows and five cells show three
  // items.
  const size_t cells = std::min({Detail_Item_Sprites.size(), rows, Detail_Item_List.size()});
  for (size_t k = 0; k < cells; ++k) {
    GameObject* obj = Detail_Item_List[k];
    auto* cell = obj ? obj->GetComponent<UI_Facility_Menu_Detail_Item>() : nullptr;
    if (!cell) continue;
    Show(obj, true);
    // Centers the row around 0: three cells stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5
    // and 1.5.
    obj->position.x = Detail_Item_Step * (float(k) - float(cells - 1) / 2);
    // cur_Index still holds the category's base id here, so cell 2 gets base + 2. It must not move
    // to the selected item until this loop is done.
    cell->id = cur_Index + int(k);
    cell->num = int(k);
    Set_Picture(cell->icon, Detail_Item_Sprites, int(k));
  }
  if (cur_number >= 0 && size_t(cur_number) < cells)
    if (auto* cell = Detail_Item_List[size_t(cur_number)]->GetComponent<UI_Facility_Menu_Detail_Item>())
      cur_Index = cell->id;
  // Button_Check needs the new cur_number, and the cells' marks need the new cur_Index. The marks
  // also go through Current, so they appear only if the popup is already active.
  Button_Check();
  Check_Selected();
}

// Only previews the item; neither the owned nor the equipped flag changes until the player presses
// the button.
void UI_Facility_Menu_Detail::Select_Detail_Item(int index, int number) {
  cur_Index = index;
  cur_number = number;
  Set_Picture(Detail_Icon, Detail_Item_Sprites, number);
  Button_Check();
  Check_Selected();
}

void UI_Facility_Menu_Detail::Check_Selected() {
  for (GameObject* obj : Detail_Item_List)
    if (auto* cell = obj ? obj->GetComponent<UI_Facility_Menu_Detail_Item>() : nullptr) cell->Check_Selected();
}

// ---- What the selected item shows ----

void UI_Facility_Menu_Detail::Value_Line(GameObject* label, GameObject* icon, GameObject* value, float a, float b,
                                         bool valueOnIconRow) {
  // Example for the apple line: label at x 100 with a box of 200, text 80 wide, icon 10 wide. The
  // left edge is 0 and the anchor 38 + 80 = 118, so the icon goes to 93 and the value's left edge
  // to 98; a value box of 60 is then centered at 128.
  if (!label || !label->label || !icon || !value) return;
  const float left = label->position.x - label->label->boxWidth / 2;
  // Text wider than its box counts as the box width, so an overlong label does not push the icon
  // further right.
  const float text = std::min(label->label->PreferredWidth(), label->label->boxWidth);
  const float i = Width(icon);
  const float anchor = left + kLineAnchorIcons * i + text;
  icon->position.x = anchor + a * i;
  const float valueLeft = anchor + b * i;
  value->position.x = valueLeft + (value->label ? value->label->boxWidth / 2 : 0);
  if (valueOnIconRow) value->position.y = icon->position.y;
}

void UI_Facility_Menu_Detail::Text_IconPos_Apple(GameObject* label, GameObject* icon, GameObject* value) {
  const bool stand = room_ == kHair && Detail_Menu == "Hair_SaleStand";
  const LineFactors f = stand ? kAppleSaleStand : kApple;
  Value_Line(label, icon, value, f.a, f.b, false);
}

void UI_Facility_Menu_Detail::Text_IconPos_Honor(GameObject* label, GameObject* icon, GameObject* value) {
  Value_Line(label, icon, value, kHonor.a, kHonor.b, true);
}

void UI_Facility_Menu_Detail::Text_IconPos_Time(GameObject* label, GameObject* icon, GameObject* value) {
  Value_Line(label, icon, value, kTime.a, kTime.b, false);
}

void UI_Facility_Menu_Detail::Fill_Line(int line, const std::string& labelKey, int value, const std::string& text) {
  GameObject* labels[] = {Field_01_Text, Field_02_Text, Field_03_Text};
  GameObject* values[] = {Field_01_Value_Text, Field_02_Value_Text, Field_03_Value_Text};
  int* numbers[] = {&Field_01_Value, &Field_02_Value, &Field_03_Value};
  Set_Text(labels[line], Json_TextData::Text(labelKey));
  *numbers[line] = value;
  Set_Text(values[line], text);
}

void UI_Facility_Menu_Detail::Button_Check() {
  // Any offer belongs to the item shown before, so it is withdrawn first, even if the early return
  // below leaves the texts as they were.
  Withdraw_AD();
  const auto rows = Get_JsonData();
  const facility::Category* category = Shown_Category();
  if (!category || cur_number < 0 || size_t(cur_number) >= rows.size()) return;
  const Item& r = rows[size_t(cur_number)];
  const std::string suffix = category->perMinute ? "/m" : "";
  Set_Text(Detail_Item_Name, Json_TextData::Text(r.name));
  Set_Text(Detail_Item_Content, Json_TextData::Text(r.content));
  // A special value other than 0 or 1 leaves the badge as it is.
  if (room_ == kMassage && (r.special == 0 || r.special == 1)) Show(Detail_Item_Special, r.special == 1);
  Value_Price = r.price;
  Set_Text(Text_Price, std::to_string(Value_Price));

  if (room_ == kRest && category->place == Place::Cushion) {
    // The cast drops fractions: a time of 0.125 becomes 12.5 and is shown as 12%.
    const int percent = int(r.cushionTime * 100);
    Fill_Line(0, r.field01, percent, std::to_string(percent) + "%");
    Set_Picture(Field_01_Icon, Sprites_Field_Icon, 1);
    Text_IconPos_Time(Field_01_Text, Field_01_Icon, Field_01_Value_Text);
  } else {
    Fill_Line(0, r.field01, r.ability, std::to_string(r.ability) + suffix);
    // The popup also serves cushions, which use picture 1 on this line, so picture 0 has to be put
    // back.
    if (room_ == kRest) Set_Picture(Field_01_Icon, Sprites_Field_Icon, 0);
    Text_IconPos_Apple(Field_01_Text, Field_01_Icon, Field_01_Value_Text);
    // The sale stand's line counts its grade, not apples.
    if (room_ == kHair) Show(Field_01_Icon, category->place != Place::SaleStand);
  }
  Fill_Line(1, r.field02, r.addHonor, std::to_string(r.addHonor));
  Text_IconPos_Honor(Field_02_Text, Field_02_Icon, Field_02_Value_Text);
  Fill_Line(2, r.field03, r.needHonor, std::to_string(r.needHonor));
  Text_IconPos_Honor(Field_03_Text, Field_03_Icon, Field_03_Value_Text);

  // The buttons change only for the values 0 and 1; an owned item shows either Equip or Equiped,
  // according to its second flag.
  const int owned = *r.get;
  const int equipped = *r.set;
  if (owned == 1) {
    Show(Button_Buy, false);
    Show(Field_NeedHonor, false);
    if (equipped == 1 || equipped == 0) {
      Show(Button_Equip, equipped == 0);
      Show(Button_Equiped, equipped == 1);
    }
  } else if (owned == 0) {
    Show(Button_Equip, false);
    Show(Button_Equiped, false);
    Show(Button_Buy, true);
    Show(Field_NeedHonor, Field_03_Value != 0);
    // Comes last because it works from the price and honor need stored above.
    Check_AD();
  }
}

// ---- Buying and equipping ----

void UI_Facility_Menu_Detail::Button_BuyAndEquip() {
  const auto rows = Get_JsonData();
  if (cur_number < 0 || size_t(cur_number) >= rows.size()) return;
  const Item& r = rows[size_t(cur_number)];
  auto* gm = GameManager::instance;
  // One handler serves both buttons. An owned item is equipped at no cost; otherwise honor is
  // tested before apples, so a player short of both hears about honor only.
  if (*r.get != 0) {
    Rules(room_).equip(Detail_Menu, cur_number);
    Close_Screens();
  } else if (Honor() < double(Field_03_Value)) {
    Touch();
    if (gm) gm->Send_System_Message_Honor(Field_03_Value);
  } else if (Apples() < Value_Price) {
    Touch();
    if (gm) gm->Send_System_Message(Json_TextData::Text(kAppleMessageKey));
  } else if (ResourcesManager::instance && ResourcesManager::instance->Update_Apple("-", Value_Price, 0)) {
    Buy_Detail_item();
  }
  // Runs after a refusal too, which restarts the delay of a pending offer.
  Button_Check();
}

// Takes no payment: both callers settle the apples beforehand. It works from its arguments instead
// of the popup's selection, which may have changed or gone by the time a video ends.
void UI_Facility_Menu_Detail::Grant_Item(const facility::Category& category, int number) {
  auto rows = Items(category);
  if (number < 0 || size_t(number) >= rows.size()) {
    plat::Log::Error("No item " + std::to_string(number) + " in facility category " + category.key +
                     "; nothing granted");
    return;
  }
  // Must be worked out before the flag below is set; afterwards the category would always seem to
  // own something and its table, chair, stand or cushion would not be built.
  const bool first = std::none_of(rows.begin(), rows.end(), [](const Item& r) { return *r.get == 1; });
  if (first) Build_Place(category);
  Item& r = rows[size_t(number)];
  *r.get = 1;
  *r.set = 1;
  // Follows the owned flag, since the report looks for it in the table.
  Count_Report(category);
  const RoomRules& rules = Rules(category.room);
  auto honor = [&r] {
    if (ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", r.addHonor, 1);
  };
  // Exactly one of the two honor calls runs; the room's rule decides only on which side of
  // equipping it falls.
  if (rules.honorBeforeEquip) honor();
  rules.equip(category.key, number);  // saves the table, the owned flag with it
  if (!rules.honorBeforeEquip) honor();
  if (UI_Facility::instance) (UI_Facility::instance->*rules.refill)();
  if (Json_Achievement_Quest::instance)
    Json_Achievement_Quest::instance->Count_Achievement(kAchievementFacilityBought, 1);
}

void UI_Facility_Menu_Detail::Buy_Detail_item() {
  const facility::Category* category = Shown_Category();
  if (!category) return;
  Grant_Item(*category, cur_number);
  Button_Check();
  Close_Screens();
}

// Hides the detail popups of all three rooms along with the menu, so it works whichever room the
// grant was for.
void UI_Facility_Menu_Detail::Close_Screens() {
  for (Room room : {kMassage, kHair, kRest}) Hide_Detail(room);
  plat::Runtime::Current().popups().Hide(UI_Facility::kPopup);
}

// Closes only this room's detail and leaves the menu beneath it open.
void UI_Facility_Menu_Detail::Hide_Popup() {
  Touch();
  Withdraw_AD();
  if (UI_Facility::instance) UI_Facility::instance->Show_Banner();
  Hide_Detail(room_);
}

// ---- The rewarded-video offer ----

void UI_Facility_Menu_Detail::Withdraw_AD() {
  StopCoroutine("Active_AD");
  // The banner gives way only once the offer is visible, so an offer still in its delay has no
  // banner to bring back.
  if (!Shown(AD_Object)) return;
  Show(AD_Object, false);
  if (UI_Facility::instance) UI_Facility::instance->Show_Banner();
}

void UI_Facility_Menu_Detail::Check_AD() {
  StopCoroutine("Active_AD");
  Show(AD_Object, false);
  const int apples = Apples();
  const int gap = Value_Price - apples;
  // No offer while honor is the obstacle, since a video would not lift it, nor with no apples at
  // all. At 30 honor, a price of 10000 and 6000 apples leave a gap of 4000, just inside the first
  // band.
  if (Honor() < double(Field_03_Value) || apples < 1) return;
  if (In_Offer_Band(room_, Honor(), gap)) {
    // The name must match the one given to StopCoroutine, or changing the selection would not
    // cancel the delay.
    StartCoroutine(Delay_Active_AD(), "Active_AD");
  } else {
    if (UI_Facility::instance) UI_Facility::instance->Show_Banner();
    Show(AD_Object, false);
  }
}

plat::Co UI_Facility_Menu_Detail::Delay_Active_AD() {
  co_await plat::Wait(kOfferDelaySeconds);
  Active_AD();
}

// The offer and the banner trade places; Withdraw_AD reverses both.
void UI_Facility_Menu_Detail::Active_AD() {
  if (UI_Facility::instance) UI_Facility::instance->Hide_Banner();
  Show(AD_Object, true);
}

void UI_Facility_Menu_Detail::View_Ad() {
  if (!Shown(AD_Object) || !ADManager::instance) return;
  Touch();
  const auto rows = Get_JsonData();
  if (cur_number < 0 || size_t(cur_number) >= rows.size()) return;
  // Records the row number together with the item's own id, so the completion can tell whether
  // that row still holds the same item.
  const Offer offer{room_, Detail_Menu, cur_number, rows[size_t(cur_number)].index};
  // The callback holds a copy of the offer and no pointer to the popup, which may be closed or
  // destroyed before the video ends.
  ADManager::instance->ViewAD(Rules(room_).ad, [offer] { View_Ad_Complete(offer); });
}

void UI_Facility_Menu_Detail::View_Ad_Complete(const Offer& offer) {
  const facility::Category* category = Category_Of(offer.key);
  const auto rows = category ? Items(*category) : std::vector<Item>{};
  if (!category || category->room != offer.room || offer.number < 0 || size_t(offer.number) >= rows.size() ||
      rows[size_t(offer.number)].index != offer.itemId) {
    plat::Log::Error("The facility video's item " + std::to_string(offer.itemId) + " is not in " + offer.key +
                     "; nothing granted");
    return;
  }
  // The item may have been bought in the meantime; leaving here keeps the player's apples
  // untouched.
  if (*rows[size_t(offer.number)].get != 0) {
    plat::Log::Info("Facility item " + std::to_string(offer.itemId) + " is owned already; the video grants nothing");
    if (auto* open = Current(offer.room)) open->Button_Check();
    return;
  }
  // The video covers the shortfall, so the price is the whole balance held now: 6000 apples pay
  // for an item costing 10000.
  if (const int apples = Apples(); apples > 0 && ResourcesManager::instance)
    ResourcesManager::instance->Update_Apple("-", apples, 0);
  Grant_Item(*category, offer.number);
  if (auto* open = Current(offer.room)) open->Button_Check();
  Close_Screens();
}

// ---- Item cells ----

void UI_Facility_Menu_Detail_Item::Select_Item() {
  Touch();
  // The id and num were given to the cell by Set_Detail; a tap with no popup on screen plays the
  // sound and selects nothing.
  if (auto* popup = UI_Facility_Menu_Detail::Current(room_)) popup->Select_Detail_Item(id, num);
}

void UI_Facility_Menu_Detail_Item::Check_Selected() {
  auto* popup = UI_Facility_Menu_Detail::Current(room_);
  // Compares item ids rather than positions, and clears the mark when the room has no popup
  // showing.
  Show(Selected, popup && id == popup->cur_Index);
}
