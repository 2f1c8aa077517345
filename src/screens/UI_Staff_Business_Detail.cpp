/*
 * Shows one business staff member and carries out hiring, upgrading and the ad that shortens the
 * wait for an upgrade. Get_Data is the centre: it finds the record by staff_num, redraws the popup
 * and chooses between the banner and the delayed ad offer. Hiring, upgrading and a finished ad
 * change the record, save the table and then call Get_Data, so the view follows the record.
 * Between those calls the fixed step only moves the upgrade gauge and its remaining time, once a
 * hired member has switched TimeOn on.
 */
#include "screens/UI_Staff_Business_Detail.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_TextData.h"
#include "screens/UI_Staff.h"
#include "services/ADManager.h"
#include "services/ToolAdsManager.h"
#include "shop/BusinessManager.h"
#include "shop/EmployeeManager.h"
#include "shop/ReportManager.h"
#include "tables/BusinessRole.h"
#include "tables/CalcurationBusinessStaff.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;
using namespace business_role;

namespace {

constexpr const char* kStaffPopup = "UI-Popup_Staff";
constexpr int kHired = Json_Staff_Business::kHired;
constexpr int kAvailable = 1;
constexpr float kWorkingIconScale = 1.0f;
constexpr float kRestingIconScale = 0.6f;
// Icon and value beside a label, in the icon's widths past the label's end.
constexpr float kIconGap = 0.7f;
constexpr float kValueGap = 0.6f;

enum class Icon { Role, Time, Honor };

// One stat line of a role: its label's record field, its value at a level and its icon.
struct Stat {
  // A pointer to the member, so a role's lines can be described without a record at hand;
  // Show_Lines applies it to the current one.
  MaskedString Data_Staff_Business::*label;
  std::function<std::string(int lv)> value;
  Icon icon;
};

// Whole seconds without larger units: 90 reads "90s".
std::string Seconds(double s) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0fs", s);
  return buffer;
}

// Chosen by the record's index, not by its place in the table. Three lines are the most the popup
// can hold, and an unknown role gets none, which hides them all.
std::vector<Stat> Stats_Of(int index) {
  using C = CalcurationBusinessStaff;
  // The index is captured by value because the functions are called after this one has returned.
  auto honor = [index](int lv) { return std::to_string(C::CalcurationBusinessHonor(index, lv)); };
  switch (index) {
    case IdOf(kCounter):
    case IdOf(kService):
    case IdOf(kCleaning):
      return {{&Data_Staff_Business::Staff_Business_field_02,
               [index](int lv) { return Seconds(C::CalcurationBusinessWorkTime(index, lv)); }, Icon::Role},
              {&Data_Staff_Business::Staff_Business_field_03,
               [index](int lv) { return Seconds(C::CalcurationBusinessRestTime(index, lv)); }, Icon::Time},
              {&Data_Staff_Business::Staff_Business_field_04, honor, Icon::Honor}};
    case IdOf(kPromote):
      return {{&Data_Staff_Business::Staff_Business_field_02,
               [](int lv) { return Seconds(C::CalcurationBusinessPromoteTime(lv)); }, Icon::Role},
              {&Data_Staff_Business::Staff_Business_field_04, honor, Icon::Honor}};
    case IdOf(kWig):
      return {{&Data_Staff_Business::Staff_Business_field_02,
               [](int lv) { return std::to_string(C::CalcurationBusinessCraftMaximum(lv)); }, Icon::Role},
              {&Data_Staff_Business::Staff_Business_field_03,
               [](int lv) { return std::to_string(C::CalcurationBusinessMultipleCraft(lv)); }, Icon::Role},
              {&Data_Staff_Business::Staff_Business_field_04, honor, Icon::Honor}};
    default: return {};
  }
}

void Show_Text(plat::GameObject* obj, const std::string& text) {
  if (obj && obj->label) obj->label->text = text;
}

