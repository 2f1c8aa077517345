// The keen player's roads past the first rooms: business staff hired and
// levelled, a lesser member dismissed for a better draw, and the promote
// button pressed while the line is short.
#include <string>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UIManager.h"
#include "guests/WaitingManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "screens/StaffKind.h"
#include "screens/Staff_Screen_Kinds.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Business_Detail.h"
#include "screens/UI_Staff_Employee.h"
#include "screens/UI_Staff_Employee_Kinds.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

namespace {
int Apples() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Apple) : 0; }
int Churu() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Churu) : 0; }
bool Hair_Open() { return room::User() && int(room::User()->UserData_Hair_Open) == 1; }

// The grade a keen player keeps: the one with the best tip.
constexpr int kBestGrade = 3;
// The line is short below this many waiting guests: a promote brings more.
constexpr size_t kShortLine = 3;
}  // namespace

bool AutoPlayer::Grow_Business_Staff() {
  auto* table = Json_Staff_Business::instance;
  if (!Ready(kBusiness) || !table || !UIManager::instance) return false;
  const int spare = Apples() - Room_Savings();
  const std::string detail = UI_Staff_Business_Detail::kPopup;
  for (int n = 0; n < int(table->List_Business_Staff.size()); ++n) {
    const Data_Staff_Business& staff = *table->List_Business_Staff[size_t(n)];
    const int get = staff.Staff_Business_get;
    std::string button, feature;
    if (get == 1 && int(staff.Staff_Business_buy) <= spare) {
      button = "Btn_Employ", feature = "hire business staff";
    } else if (get == Json_Staff_Business::kHired && int(staff.Staff_Business_lv) < UI_Staff_Business_Detail::kMaxLv &&
               UI_Staff_Business_Detail::Upgrade_Fill(staff) >= 1 &&
               CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(staff.index, staff.Staff_Business_lv) <=
                   spare) {
      button = "Btn_Upgrade", feature = "level business staff";
    } else {
      continue;
    }
    return Start(kBusiness, {Tap_Object(UIManager::instance->Btn_Staff), Tap_In(UI_Staff::kPopup, "Btn_Business"),
                             Tap_In(UI_Staff::kPopup, "Row_Business_" + std::to_string(n)), Tap_In(detail, button),
                             Done(feature)});
  }
  return false;
}

namespace {
// The place of a hired, idle member of a lesser grade; -1 when none.
template <typename Kind, typename DetailKind>
int Lesser_Place() {
  const auto* places = Kind::Places();
  if (!places) return -1;
  for (int p = 0; p < int(places->size()); ++p) {
    auto staff = Staff_Of_Place<Kind>(p);
    if (!staff || int(Kind::Get(*staff)) != 1 || int(Kind::Work(*staff)) != kStaffIdle) continue;
    if (int((*staff).*DetailKind::stat) != kBestGrade) return p;
  }
  return -1;
}
}  // namespace

namespace {
// A room's lesser member worth dismissing: every place of the room taken, at least two hired
// (never the last one), and idle and of a lesser grade; -1 when none.
template <typename Kind, typename DetailKind>
int Dismissable_Place(const char* hire_kind) {
  if (hire_kinds::Free_Position(hire_kind, -1) >= 0) return -1;
  int hired = 0;
  if (const auto* staff = Kind::Staff_List())
    for (const auto& member : *staff) hired += int(Kind::Get(*member)) == 1;
  return hired < 2 ? -1 : Lesser_Place<Kind, DetailKind>();
}
}  // namespace

bool AutoPlayer::Dismiss_Lesser_Staff() {
  if (!Ready(kDismiss) || !UIManager::instance) return false;
  // Only with the churu for the hire that follows, a few times a day at most (the errand's pause),
  // so the rooms keep their trained hands; the massage room's first, then the hair room's.
  if (Churu() < UI_Staff_Employee::kPrice) return false;
  const char* tab = "Btn_Massage";
  const char* row = "Row_Massage_";
  const char* detail = MassageStaffKind::kDetailPopup;
  const char* confirm = MassageStaffKind::kDismissPopup;
  const char* feature = "dismiss staff";
  int place = Dismissable_Place<Massage_Staff_Kind, MassageStaffKind>(hire_kinds::kMassage);
  if (place < 0 && Hair_Open()) {
    place = Dismissable_Place<Hair_Staff_Kind, HairStaffKind>(hire_kinds::kHair);
    tab = "Btn_Hair", row = "Row_Hair_", detail = HairStaffKind::kDetailPopup, confirm = HairStaffKind::kDismissPopup;
    feature = "dismiss hair staff";
  }
  if (place < 0) return false;
  return Start(kDismiss, {Tap_Object(UIManager::instance->Btn_Staff), Tap_In(UI_Staff::kPopup, tab),
                          Tap_In(UI_Staff::kPopup, row + std::to_string(place)), Tap_In(detail, "Btn_Dismiss"),
                          Tap_In(confirm, "Button_Confirm"), Done(feature)});
}

bool AutoPlayer::Promote_Guests() {
  auto* ui = UIManager::instance;
  auto* tutorial = Json_Tutorial::instance;
  if (!ui || !tutorial || !Json_Tutorial::IsDone(tutorial->Tutorial_Promote)) return false;
  if (WaitingManager::instance && WaitingManager::instance->List_Waiting.size() >= kShortLine) return false;
  if (!Tappable(ui->Btn_Promote)) return false;
  Note("promote");
  Tap(ui->Btn_Promote);
  return true;
}
