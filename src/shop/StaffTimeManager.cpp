#include "shop/StaffTimeManager.h"

#include "platform/runtime.h"
#include "tables/CalcurationBusinessStaff.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

bool StaffTimeManager::Settled::Matches(const Data_Staff_Business& row) const {
  return known && get.SameAs(row.Staff_Business_get) && time.SameAs(row.Staff_Business_time) &&
         lv.SameAs(row.Staff_Business_lv) && index.SameAs(row.index);
}

void StaffTimeManager::Initialize_Time() {
  List_Staff_Business = Json_Staff_Business::instance ? &Json_Staff_Business::instance->List_Business_Staff : nullptr;
  TimeOn = List_Staff_Business != nullptr;
  settled_.clear();
}

void StaffTimeManager::FixedUpdate() {
  if (!TimeOn || !List_Staff_Business) return;
  const double dt = plat::Runtime::Current().deltaTime();
  if (settled_.size() != List_Staff_Business->size()) settled_.assign(List_Staff_Business->size(), {});
  for (size_t i = 0; i < List_Staff_Business->size(); ++i) {
    Data_Staff_Business& row = *(*List_Staff_Business)[i];
    Settled& settled = settled_[i];
    if (settled.Matches(row)) continue;
    if (int(row.Staff_Business_get) == 2 &&
        double(row.Staff_Business_time) <= CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row.index, row.Staff_Business_lv)) {
      row.Staff_Business_time = double(row.Staff_Business_time) + dt;
      settled.known = false;
    } else {
      settled = {true, row.Staff_Business_get, row.index, row.Staff_Business_lv, row.Staff_Business_time};
    }
  }
}