// A picture number past the end of the list keeps the old sprite.
void Show_Sprite(plat::GameObject* obj, const std::vector<std::string>& sprites, size_t i) {
  if (obj && obj->image && i < sprites.size()) obj->image->sprite = sprites[i];
}

void Show(plat::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

void Touch() { SoundManager::Play(SoundManager::Touch); }

void Message(const char* key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
}

// The icon's box width in pixels, as the builder gave it.
float Width(const plat::GameObject& obj) { return obj.size * 100 * std::fabs(obj.scale.x); }

// Icon and value follow the label's text, wherever the text ends.
void Place_After_Label(const plat::GameObject& label, plat::GameObject* icon, plat::GameObject* value) {
  if (!label.label || !icon) return;
  // Takes the label's position as the centre of its box. A box 200 wide at 0 starts at -100, and
  // text 80 wide ends at -20. An icon 40 wide then stands at -20 + 28 = 8, and a value box 100
  // wide at 8 + 24 + 50 = 82, so its left edge is at 32.
  const float left = label.position.x - label.label->boxWidth / 2;
  // Text wider than the box counts only up to the box's edge, which keeps the icon from drifting
  // further right.
  const float w = std::min(label.label->PreferredWidth(), label.label->boxWidth);
  const float i = Width(*icon);
  icon->position.x = left + w + kIconGap * i;
  if (value && value->label) value->position.x = icon->position.x + kValueGap * i + value->label->boxWidth / 2;
}

}  // namespace

void UI_Staff_Business_Detail::Start() {
  // Must be set before Get_Data, which compares the level with it.
  MaxLv = kMaxLv;
  Get_Data();
}

void UI_Staff_Business_Detail::FixedUpdate() {
  if (TimeOn) TimeCheck();
}

// The share of the current level's training time that has passed: 1800 of 3600 seconds give 0.5.
// It is not capped, so callers test for 1 or more.
float UI_Staff_Business_Detail::Upgrade_Fill(const Data_Staff_Business& staff) {
  const float T = float(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(staff.index, staff.Staff_Business_lv));
  return float(double(staff.Staff_Business_time)) / T;
}

int UI_Staff_Business_Detail::Get_BusinessLV() const { return data_staff ? int(data_staff->Staff_Business_lv) : 0; }

void UI_Staff_Business_Detail::Get_Data() {
  auto* table = Json_Staff_Business::instance;
  if (!table || staff_num < 0 || size_t(staff_num) >= table->List_Business_Staff.size()) {
    // Without a record the buttons and the redraws return early, so a wrong number does not act on
    // the previous member.
    data_staff.reset();
    return;
  }
  data_staff = table->List_Business_Staff[size_t(staff_num)];
  // Fetched before Show_Data, which draws the member's picture from this list.
  if (BusinessManager::instance) Sprite_Business = BusinessManager::instance->Sprite_Popup_BusinessStaff;
  Show_Data();
  const int lv = data_staff->Staff_Business_lv;
  const bool full = Upgrade_Fill(*data_staff) >= 1;
  const bool hired = int(data_staff->Staff_Business_get) == kHired;
  if (!full && lv < int(MaxLv) && hired) {
    // Restarts the wait, so repeated calls leave one pending swap instead of several. Until it
    // runs out the banner or the ad offer stays as it was.
    StopCoroutine("Active_AD");
    StartCoroutine(Delayed_Active_AD(), "Active_AD");
  } else if (!full && lv < int(MaxLv)) {
    Show_Banner(true);
  } else {
    // Training is complete or the top level is reached, so there is no time left to shorten. A
    // pending swap is cancelled first, or it would bring the offer back later.
    StopCoroutine("Active_AD");
    Show_Banner(true);
    Show(AD_Object, false);
  }
}

plat::Co UI_Staff_Business_Detail::Delayed_Active_AD() {
  co_await plat::Wait(kAdDelaySeconds);
  Active_AD();
}

