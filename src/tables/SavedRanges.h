#pragma once
// What play can put in the saved rows of the facility, staff, wig and sale-stand
// tables. A saved number outside its range is not the player's (a hand edit, a
// damaged row): the shipped value is used, and the load logs it.
#include "tables/TableRecord.h"

namespace saved_range {

// Owned / shown / hired / seen: 0 or 1.
inline constexpr FieldRange kYesNo = ShippedOutside(0, 1);
// Stocks, experience, tips and the like: 0 and up.
inline constexpr FieldRange kCount = ShippedOutside(0);
// Levels that start at 1 when a thing is learned and have no top.
inline constexpr FieldRange kOpenLevel = ShippedOutside(1);

// Staff slots: the shipped staff tables' rows; a place, a cushion and a
// record's own position name one of them, or -1 for none.
inline constexpr int kMassageStaffSlots = 6;
inline constexpr int kHairStaffSlots = 4;
inline constexpr FieldRange kMassageSlot = ShippedOutside(-1, kMassageStaffSlots - 1);
inline constexpr FieldRange kHairSlot = ShippedOutside(-1, kHairStaffSlots - 1);
inline constexpr FieldRange kAnyStaffSlot = ShippedOutside(-1, kMassageStaffSlots - 1);

// Massage and hair staff members.
inline constexpr int kStaffLooks = 20;  // portraits per room; -1 in a slot that never held anyone
inline constexpr int kTopTraining = 10;
inline constexpr int kTopStaffLevel = 1 + kTopTraining;  // 1 at hire, one more per training
inline constexpr FieldRange kStaffLook = ShippedOutside(-1, kStaffLooks - 1);
inline constexpr FieldRange kStaffGrade = ShippedOutside(-1, 3);
inline constexpr FieldRange kStaffLevel = ShippedOutside(0, kTopStaffLevel);
inline constexpr FieldRange kStaffWork = ShippedOutside(0, 2);  // idle, working, resting
inline constexpr FieldRange kStaffTraining = ShippedOutside(0, kTopTraining);
inline constexpr FieldRange kStaffSpeed = ShippedOutside(0, 1);  // a share of the service's time
// A full member rests an hour per level (the rest rule), cushions only shorten it.
inline constexpr double kLongestRestSeconds = 3600.0 * kTopStaffLevel;
inline constexpr FieldRange kRestSeconds = ShippedOutside(0, kLongestRestSeconds);
inline constexpr FieldRange kCushionRoom = ShippedOutside(-1, 1);  // none, massage, hair

// Wigs and the sale stand.
inline constexpr int kFirstWigId = 100;
inline constexpr int kWigKinds = 16;
inline constexpr int kStandSlots = 6;
inline constexpr int kLargestBatch = 99;  // what one craft order can hold
inline constexpr FieldRange kStandWig = ShippedOutside(-1, kFirstWigId + kWigKinds - 1);
inline constexpr FieldRange kStandSlot = ShippedOutside(-1, kStandSlots - 1);
inline constexpr FieldRange kBatch = ShippedOutside(0, kLargestBatch);

}  // namespace saved_range
