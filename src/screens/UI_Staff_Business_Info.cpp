/*
 * Draws one row from its role's shared record. Refresh binds the record and portraits by the row's
 * position, then Get_Status draws them; after that each fixed step updates just the level-up mark.
 * Get_Status can also change and save the table, when the wig role opens for hire. A tap hands the
 * row's position to the detail popup before showing it.
 */
#include "screens/UI_Staff_Business_Info.h"

#include "platform/popup.h"
#include "platform/runtime.h"
#include "screens/StaffKind.h"
#include "screens/UI_Staff_Business_Detail.h"
#include "shop/BusinessManager.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/HairManager.h"
#include "tables/CalcurationBusinessStaff.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;
using namespace staff_screen;

namespace {
bool Sale_Stand_In_Use() {
  auto* hair = HairManager::instance;
  auto* stand = hair && hair->Object_SaleStand ? hair->Object_SaleStand->GetComponent<Data_Hair_SaleStand>() : nullptr;
  return stand && stand->isEnable;
}
}  // namespace

void UI_Staff_Business_Info::Get_StaffData() {
  auto* table = Json_Staff_Business::instance;
  Staff_Business = table && current_num >= 0 && current_num < int(table->List_Business_Staff.size())
                       ? table->List_Business_Staff[size_t(current_num)]
                       : nullptr;
  Staff_Sprites =
      BusinessManager::instance ? BusinessManager::instance->Sprite_Popup_BusinessStaff : std::vector<std::string>{};
}

void UI_Staff_Business_Info::Show_Work_Icon(const std::string& sprite, float scale) {
  if (!Work_Icon || !Work_Icon->image) return;
  // The scale found on first use stays the base for every later one; scaling the current value
  // instead would take a resting icon from 0.5 to 0.25 on the next refresh.
  if (!iconScaleKnown_) iconScale_ = Work_Icon->scale, iconScaleKnown_ = true;
  Work_Icon->image->sprite = sprite;
  Work_Icon->scale = {iconScale_.x * scale, iconScale_.y * scale, iconScale_.z};
}

void UI_Staff_Business_Info::Get_Status() {
  if (!Staff_Business) return;
  auto& staff = *Staff_Business;
  Show(Staff_Info, true);
  Show(Staff_Locked, false);
  if (Staff_Name && Staff_Name->label) Staff_Name->label->text = Text(std::string(staff.Staff_Business_name));
  if (Staff_Icon && Staff_Icon->image && current_num >= 0 && current_num < int(Staff_Sprites.size()))
    Staff_Icon->image->sprite = Staff_Sprites[size_t(current_num)];
  // The wig role moves from locked (0) to for hire (1) once the sale stand is enabled. This must
  // come before get is read below, so that the same pass draws the row unlocked.
  if (int(staff.index) == kWigRole && int(staff.Staff_Business_get) == 0 && Sale_Stand_In_Use()) {
    staff.Staff_Business_get = 1;
    Json_Staff_Business::instance->Save_Json_Staff_Business();
  }
  const int get = staff.Staff_Business_get;
  const float shade = get == Json_Staff_Business::kHired ? 1.0f : kLockedShade;
  if (Staff_Icon) Staff_Icon->color = {shade, shade, shade, 1};
  Show(Staff_Locked, get == 0);
  Show(Work_Icon, get == Json_Staff_Business::kHired);
  if (get != Json_Staff_Business::kHired) return;
  const int work = staff.Staff_Business_work;
  if (work == 1 && current_num >= 0 && current_num < int(Work_Sprites.size()))
    Show_Work_Icon(Work_Sprites[size_t(current_num)], 1);
  else if (work == 0)
    Show_Work_Icon(Work_time_sprite, kRestIconScale);
}

void UI_Staff_Business_Info::TimeCheck() {
  if (!Staff_Business || !Staff_Upgrade) return;
  const auto& staff = *Staff_Business;
  const float needed =
      float(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(staff.index, staff.Staff_Business_lv));
  // A needed time of zero hides the mark and skips the division. With 3600 needed, 1800 gives 0.5
  // and hides it, 3600 gives 1 and shows it.
  Staff_Upgrade->SetActive(needed > 0 && float(double(staff.Staff_Business_time)) / needed >= 1.0f);
}

void UI_Staff_Business_Info::Open_Staff_Detail() {
  Touch();
  if (!Staff_Business) return;
  const int get = Staff_Business->Staff_Business_get;
  if (get == 1 || get == Json_Staff_Business::kHired) {
    auto& popups = plat::Runtime::Current().popups();
    plat::GameObject* popup = popups.Get(kDetailPopup);
    if (!popup) return;
    if (auto* detail = popup->GetComponent<UI_Staff_Business_Detail>()) detail->staff_num = current_num;
    popups.Show(popup);
  } else if (get == 0) {
    const int role = Staff_Business->index;
    // Locked roles from kFirstRole to kLastLockedSilentRole give no message; those outside that
    // range do.
    if (role < kFirstRole || role > kLastLockedSilentRole) System_Message("Popup_Business_Lock_Message_00");
  }
}

void UI_Staff_Business_Info::Insert_To_Json_Staff_Business() {
  auto* table = Json_Staff_Business::instance;
  if (!table || !Staff_Business) return;
  // Matches by role index, not row position, and shares the pointer, so table and row hold the
  // same record.
  for (auto& row : table->List_Business_Staff)
    if (int(row->index) == int(Staff_Business->index)) row = Staff_Business;
  table->Save_Json_Staff_Business();
}
