/*
 * Runs the facility menu: tabs whose icons are made when first needed, and icons that show a
 * category's chosen item or an empty mark. A tap on an icon goes through the menu's singleton to
 * the room's detail popup, which is then given the category id. Icons don't follow the data by
 * themselves; Set_Data has to run again after a change, and the menu's update methods do that for
 * a whole tab.
 */
#include "screens/UI_Facility.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "services/ToolAdsManager.h"

using plat::GameObject;

namespace {

void Touch() { SoundManager::Play(SoundManager::Touch); }

void Show(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Look 0 is the unselected tab and 1 the selected one. A sprite list too short for the look leaves
// the old picture.
void Tab_Look(GameObject* tab, const std::vector<std::string>& sprites, size_t look) {
  if (tab && tab->image && look < sprites.size()) tab->image->sprite = sprites[look];
}

Data_User* User() { return Json_UserData::instance ? Json_UserData::instance->UserData.get() : nullptr; }

}  // namespace

// Null for an id that is no tab, which Select_Menu tests before using the field.
std::vector<GameObject*>* UI_Facility::Field(int tab) {
  switch (tab) {
    case kMassageObjects: return &Menu_Massage_Field;
    case kHairObjects: return &Menu_Hair_Field;
    case kRestObjects: return &Menu_Restroom_Field;
  }
  return nullptr;
}

// Everything is switched off first and then one tab is switched on, so two tabs can't stay lit
// together.
void UI_Facility::Select_Menu(int id) {
  Touch();
  Show(Menu_Massage, false);
  Show(Menu_Hair, false);
  Show(Menu_Restroom, false);
  Tab_Look(Btn_Massage, Sprite_Massage, 0);
  Tab_Look(Btn_Hair, Sprite_Hair, 0);
  Tab_Look(Btn_Restroom, Sprite_Restroom, 0);
  Show(Menu_Field, true);
  // Stays -1 until the tab is set up, and for an unknown id it remains so. Icons are made only
  // while the field is empty, so later visits reuse them, and a maker that returned nothing is
  // asked again.
  Cur_Menu = -1;
  // Made while its tab is hidden, so its icons wake whole when the tab shows.
  if (auto* field = Field(id); field && field->empty() && Make_Field) *field = Make_Field(id);
  if (id == kMassageObjects) {
    Show(Menu_Massage, true);
    Tab_Look(Btn_Massage, Sprite_Massage, 1);
  } else if (id == kRestObjects) {
    Show(Menu_Restroom, true);
    Tab_Look(Btn_Restroom, Sprite_Restroom, 1);
  } else if (id == kHairObjects) {
    Show(Menu_Hair, true);
    Tab_Look(Btn_Hair, Sprite_Hair, 1);
    // 1 shows the open part and 0 the requirement. Another value, or -1 for a missing user record,
    // leaves both as they were.
    const int open = User() ? int(User()->UserData_Hair_Open) : -1;
    if (open == 1 || open == 0) {
      Show(Open_Hair, open == 1);
      Show(Require_Hair, open == 0);
    }
  } else {
    return;
  }
  Cur_Menu = id;
}

// The popup must be shown first, because the detail component is looked up on the object that Show
// returns. A popup without that component is still returned, just not filled.
GameObject* UI_Facility::Open_Detail(facility::Room room, int id) {
  GameObject* popup = plat::Runtime::Current().popups().Show(facility::kDetailPopups[room]);
  if (!popup) return nullptr;
  if (auto* detail = popup->GetComponent<UI_Facility_Menu_Detail>()) detail->Set_Detail(id);
  return popup;
}

void UI_Facility::Go_Menu_Detail_Massage(int id) {
  Touch();
  Open_Detail(facility::kMassage, id);
}

void UI_Facility::Go_Menu_Detail_Hair(int id) {
  Touch();
  Open_Detail(facility::kHair, id);
}

void UI_Facility::Go_Menu_Detail_Restroom(int id) {
  Touch();
  Open_Detail(facility::kRest, id);
}

void UI_Facility::Back_Menu_Field() { Show(Menu_Field, true); }

// Null entries and objects without an icon component are skipped. A tab not yet opened has an
// empty field, so refilling it does nothing.
void UI_Facility::Refill(const std::vector<GameObject*>& icons) {
  for (GameObject* obj : icons)
    if (auto* icon = obj ? obj->GetComponent<UI_Facility_Icon>() : nullptr) icon->Set_Data();
}

void UI_Facility::Update_Massage_Field_Icon() { Refill(Menu_Massage_Field); }
void UI_Facility::Update_Hair_Field_Icon() { Refill(Menu_Hair_Field); }
void UI_Facility::Update_Restroom_Field_Icon() { Refill(Menu_Restroom_Field); }

// The banner is asked for only once the game is initialized and outside the tutorial; a missing
// GameManager counts as not ready.
void UI_Facility::Show_Banner() {
  auto* gm = GameManager::instance;
  ToolAdsManager::Show_Screen_Banner(loadBanner, gm && gm->isGameInitialize && !gm->isTutorial);
}

void UI_Facility::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Facility::Hide_Popup() {
  Touch();
  Hide_Banner();
  plat::Runtime::Current().popups().Hide(kPopup);
}

// ---- Category icons ----

std::vector<facility::Item> UI_Facility_Icon::Get_JsonData() {
  // An id belonging to another room gives no rows. On a match this also fills `sprites`, which
  // Set_Data reads afterwards.
  const facility::Category* category = facility::Category_Of(id);
  if (!category || category->room != room_) return {};
  sprites = facility::Icon_Sprites(*category);
  return facility::Items(*category);
}

// One owned item is enough to enable the category. An unknown or foreign id gives 0, so the icon
// shows as empty.
int UI_Facility_Icon::Get_Enable() const {
  const facility::Category* category = facility::Category_Of(id);
  if (!category || category->room != room_) return 0;
  for (const auto& item : facility::Items(*category))
    if (*item.get == 1) return 1;
  return 0;
}

void UI_Facility_Icon::Set_Data() {
  Enable = Get_Enable();
  Show(Empty, Enable == 0);
  Show(icon, Enable != 0);
  // An empty category stops here, leaving the sprite and special mark as they were.
  if (Enable == 0) return;
  const std::vector<facility::Item> rows = Get_JsonData();
  size_t shown = 0;
  // The last row in use wins: set flags 0, 1, 1 give row 2. With none set, row 0 is shown.
  for (size_t i = 0; i < rows.size(); ++i)
    if (*rows[i].set == 1) shown = i;
  // A special value other than 0 or 1 leaves the mark unchanged.
  if (ui_Special && shown < rows.size() && (rows[shown].special == 0 || rows[shown].special == 1))
    ui_Special->SetActive(rows[shown].special == 1);
  // Row and sprite share one index, so both lists must keep the same order.
  if (icon && icon->image && shown < sprites.size()) icon->image->sprite = sprites[shown];
}

void UI_Facility_Icon::Go_Menu_Detail() {
  auto* menu = UI_Facility::instance;
  if (!menu) return;
  switch (room_) {
    case facility::kMassage: menu->Go_Menu_Detail_Massage(id); break;
    case facility::kRest: menu->Go_Menu_Detail_Restroom(id); break;
    case facility::kHair:
      // The sale stand opens only when the user record says so, and a missing record counts as
      // closed. The player then gets a message, with no touch sound and no popup, since both come
      // from the call below.
      if (id == UI_Facility::kSaleStandId &&
          !(User() && int(User()->UserData_Hair_Salestand_Open) == UI_Facility::kSaleStandOpen)) {
        const std::string key = UI_Facility::kSaleStandClosedKey;
        if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
        return;
      }
      menu->Go_Menu_Detail_Hair(id);
      break;
  }
}