void UI_Staff_Business_Detail::Active_AD() {
  // The banner makes way for the ad offer.
  Show_Banner(false);
  Show(AD_Object, true);
}

// Brings back the banner that the ad offer may have hidden.
void UI_Staff_Business_Detail::Hide_Popup() { Show_Banner(true); }

void UI_Staff_Business_Detail::Show_Banner(bool shown) {
  if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(shown);
}

void UI_Staff_Business_Detail::Show_Data() {
  if (!data_staff) return;
  const Data_Staff_Business& staff = *data_staff;
  // Pictures are stored in table order, so they use staff_num, while the price and value formulas
  // use the record's own index.
  const size_t at = size_t(staff_num);
  Show_Sprite(Field_Icon, Sprite_Business, at);
  if (Business_Icon) {
    // A working member shows the role's icon at full size, a member not at work the shared icon at
    // 0.6 of it. Another state leaves the icon alone.
    if (int(staff.Staff_Business_work) == 1) {
      Show_Sprite(Business_Icon, Sprite_Business_Icon, at);
      Business_Icon->scale = {kWorkingIconScale, kWorkingIconScale, 1};
    } else if (int(staff.Staff_Business_work) == 0) {
      Show_Sprite(Business_Icon, {Sprite_Working_Icon}, 0);
      Business_Icon->scale = {kRestingIconScale, kRestingIconScale, 1};
    }
  }
  Show_Text(Field_Name, Json_TextData::Text(staff.Staff_Business_name));
  Show_Text(Field_Content, Json_TextData::Text(staff.Staff_Business_content));
  Show_Text(Field_01_Text, Json_TextData::Text(staff.Staff_Business_field_01));
  const int lv = staff.Staff_Business_lv;
  Show_Text(Field_01_Value_Text, std::to_string(lv));
  // The next level's values are shown only to a hired member below the top, so lv + 1 never passes
  // kMaxLv.
  Show_Lines(lv, int(staff.Staff_Business_get) == kHired && lv <= kMaxLv - 1);

  switch (int(staff.Staff_Business_get)) {
    case kHired:
      Show(Field_Employee, false);
      Show(Field_Upgrade, true);
      // From here on the fixed step keeps the gauge moving.
      TimeOn = true;
      if (lv >= int(MaxLv))
        Show(Field_Upgrade, false);
      else
        Show_Text(Field_Upgrade_Price,
                  std::to_string(CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(staff.index, lv)));
      break;
    case kAvailable:
      Show(Field_Employee, true);
      Show_Text(Field_Employee_Price, std::to_string(int(staff.Staff_Business_buy)));
      Show(Field_Upgrade, false);
      break;
    // In other states the hire and upgrade blocks stay as they were.
    default: break;
  }
  // Draws the gauge at once instead of leaving it stale until the next fixed step.
  if (TimeOn) TimeCheck();
}

// Needs a loaded record, which Show_Data checks before the call. Stats fill the lines from the
// top: a role with two stats uses Field_02 and Field_03, and Field_04 is hidden.
void UI_Staff_Business_Detail::Show_Lines(int lv, bool next) {
  const std::vector<Stat> stats = Stats_Of(data_staff->index);
  Field_Line* lines[] = {&Field_02, &Field_03, &Field_04};
  for (size_t n = 0; n < std::size(lines); ++n) {
    Field_Line& line = *lines[n];
    Show(line.line, n < stats.size());
    if (n >= stats.size()) continue;
    const Stat& stat = stats[n];
    std::string icon;
    switch (stat.icon) {
      case Icon::Role:
        // The role's own picture marks the values that belong to its work, while times and honor
        // share icons across roles.
        icon = size_t(staff_num) < Sprite_Business_Icon.size() ? Sprite_Business_Icon[size_t(staff_num)] : "";
        break;
      case Icon::Time: icon = Sprite_Value_Icon.size() > 0 ? Sprite_Value_Icon[0] : ""; break;
      case Icon::Honor: icon = Sprite_Value_Icon.size() > 1 ? Sprite_Value_Icon[1] : ""; break;
    }
    Show_Text(line.Text, Json_TextData::Text((*data_staff).*stat.label));
    Show_Text(line.Value_Text, stat.value(lv));
    if (line.Icon && line.Icon->image) line.Icon->image->sprite = icon;
    // Comes after the label's text is set, since the text's width decides where the icon and value
    // go.
    if (line.Text) Place_After_Label(*line.Text, line.Icon, line.Value_Text);
    Show(line.Next, next);
    if (!next) continue;
    Show_Text(line.Next_Value_Text, stat.value(lv + 1));
    if (line.Next_Icon && line.Next_Icon->image) line.Next_Icon->image->sprite = icon;
  }
}

