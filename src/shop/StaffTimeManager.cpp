/*
 * Adds elapsed time to the staff rows whose Staff_Business_get is 2. Nothing runs until
 * Initialize_Time has found the table, whose list is borrowed, not copied.
 */
#include "shop/StaffTimeManager.h"

#include "platform/runtime.h"
#include "tables/CalcurationBusinessStaff.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

void StaffTimeManager::Initialize_Time() {
  List_Staff_Business = Json_Staff_Business::instance ? &Json_Staff_Business::instance->List_Business_Staff : nullptr;
  TimeOn = List_Staff_Business != nullptr;
}

void StaffTimeManager::FixedUpdate() {
  if (!TimeOn || !List_Staff_Business) return;
  const double dt = plat::Runtime::Current().deltaTime();
  for (auto& row : *List_Staff_Business) {
    if (int(row->Staff_Business_get) != 2) continue;
    // Time stops growing once it passes the upgrade time for the row's level, overshooting by at
    // most one step.
    if (double(row->Staff_Business_time) <=
        CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(row->index, row->Staff_Business_lv))
      row->Staff_Business_time = double(row->Staff_Business_time) + dt;
  }
}
