/*
 * Describes the business staff rows to the shared table code, and holds the hired count and the
 * developer menu's changes. The ranges for saved levels and timers come from the
 * CalcurationBusinessStaff formulas, so they follow when the formulas change. Both cheats write
 * straight into List_Business_Staff and then save the table.
 */
#include "tables/Json_Staff_Business.h"

#include <algorithm>

#include "tables/CalcurationBusinessStaff.h"
#include "tables/SavedRanges.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;

namespace {

// The longest work (or promote countdown) and rest period of any role at any level.
struct Periods {
  // Starting at 0 lets std::max only raise them, so neither bound can be negative.
  double work = 0, rest = 0;
};
// Tries every role id with every level, both ends included, so it does not assume that periods
// grow with level. A role with an id outside 10 to 14 would not be measured.
Periods LongestPeriods() {
  Periods p;
  for (int id = 10; id <= 14; ++id)
    for (int lv = CalcurationBusinessStaff::kFirstLevel; lv <= CalcurationBusinessStaff::kTopLevel; ++lv) {
      // One field holds either countdown, so the bound must cover the longer. With a work time of
      // 30 and a promote time of 45, p.work becomes 45.
      p.work = std::max({p.work, CalcurationBusinessStaff::CalcurationBusinessWorkTime(id, lv),
                         CalcurationBusinessStaff::CalcurationBusinessPromoteTime(lv)});
      p.rest = std::max(p.rest, CalcurationBusinessStaff::CalcurationBusinessRestTime(id, lv));
    }
  return p;
}

}  // namespace

const FieldList<Data_Staff_Business>& Data_Staff_Business::Fields() {
  using R = Data_Staff_Business;
  // Must stand before fields, whose initializer reads it. Being static, the search over roles and
  // levels runs once, on the first call.
  static const Periods longest = LongestPeriods();
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Staff_Business_lv", &R::Staff_Business_lv, true,
       ShippedOutside(CalcurationBusinessStaff::kFirstLevel, CalcurationBusinessStaff::kTopLevel)},
      {"Staff_Business_get", &R::Staff_Business_get, true,
       ShippedOutside(0, Json_Staff_Business::kHired)},  // locked, free, hired
      {"Staff_Business_work", &R::Staff_Business_work, true, ShippedOutside(-1, 1)},
      {"Staff_Business_work_time", &R::Staff_Business_work_time, true, ShippedOutside(0, longest.work)},
      {"Staff_Business_rest_time", &R::Staff_Business_rest_time, true, ShippedOutside(0, longest.rest)},
      {"Staff_Business_buy", &R::Staff_Business_buy},
      // Offline time is added to the level-up timer whatever its length.
      {"Staff_Business_time", &R::Staff_Business_time, true, saved_range::kCount},
      {"Staff_Business_notice", &R::Staff_Business_notice, true, saved_range::kYesNo},
      {"Staff_Business_name", &R::Staff_Business_name},
      {"Staff_Business_content", &R::Staff_Business_content},
      {"Staff_Business_field_01", &R::Staff_Business_field_01},
      {"Staff_Business_field_02", &R::Staff_Business_field_02},
      {"Staff_Business_field_03", &R::Staff_Business_field_03},
      {"Staff_Business_field_04", &R::Staff_Business_field_04},
      {"Staff_Business_field_05", &R::Staff_Business_field_05},
  };
  return fields;
}

TableInfo Json_Staff_Business::Info() {
  return {"00_Json/JsonData_04_staff_business",
          "Staff_Business",
          "Staff_Business",
          "Successfully updated Staff_Business data",
          "Got error setting user data Ancestor to Staff_Business",
          "Staff Business",
          TableFamily::MatchByIndex};
}

// Only the hired state counts: get values of 2, 1, 2, 0, 0 give 2, since 1 means free but not yet
// hired.
int Json_Staff_Business::Count_Dictionary_Business() const {
  return CountRows(&Data_Staff_Business::Staff_Business_get, kHired);
}

// Takes a list position, not a staff id: with the roles in id order, id 12 is at position 2, and
// passing 12 is refused.
void Json_Staff_Business::Cheat_Set_Level(int position, int lv) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge number. An empty
  // list refuses every position.
  if (position < 0 || size_t(position) >= List_Business_Staff.size()) {
    plat::Log::Error("No business staff at position " + std::to_string(position) + "; no level is set");
    return;
  }
  int kept = CalcurationBusinessStaff::ClampLevel(lv);
  // An out-of-range level is only reported here; the clamped one is still stored and saved.
  if (kept != lv)
    plat::Log::Error("Business staff level " + std::to_string(lv) + " is out of range; it is set to " +
                     std::to_string(kept));
  List_Business_Staff[position]->Staff_Business_lv = kept;
  Save_Json_Staff_Business();
}

// Sets locked and free roles alike to hired, without touching levels, timers or price.
void Json_Staff_Business::Cheat_GetAll() {
  for (auto& row : List_Business_Staff) row->Staff_Business_get = kHired;
  Save_Json_Staff_Business();
}
