/*
 * Keeps one run-wide list of table pointers without owning them: adding a listed pointer again
 * changes nothing, and a lookup compares keys in registration order.
 */
#include "tables/TableRegistry.h"

#include <algorithm>

namespace {
// Built on first use, so a table may register even while other files' static objects are still
// being constructed.
std::vector<SavedTable*>& Tables() {
  static std::vector<SavedTable*> tables;
  return tables;
}
}  // namespace

void TableRegistry::Add(SavedTable* table) {
  auto& t = Tables();
  if (std::find(t.begin(), t.end(), table) == t.end()) t.push_back(table);
}

void TableRegistry::Remove(SavedTable* table) { std::erase(Tables(), table); }

SavedTable* TableRegistry::Find(const std::string& key) {
  for (SavedTable* t : Tables())
    if (t->Key() == key) return t;
  return nullptr;
}
