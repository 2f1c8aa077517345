#pragma once
#include "platform/singleton.h"
#include "tables/Json_Staff_Business.h"

// Counts each hired business staff member's level-up timer, up to its level-up time.
class StaffTimeManager : public plat::SceneSingleton<StaffTimeManager> {
 public:
  bool TimeOn = false;
  List<Data_Staff_Business>* List_Staff_Business = nullptr;  // the business table's own rows

  void Initialize_Time();
  void FixedUpdate() override;
};
