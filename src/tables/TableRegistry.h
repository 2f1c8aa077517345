#pragma once
// The saved tables of this run, and the fixed order in which the loader walks them.
#include <array>
#include <string>
#include <vector>

#include "tables/SavedTable.h"

inline constexpr size_t kSavedTableCount = 24;

class TableRegistry {
 public:
  static void Add(SavedTable* table);
  static void Remove(SavedTable* table);
  static SavedTable* Find(const std::string& key);
  // The registered tables, in the load order. Defined beside the table managers'
  // list (playerdata/TableManagers.cpp), which owns that order.
  static std::vector<SavedTable*> InLoadOrder();
};
