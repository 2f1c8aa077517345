#pragma once
// The saved tables of this run, and the fixed order in which the loader walks them.
#include <array>
#include <string>
#include <vector>

#include "tables/SavedTable.h"

inline constexpr std::array<const char*, 24> kTableLoadOrder = {
    "UserData",       "Tutorial",       "Report",       "Object_Massage",        "Object_Hair",
    "Object_Rest",    "Hair_Wig",       "Salestand_Item", "Staff_Business",      "Staff_Massage",
    "Staff_Hair",     "Skill_Massage",  "Rest_Cushion", "Inven_Massage",         "Inven_Hair",
    "Guest",          "Dictionary_Staff_Hair", "Dictionary_Staff_Massage", "Quest_Achievement",
    "Quest_Daily",    "Special_Story",  "Store",        "GuideQuest",            "AttendData"};

class TableRegistry {
 public:
  static void Add(SavedTable* table);
  static void Remove(SavedTable* table);
  static SavedTable* Find(const std::string& key);
  // The registered tables, in the load order.
  static std::vector<SavedTable*> InLoadOrder();
};
