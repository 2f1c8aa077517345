/*
 * Raises a staff member's stats by one training and shows the values before and after. The confirm
 * popup stores its toggle and passes control to the staff detail screen through Staff_Traning.
 * ShowData draws random gains from a table by grade, adds them to the staff record and saves, so
 * each call that finds a member is one more training. Confirm applies no gains; it refreshes the
 * other staff views, asks for reports and closes the popup.
 */
#include "screens/UI_Staff_Training.h"

#include <array>

#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Detail.h"
#include "shop/ReportManager.h"

using namespace staff_screen;

namespace {
struct GradeGains {
  float speedMin, speedMax;
  int tipMin, tipMax, hpMin, hpMax, materialMin, materialMax;
  double speedCap;
};
// The row index is the grade, and the columns follow the field order of GradeGains.
// Trainable_Grade takes its limit from this array's size, so adding a row makes one more grade
// trainable.
constexpr std::array<GradeGains, 4> kGains{{
    {0.04f, 0.10f, 7, 14, 8, 15, 1, 2, 0.5},
    {0.04f, 0.10f, 5, 11, 13, 19, 1, 2, 0.5},
    {0.03f, 0.12f, 7, 14, 7, 13, 1, 2, 0.7},
    {0.03f, 0.08f, 11, 18, 8, 15, 2, 3, 0.5},
}};

// The upper bound is passed one higher so that max itself can be drawn: a tip of 7 to 14 calls
// Range(7, 15).
int Between(int min, int max) { return plat::Random::Range(min, max + 1); }

}  // namespace

bool Trainable_Grade(int grade) { return grade >= 0 && grade < int(kGains.size()); }

StaffTrainingGains Draw_Training_Gains(int grade, bool withMaterial) {
  StaffTrainingGains g;
  // An untrainable grade returns before any random draw, with every gain still 0.
  if (!Trainable_Grade(grade)) return g;
  const GradeGains& t = kGains[size_t(grade)];
  g.speed = plat::Random::Range(t.speedMin, t.speedMax);
  g.tip = Between(t.tipMin, t.tipMax);
  if (withMaterial) g.material = Between(t.materialMin, t.materialMax);
  g.hp = Between(t.hpMin, t.hpMax);
  return g;
}

// The -1 is a marker for "no cap", not a speed; ShowData applies a cap only when it is 0 or more.
double Training_Speed_Cap(int grade) { return Trainable_Grade(grade) ? kGains[size_t(grade)].speedCap : -1; }

template <typename Self, typename Kind>
void StaffTrainingConfirm<Self, Kind>::IsToggle() {
  Touch();
  // Only the popup's own state changes here; the choice is stored when Training_Confirm runs.
  toggle = !toggle;
  if (Toggle && Toggle->image) Toggle->image->sprite = toggle ? "Switch_On" : "Switch_Off";
}

template <typename Self, typename Kind>
void StaffTrainingConfirm<Self, Kind>::Training_Confirm() {
  Touch();
  // A null flag means there is nothing to store, and the training still goes ahead. Otherwise the
  // flag is written for both positions, so switching the toggle off clears an earlier 1.
  if (MaskedInt* flag = Kind::Training_Flag()) {
    *flag = toggle ? 1 : 0;
    Json_UserData::instance->Save_Json_UserData();
  }
  if (auto* detail = Staff_Detail_Of<Kind>::type::instance) detail->Staff_Traning();
  plat::Runtime::Current().popups().Hide(Kind::kTrainingPopup);
}

template <typename Self, typename Kind>
void StaffTrainingResult<Self, Kind>::Show_Values(plat::GameObject* speed, plat::GameObject* tip,
                                                  plat::GameObject* honor, plat::GameObject* material) const {
  const auto& staff = *data_staff;
  Set_Text(speed, Percent(double(staff.*Kind::speed)));
  Set_Text(tip, std::to_string(int(staff.*Kind::tip)));
  Set_Text(honor, std::to_string(int(staff.*Kind::honor)));
  // The check is made at compile time, so a kind without a material field still compiles.
  if constexpr (Kind::kHasMaterial) Set_Text(material, std::to_string(int(staff.*Kind::material)));
}

