/*
 * Turns the slider's position into a craft order and places it. Each fixed step reads the count
 * and, when the count, the wig or the tutorial state has changed, recomputes the order and redraws
 * its labels. The order button refreshes the same stored numbers, checks apples and wool against
 * them and passes them to CraftManager, whose isCraftEnable flag then decides whether the detail
 * popup, the quests and the tutorial hear of the batch.
 */
#include "screens/UI_Salestand_Wig_Craft.h"

#include <algorithm>
#include <cmath>

#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "screens/Stand_Screens_Common.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "shop/CraftManager.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/CalcurationCraftWig.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;
using Calcuration_Data_Hair::CalcurationCraftWig;
using namespace stand_screens;

// Shows at most the two largest units and drops the rest: 3725 seconds are 1 hour, 2 minutes and 5
// seconds and read "1h 2m". Zero and negative times read "0s".
std::string UI_Salestand_Wig_Craft::Time_Text(double seconds) {
  const long long t = static_cast<long long>(std::trunc(std::max(0.0, seconds)));
  // Whole hours: a batch of more than a day shows all of its hours.
  const long long h = t / 3600, m = t / 60 % 60, s = t % 60;
  if (h > 0) return std::to_string(h) + "h" + (m > 0 ? " " + std::to_string(m) + "m" : "");
  if (m > 0) return std::to_string(m) + "m" + (s > 0 ? " " + std::to_string(s) + "s" : "");
  return std::to_string(s) + "s";
}

void UI_Salestand_Wig_Craft::Check_Maximum() {
  if (!Craft_Slider) return;
  if (!Craft_Slider->slider) Craft_Slider->slider.emplace();
  auto& slider = *Craft_Slider->slider;
  slider.minValue = 1;
  slider.value = 1;
  craft_count = 1;
  auto* business = Json_Staff_Business::instance;
  if (!business || business->List_Business_Staff.size() <= size_t(kWigStaffRow)) return;
  const Data_Staff_Business& staff = *business->List_Business_Staff[size_t(kWigStaffRow)];
  // Hiring raises the top of the range from 3 by the level's bonus, so a bonus of 2 allows 5. A
  // state outside these cases keeps the range's old top.
  switch (int(staff.Staff_Business_get)) {
    case 0:
    case 1: slider.maxValue = kBaseMaximum; break;
    case CraftManager::kHired:
      slider.maxValue =
          float(kBaseMaximum + CalcurationBusinessStaff::CalcurationBusinessCraftMaximum(staff.Staff_Business_lv));
      break;
    default: break;
  }
}

// Rounds a dragged value to a whole wig, so 2.6 in a range of 1 to 3 counts as 3.
int UI_Salestand_Wig_Craft::Slider_Count() const {
  if (!Craft_Slider || !Craft_Slider->slider) return craft_count;
  const auto& slider = *Craft_Slider->slider;
  return int(std::lround(std::clamp(slider.value, slider.minValue, slider.maxValue)));
}

void UI_Salestand_Wig_Craft::FixedUpdate() { Update_Values(); }

void UI_Salestand_Wig_Craft::Update_Values() {
  if (!data_wig) return;
  const int n = Slider_Count();
  // Until the tutorial step is done the apples are waived, but the wool is still counted.
  const bool free = !Done(&Json_Tutorial::Tutorial_Craft_Wig);
  // The shown count starts at -1, below the slider's range, so the first call with a wig draws the
  // labels.
  if (n == shown_count_ && free == shown_free_ && data_wig.get() == shown_wig_) return;
  shown_count_ = n, shown_free_ = free, shown_wig_ = data_wig.get();
  const int index = data_wig->index, lv = data_wig->Hair_Wig_Lv;
  craft_count = n;
  craft_time = CalcurationCraftWig::CalcurationCraftWigTime(index, lv, n);
  craft_material = CalcurationCraftWig::CalcurationCraftWigMaterial(index, lv, n);
  craft_price = free ? 0 : CalcurationCraftWig::CalcurationCraftWigPrice(index, lv, n);
  plat::SetLabelText(Craft_Count, std::to_string(n));
  plat::SetLabelText(Craft_Material, std::to_string(craft_material));
  plat::SetLabelText(Craft_Price, std::to_string(craft_price));
  plat::SetLabelText(Craft_Time, Time_Text(craft_time));
}

void UI_Salestand_Wig_Craft::Button_Min() {
  Touch();
  if (Craft_Slider && Craft_Slider->slider) Craft_Slider->slider->value = Craft_Slider->slider->minValue;
}

void UI_Salestand_Wig_Craft::Button_Max() {
  Touch();
  if (Craft_Slider && Craft_Slider->slider) Craft_Slider->slider->value = Craft_Slider->slider->maxValue;
}

void UI_Salestand_Wig_Craft::Button_Craft() {
  // The slider may have moved since the last fixed step, so the order is brought up to date before
  // it is checked.
  Update_Values();
  auto* users = Json_UserData::instance;
  if (!data_wig || !users || !users->UserData || !CraftManager::instance) return;
  if (int(users->UserData->UserData_Apple) < craft_price) {
    Touch();
    Message("Popup_Apple_Message_00");
    return;
  }
  if (int(users->UserData->UserData_Wool) < craft_material) {
    Touch();
    Message("Popup_Wool_Message_00");
    return;
  }
  // Read before the order is placed, since the same answer picks the craft time and later closes
  // the tutorial step.
  const bool tutorial = !Done(&Json_Tutorial::Tutorial_Craft_Wig);
  CraftManager::instance->Craft_Wig(*data_wig, tutorial ? kTutorialCraftSeconds : craft_time, craft_count, craft_price,
                                    craft_material);
  if (CraftManager::instance->isCraftEnable) {
    if (UI_Salestand_Wig_Detail::instance) UI_Salestand_Wig_Detail::instance->Crafting();
    // Counts wigs, not orders: a batch of 3 adds 3.
    if (Json_Achievement_Quest::instance)
      Json_Achievement_Quest::instance->Count_Achievement(kAchievementCraft, craft_count);
    if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyQuestCraft, craft_count);
    if (tutorial && Json_Tutorial::instance) {
      Json_Tutorial::instance->Complete_Tutorial_Craft_Wig();
      Hide_Tutorial_Spotlight();
    }
  }
  auto& popups = plat::Runtime::Current().popups();
  popups.Hide(kPopup);
  popups.Hide(UI_Salestand_Wig_Detail::kPopup);
}
