/*
 * Runs the wig crafting timers on the rows of Json_Hair_Wig, where each row holds its own
 * remaining time, ordered amount, stock and experience. Craft_Wig checks the limit, takes the
 * payment and writes the batch into its row; FixedUpdate counts the rows down and hands a finished
 * one to Complete_Craft. Check_OfflineTime takes the time away off the same rows. A remaining time
 * above 0 is what marks a row as crafting, so the countdown, the limit and the catch-up depend on
 * it.
 */
#include "shop/CraftManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Hair::CalcurationWig;

namespace {

void Save_Wigs() {
  if (Json_Hair_Wig::instance) Json_Hair_Wig::instance->Save_Json_Hair_Wig();
}

}  // namespace

// With no table, or one too short to hold the staff row, one kind may still craft. A hired member
// at level 12 gives 12 / 5 + 2 = 4, the division dropping the remainder. A state outside 0 to 2
// gives 0, which blocks crafting altogether.
int CraftManager::Craft_Limit() {
  auto* business = Json_Staff_Business::instance;
  if (!business || business->List_Business_Staff.size() <= size_t(kWigStaffRow)) return 1;
  const Data_Staff_Business& staff = *business->List_Business_Staff[size_t(kWigStaffRow)];
  switch (int(staff.Staff_Business_get)) {
    case 0:
    case 1: return 1;
    case kHired: return int(staff.Staff_Business_lv) / 5 + 2;
    default: return 0;
  }
}

void CraftManager::Check_MultipleCraft() {
  multiple_craft = 0;
  if (auto* wigs = Json_Hair_Wig::instance)
    for (const auto& wig : wigs->List_Hair_Wig)
      if (double(wig->Hair_Wig_Craft_Time) > 0) ++multiple_craft;
  // Strictly less, because the batch about to be ordered needs a free place: with a limit of 2,
  // one running batch still allows another and two do not.
  isCraftEnable = multiple_craft < Craft_Limit();
}

void CraftManager::Craft_Wig(const Data_Wig& data, double craft_time, int craft_count, int craft_price,
                             int craft_material) {
  // The count is taken afresh, since batches may have ended since the last check. A refusal
  // returns before anything is paid or written.
  Check_MultipleCraft();
  if (!isCraftEnable) {
    room::Sound(kSoundTouch);
    const std::string key = "Popup_Wig_Message_00";
    if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
    return;
  }
  room::Sound(kSoundCraft);
  if (auto* resources = ResourcesManager::instance) {
    resources->Update_Apple("-", craft_price, 0);
    resources->Update_Wool("-", craft_material);
  }
  if (auto* wigs = Json_Hair_Wig::instance) {
    for (auto& wig : wigs->List_Hair_Wig) {
      if (int(wig->index) != int(data.index)) continue;
      wig->Hair_Wig_Expected_Value = craft_count;
      // The time must be above 0, or FixedUpdate takes the row for an idle one and the batch never
      // counts down.
      wig->Hair_Wig_Craft_Time = craft_time;
    }
    Save_Wigs();
    RejoinStep();
  }
  Check_Popup_Data();
}

void CraftManager::FixedUpdate() {
  if (!room::Game_Initialized() || !Json_Hair_Wig::instance) return;
  const double dt = plat::Runtime::Current().deltaTime();
  // Most wigs sit idle at exactly 0: their masked word is compared as it is, without unmasking.
  const MaskedDouble idle = 0.0;
  // Set before the subtraction, so the step that finishes the last batch still counts as busy and
  // the earliest leave is one step later.
  bool counted = false;
  for (auto& wig : Json_Hair_Wig::instance->List_Hair_Wig) {
    if (wig->Hair_Wig_Craft_Time.SameAs(idle) || double(wig->Hair_Wig_Craft_Time) <= 0) continue;
    counted = true;
    wig->Hair_Wig_Craft_Time = double(wig->Hair_Wig_Craft_Time) - dt;
    if (double(wig->Hair_Wig_Craft_Time) <= 0) Complete_Craft(*wig);
  }
  // Only Craft_Wig and the time-away catch-up set a batch going, and both bring
  // the step back: with nothing crafting (a batch ordered from a completion's
  // popup included), it rests until then.
  if (!counted && !Json_Hair_Wig::instance->Check_Wig_Crafting()) LeaveStep();
}

// Expected_Value feeds both the stock and the experience, so it may be cleared only after both are
// updated. Experience stops at the level's maximum: 8 plus a batch of 5 with a maximum of 10 gives
// 10, while the stock still grows by the full 5.
void CraftManager::Complete_Craft(Data_Wig& wig) {
  wig.Hair_Wig_Craft_Time = 0.0;
  wig.Hair_Wig_Value = wig.Hair_Wig_Value + wig.Hair_Wig_Expected_Value;
  const int max = CalcurationWig::CalcurationWigMaxExp(wig.index, wig.Hair_Wig_Lv);
  wig.Hair_Wig_Exp = std::min(max, int(wig.Hair_Wig_Exp) + int(wig.Hair_Wig_Expected_Value));
  wig.Hair_Wig_Expected_Value = 0;
  Save_Wigs();
  Check_Popup_Data();
  auto* tutorial = Json_Tutorial::instance;
  if (tutorial && !Json_Tutorial::IsDone(tutorial->Tutorial_Sale_Wig) && UI_Salestand::instance &&
      TutorialManager::instance)
    TutorialManager::instance->Show_Tutorial(kTutorialSaleWig);
}

void CraftManager::Check_OfflineTime() {
  auto* wigs = Json_Hair_Wig::instance;
  if (!wigs) return;
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  for (auto& wig : wigs->List_Hair_Wig) {
    if (double(wig->Hair_Wig_Craft_Time) <= 0) continue;
    const double left = double(wig->Hair_Wig_Craft_Time) - away;
    // A batch that ran past its end is not completed here but left a sliver of time, so that
    // FixedUpdate finishes it through Complete_Craft. With 30 seconds left and 100 away, the -70
    // becomes 0.1.
    wig->Hair_Wig_Craft_Time = left < 0 ? kFinishSoon : left;
  }
  Save_Wigs();
  RejoinStep();
}

void CraftManager::Check_Popup_Data() {
  if (UI_Salestand::instance) UI_Salestand::instance->Refresh_Wig();
  if (UI_Salestand_Wig_Detail::instance) UI_Salestand_Wig_Detail::instance->Refresh();
}