// Splits the time into units and leaves out those that are zero: 93784 seconds give "1d 2h 3m 4s "
// and 3600 give "1h ". Every unit brings its own trailing space, and less than one second gives an
// empty text.
std::string UI_Staff_Business_Detail::Remain_Text(float r) {
  const long long days = (long long)std::trunc(r / 86400) % 365;
  const long long hours = (long long)std::trunc(r / 3600) % 24;
  const long long minutes = (long long)std::trunc(r / 60) % 60;
  const long long seconds = (long long)std::trunc(r) % 60;
  std::string text;
  const std::pair<long long, const char*> parts[] = {{days, "d "}, {hours, "h "}, {minutes, "m "}, {seconds, "s "}};
  for (const auto& [n, unit] : parts)
    if (n > 0) text += std::to_string(n) + unit;
  return text;
}

void UI_Staff_Business_Detail::TimeCheck() {
  if (!data_staff) return;
  const Data_Staff_Business& staff = *data_staff;
  // These starting values are what the top level shows. Below it the gauge follows the training
  // time, and the label changes to the time left while the gauge is not yet full.
  float fill = 1;
  std::string label = "MAX";
  if (int(staff.Staff_Business_lv) < int(MaxLv)) {
    const float T =
        float(CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(staff.index, staff.Staff_Business_lv));
    fill = Upgrade_Fill(staff);
    if (fill < 1) label = Remain_Text(T - float(double(staff.Staff_Business_time)));
  }
  if (Field_Upgrade_Gauge && Field_Upgrade_Gauge->image) Field_Upgrade_Gauge->image->SetFill(fill);
  Show_Text(Field_Upgrade_RemainTime, label);
}

void UI_Staff_Business_Detail::Buy_BusinessStaff() {
  if (!data_staff || !ResourcesManager::instance) return;
  Data_Staff_Business& staff = *data_staff;
  auto* resources = ResourcesManager::instance;
  // Checked before anything changes, so a shortage costs nothing and leaves the popup open.
  if (int(resources->Value_Apple) < int(staff.Staff_Business_buy)) {
    Touch();
    return Message("Popup_Apple_Message_00");
  }
  SoundManager::Play(SoundManager::Facility_Buy);
  resources->Update_Apple("-", staff.Staff_Business_buy, 0);
  resources->Update_Honor("+", CalcurationBusinessStaff::CalcurationBusinessHonor(staff.index, 1), 1);
  staff.Staff_Business_get = kHired;
  // A new member starts with a full work period for the level and no rest running.
  staff.Staff_Business_rest_time = 0;
  staff.Staff_Business_work_time =
      CalcurationBusinessStaff::CalcurationBusinessWorkTime(staff.index, staff.Staff_Business_lv);
  Json_Staff_Business::instance->Save_Json_Staff_Business();
  Get_Data();
  // The staff list behind this popup holds rows of its own, which need their own redraw.
  if (UI_Staff::instance) UI_Staff::instance->Refresh_Staff_Business();
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;

  auto* screen = ScreenControl::instance;
  auto report = [](int id) {
    if (ReportManager::instance) ReportManager::instance->Get_Report(id);
  };
  // The view moves to the room that goes with the role; promotion and cleaning also bring in a
  // report.
  switch (int(staff.index)) {
    case IdOf(kCounter):
      if (screen) screen->SwipeToMassage();
      break;
    case IdOf(kPromote):
      report(kHireReport_Promote);
      if (screen) screen->SwipeToMassage();
      break;
    case IdOf(kService):
      if (screen) screen->SwipeToRestroom();
      break;
    case IdOf(kCleaning):
      report(kHireReport_Cleaning);
      if (screen) screen->SwipeToRestroom();
      break;
    case IdOf(kWig):
      if (screen) screen->SwipeToHair();
      break;
    default: break;
  }
  if (EmployeeManager::instance) EmployeeManager::instance->GetReport_StaffCount_10();
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementHire, 1);
  // Closes the detail and the staff list, leaving the room just swiped to.
  auto& popups = plat::Runtime::Current().popups();
  popups.Hide(kPopup);
  popups.Hide(kStaffPopup);
}

