/*
 * Draws one row of the staff list for the place current_num and keeps its rest countdown and fades
 * running. Refresh loads the place, then the record bound to it, then the look of the row; each
 * step reads what the one before stored, so the order matters. Get_Status chooses between the hire
 * prompt, a member at rest and a member who is not. A tap leads to the member's detail or, for an
 * empty place, to hiring.
 */
#include "screens/UI_Staff_Info.h"

#include "core/UIManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "screens/UI_Staff_Detail.h"
#include "shop/RestManager.h"

using namespace staff_screen;

namespace {
void Set_Alpha(plat::GameObject* obj, float alpha) {
  if (obj) obj->color.a = alpha;
}
}  // namespace

template <typename Kind>
void StaffRow<Kind>::Refresh() {
  Get_Data_Inven();
  Get_StaffData();
  Get_Status(0);
}

template <typename Kind>
void StaffRow<Kind>::Get_Data_Inven() {
  Data_Inven = Place_At<Kind>(current_num);
}

template <typename Kind>
void StaffRow<Kind>::Get_StaffData() {
  // Starts from a fresh record so that record_ is not null for an empty place; Get_Status and
  // FixedUpdate dereference it without a test.
  record_ = std::make_shared<Staff>();
  if (auto bound = Staff_At<Kind>(Data_Inven.get())) record_ = bound;
  if (const auto* looks = Kind::Portraits()) Staff_Sprites = *looks;
}

// The fades restart each other without end, so a redraw has to stop them first; otherwise a second
// loop would run over the same objects.
template <typename Kind>
void StaffRow<Kind>::Stop_Fades() {
  auto& tweens = plat::Runtime::Current().tweens();
  for (plat::GameObject* obj : {Staff_Name, Staff_Time_icon, Staff_Time})
    if (obj) tweens.KillTarget(obj);
}

template <typename Kind>
void StaffRow<Kind>::Get_Status(int) {
  const Staff& staff = *record_;
  const int hired = staff.*Kind::get;
  // A value other than 0 or 1 leaves the row as it was drawn before.
  if (hired != 0 && hired != 1) return;
  Stop_Fades();
  // A stopped fade may have left the name partly or wholly transparent.
  Set_Alpha(Staff_Name, 1);
  if (hired == 0) {
    if (Staff_Name && Staff_Name->label) Staff_Name->label->text = Text("Button_Employ");
    Show(Staff_Info, false);
    Show(Staff_Employee, true);
    // Portrait and gauge are cleared so that a freed place does not keep the former member's look.
    if (Staff_Icon && Staff_Icon->image) Staff_Icon->image->sprite.clear();
    if (Staff_Tired_Gauage && Staff_Tired_Gauage->image) Staff_Tired_Gauage->image->SetFill(0);
    return;
  }
  Show(Staff_Info, true);
  Show(Staff_Employee, false);
  const int type = staff.*Kind::type;
  if (Staff_Name && Staff_Name->label) Staff_Name->label->text = Text(Look_Key(Kind::kKeyPrefix, type, "_Name"));
  if (Staff_Icon && Staff_Icon->image && type >= 0 && type < int(Staff_Sprites.size()))
    Staff_Icon->image->sprite = Staff_Sprites[size_t(type)];
  if (Staff_Tired_Gauage && Staff_Tired_Gauage->image) Staff_Tired_Gauage->image->SetFill(Tired_Fill<Kind>(staff));
  const int work = staff.*Kind::work;
  // At rest the name starts transparent with the time on show; the first turn then fades the name
  // in.
  if (work == 2) {
    Show(Staff_Rest_Icon, true);
    Show(Staff_Working, false);
    Set_Alpha(Staff_Name, 0);
    Show(Staff_Time, true);
    Fade_Time();
  } else {
    // Work value 1 shows the working mark; the remaining values show neither mark.
    Show(Staff_Working, work == 1);
    Show(Staff_Rest_Icon, false);
    Show(Staff_Time, false);
  }
}

// Fades the name to nameAlpha and the time with its icon to the opposite, so 1 brings the name in
// and takes the time out. Then `next` runs the reverse turn.
template <typename Kind>
void StaffRow<Kind>::Fade_Turn(float nameAlpha, void (StaffRow::*next)()) {
  auto& tweens = plat::Runtime::Current().tweens();
  auto fade = [&](plat::GameObject* obj, float alpha) {
    return obj ? &tweens.Fade(obj, alpha, kFadeSeconds)->SetDelay(kFadeDelaySeconds).SetEase(plat::Ease::Linear)
               : nullptr;
  };
  fade(Staff_Name, nameAlpha);
  fade(Staff_Time_icon, 1 - nameAlpha);
  // Only the time's fade carries the callback, so `next` runs once per turn and not once per
  // object. A row without Staff_Time makes one turn and stops.
  if (auto* last = fade(Staff_Time, 1 - nameAlpha)) last->OnComplete(Guard([this, next] { (this->*next)(); }));
}

// Fades the time out and the name in, then hands over to Fade_Name, which does the opposite and
// hands back.
template <typename Kind>
void StaffRow<Kind>::Fade_Time() {
  Fade_Turn(1, &StaffRow::Fade_Name);
}

template <typename Kind>
void StaffRow<Kind>::Fade_Name() {
  Fade_Turn(0, &StaffRow::Fade_Time);
}

template <typename Kind>
void StaffRow<Kind>::FixedUpdate() {
  // With no time left the icon is hidden and the text is not touched.
  if (double((*record_).*Kind::time) <= 0) {
    Show(Staff_Time_icon, false);
    return;
  }
  // The bound record is looked up anew on each step, so the countdown follows the table and stops
  // once the place has no member.
  auto bound = Staff_At<Kind>(Data_Inven.get());
  if (!bound) return;
  Show(Staff_Time_icon, true);
  if (Staff_Time && Staff_Time->label)
    Staff_Time->label->text = RestManager::CountdownText(double((*bound).*Kind::time));
}

template <typename Kind>
void StaffRow<Kind>::Open_Staff_Detail() {
  // Depending on the kind, the touch sound plays for every tap or only for an occupied place; the
  // two tests exclude each other, so it does not play twice.
  if (Kind::kTouchOnEveryRowTap) Touch();
  // A missing place row counts as empty and leads to hiring.
  const int slot = Data_Inven ? int((*Data_Inven).*Kind::place_staff) : -1;
  if (slot != -1) {
    if (!Kind::kTouchOnEveryRowTap) Touch();
    Staff_Detail_Of<Kind>::type::Open(current_num);
    return;
  }
  if (UIManager::instance) UIManager::instance->UI_Popup_StaffToEmployee(current_num, Kind::kHireKind);
}

template <typename Kind>
void StaffRow<Kind>::Insert_To_Json() {
  auto* list = Kind::Staff_List();
  if (!list) return;
  // Puts the shared record itself into the list in place of the row with the same index, so later
  // changes through record_ show in the table too. Without a match the list is saved unchanged.
  for (auto& row : *list)
    if (int(row->index) == int(record_->index)) row = record_;
  Kind::Save_Staff();
}

// The member bodies are defined in this file, so both kinds are instantiated here for the other
// files to link against.
template class StaffRow<MassageStaffKind>;
template class StaffRow<HairStaffKind>;
