#include "shop/StaffTimeManager.h"

#include "platform/runtime.h"
#include "tables/CalcurationBusinessStaff.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

double StaffTimeManager::UpgradeTime::Of(const Data_Staff_Business& row) {
  if (!known || !index.SameAs(row.index) || !lv.SameAs(row.Staff_Business_lv)) {
    known = true;
    index = row.index;
    lv = row.Staff_Business_lv;
    seconds = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row.index, row.Staff_Business_lv);
  }
  return seconds;
}

void StaffTimeManager::Initialize_Time() {
  List_Staff_Business = Json_Staff_Business::instance ? &Json_Staff_Business::instance->List_Business_Staff : nullptr;
  TimeOn = List_Staff_Business != nullptr;
  upgradeTimes_.clear();
}

void StaffTimeManager::FixedUpdate() {
  if (!TimeOn || !List_Staff_Business) return;
  const double dt = plat::Runtime::Current().deltaTime();
  if (upgradeTimes_.size() != List_Staff_Business->size()) upgradeTimes_.assign(List_Staff_Business->size(), {});
  for (size_t i = 0; i < List_Staff_Business->size(); ++i) {
    Data_Staff_Business& row = *(*List_Staff_Business)[i];
    if (int(row.Staff_Business_get) != 2) continue;
    if (double(row.Staff_Business_time) <= upgradeTimes_[i].Of(row))
      row.Staff_Business_time = double(row.Staff_Business_time) + dt;
  }
}