void UI_Staff_Business_Detail::Upgrade_BusiniessStaff() {
  Touch();
  if (!data_staff || !ResourcesManager::instance) return;
  Data_Staff_Business& staff = *data_staff;
  const int lv = staff.Staff_Business_lv;
  const int price = CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(staff.index, lv);
  // The checks run in the order level, training time, apples. The first that fails gives the
  // message, and nothing has been spent or changed by then.
  if (lv >= int(MaxLv)) return Message("Button_Training_01");
  if (Upgrade_Fill(staff) < 1) return Message("Popup_Business_Message_01");
  auto* resources = ResourcesManager::instance;
  if (int(resources->Value_Apple) < price) return Message("Popup_Apple_Message_00");
  resources->Update_Apple("-", price, 0);
  Message("Popup_Business_Message_00");
  // Hiring has already paid the honor of level 1, so an upgrade adds only the difference. If level
  // 1 is worth 10 and level 2 is worth 15, hiring gives 10 and the upgrade 5, which makes 15 in
  // total.
  resources->Update_Honor("+",
                          CalcurationBusinessStaff::CalcurationBusinessHonor(staff.index, lv + 1) -
                              CalcurationBusinessStaff::CalcurationBusinessHonor(staff.index, lv),
                          1);
  // The time is measured against the current level's duration, so it restarts together with the
  // new level. Time beyond what was needed is not carried over.
  staff.Staff_Business_time = 0;
  staff.Staff_Business_lv = lv + 1;
  Json_Staff_Business::instance->Save_Json_Staff_Business();
  Get_Data();
}

void UI_Staff_Business_Detail::View_Ad() {
  Touch();
  if (!ADManager::instance) return;
  // Copied now, because the popup may show another member or be gone by the time the ad ends.
  const int position = staff_num;
  ADManager::instance->ViewAD(ADType::Increase_BusinessStaff_UpgradeTime, [position] { Ad_Complete(position); });
}

// Works on the table by position instead of on an open popup, so the reward also counts after the
// popup has closed. The position is checked again because the table is looked up afresh.
void UI_Staff_Business_Detail::Ad_Complete(int position) {
  auto* table = Json_Staff_Business::instance;
  if (!table || position < 0 || size_t(position) >= table->List_Business_Staff.size()) return;
  Data_Staff_Business& staff = *table->List_Business_Staff[size_t(position)];
  // Added to the time already trained, so it may pass the needed amount; Upgrade_Fill then gives
  // more than 1, which counts as complete.
  staff.Staff_Business_time = double(staff.Staff_Business_time) + kAdSeconds;
  table->Save_Json_Staff_Business();
  // Redraws only if the popup still shows this member. Get_Data then also withdraws the ad offer
  // if the training is now complete.
  if (instance && instance->staff_num == position) instance->Get_Data();
}
