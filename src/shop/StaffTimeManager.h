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
  // A row seen with nothing to count (not hired, or its timer past its level-up time), by the
  // masked words that decide it: while they read the same, it still has nothing to count.
  struct Settled {
    bool known = false;
    MaskedInt get, index, lv;
    MaskedDouble time;
    bool Matches(const Data_Staff_Business& row) const;
  };
  std::vector<Settled> settled_;  // by the row's position
};
