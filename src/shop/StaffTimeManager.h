#pragma once
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_Staff_Business.h"

// Counts each hired business staff member's level-up timer, up to its level-up time.
class StaffTimeManager : public plat::SceneSingleton<StaffTimeManager> {
 public:
  bool TimeOn = false;
  List<Data_Staff_Business>* List_Staff_Business = nullptr;  // the business table's own rows

  void Initialize_Time();
  void FixedUpdate() override;

 private:
  // A row's level-up time, kept with the masked words of the id and level it was worked out for:
  // while they read the same, so does the time.
  struct UpgradeTime {
    bool known = false;
    MaskedInt index, lv;
    double seconds = 0;
    double Of(const Data_Staff_Business& row);
  };
  std::vector<UpgradeTime> upgradeTimes_;  // by the row's position
};