template <typename Self, typename Kind>
void StaffTrainingResult<Self, Kind>::ShowData() {
  // Always the table's own record of the place, whatever was handed over.
  if (auto own = Staff_At<Kind>(data_inven.get())) data_staff = own;
  if (!data_staff) {
    plat::Log::Error(std::string(Kind::kResultPopup) + ": no staff member to train");
    return;
  }
  auto& staff = *data_staff;
  // The old values must be written to their labels before the record is changed below, because
  // both calls read the same record.
  Show_Values(Field_01_Value_Text, Field_02_Value_Text, Field_03_Value_Text, material_before_);

  const int grade = staff.*Kind::stat;
  StaffTrainingGains g = Draw_Training_Gains(grade, Kind::kHasMaterial);
  // Honor depends on the number of trainings done before this one, so it is worked out before that
  // count goes up below. For other grades it stays 0.
  if (Trainable_Grade(grade)) g.honor = Kind::Honor_Gain(staff.*Kind::training);
  double speed = double(staff.*Kind::speed) + g.speed;
  // At grade 0 a speed of 0.47 with a gain of 0.06 would be 0.53 and is cut to 0.5. A speed
  // already above the cap is lowered to it.
  if (const double cap = Training_Speed_Cap(grade); cap >= 0 && speed >= cap) speed = cap;
  staff.*Kind::speed = speed;
  // The level and the training count go up by one for any grade, even when the drawn gains are all
  // 0.
  staff.*Kind::lv = int(staff.*Kind::lv) + 1;
  staff.*Kind::tip = int(staff.*Kind::tip) + g.tip;
  if constexpr (Kind::kHasMaterial) staff.*Kind::material = int(staff.*Kind::material) + g.material;
  staff.*Kind::honor = int(staff.*Kind::honor) + g.honor;
  staff.*Kind::hp = int(staff.*Kind::hp) + g.hp;
  staff.*Kind::training = int(staff.*Kind::training) + 1;

  Show_Values(Field_01_TrainingValue_Text, Field_02_TrainingValue_Text, Field_03_TrainingValue_Text, material_after_);
  // Saved now: closing the result any way at all keeps the training.
  Kind::Save_Staff();
}

template <typename Self, typename Kind>
void StaffTrainingResult<Self, Kind>::Confirm() {
  Touch();
  // The detail screen reads its data again, since ShowData has changed the record.
  if (auto* detail = Staff_Detail_Of<Kind>::type::instance) detail->Get_Data();
  GetReport_PayDay();
  GetRand_Report_Training();
  Refresh_Staff_Rows(Kind{});
  plat::Runtime::Current().popups().Hide(Kind::kResultPopup);
}

template <typename Self, typename Kind>
void StaffTrainingResult<Self, Kind>::GetReport_PayDay() {
  // The draw covers 0 to 19 and only 0 counts, so the report is requested about once in 20
  // confirmations.
  if (plat::Random::Range(0, kPayDayOdds) == 0 && ReportManager::instance)
    ReportManager::instance->Get_Report(kReportPayDay);
}

template <typename Self, typename Kind>
void StaffTrainingResult<Self, Kind>::GetRand_Report_Training() {
  if (ReportManager::instance) ReportManager::instance->Get_Report(kReportTraining);
}

// The template bodies are in this source file, so a further staff kind needs its own lines here to
// link.
template class StaffTrainingConfirm<UI_Staff_Massage_Training, MassageStaffKind>;
template class StaffTrainingConfirm<UI_Staff_Hair_Training, HairStaffKind>;
template class StaffTrainingResult<UI_Staff_Massage_Training_Result, MassageStaffKind>;
template class StaffTrainingResult<UI_Staff_Hair_Training_Result, HairStaffKind>;
