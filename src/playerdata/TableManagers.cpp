/*
 * Holds the one list of saved tables and derives from it the managers' creation, the load order,
 * the save-all order and the snapshot's list order. An entry's position in `kManagers` is its load
 * order, while `saveAllPlace` orders the other two. The key and name lists are built on first use
 * and kept for the whole run, so callers may hold on to references to them.
 */
#include "playerdata/TableManagers.h"

#include <algorithm>
#include <array>
#include <functional>

#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Attendance.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_GuideQuest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"
#include "tables/TableRegistry.h"

namespace {

constexpr int kNotInSaveAll = 0;

// One table's row. The function pointers hide the table's type, so tables with unrelated base
// classes fit in one constant array, and keys and names are fetched only when asked for.
struct Manager {
  const char* objectName;
  void (*add)(plat::GameObject& holder, const char* name);
  std::string (*key)();
  std::string (*cloudList)();
  int saveAllPlace;  // 1-based place in the save-all, or kNotInSaveAll
};

// Each table on its own object: a duplicate manager destroys only its own object.
template <typename Table>
void Add(plat::GameObject& holder, const char* name) {
  holder.AddChild(name)->AddComponent<Table>();
}
template <typename Table>
std::string KeyOf() {
  // A table that has a static Info() takes its key from there; one without it, such as
  // Json_UserData, must declare `kKey` itself. CloudListOf makes the same choice with
  // `kCloudList`.
  if constexpr (requires { Table::Info(); })
    return Table::Info().key;
  else
    return Table::kKey;
}
template <typename Table>
std::string CloudListOf() {
  if constexpr (requires { Table::Info(); })
    return "Cloud_" + Table::Info().cloudName;
  else
    return Table::kCloudList;
}
template <typename Table>
constexpr Manager Entry(const char* name, int saveAllPlace) {
  // Naming the templates here instantiates them for this table, so a class lacking what they need
  // fails to compile.
  return {name, &Add<Table>, &KeyOf<Table>, &CloudListOf<Table>, saveAllPlace};
}

// One line per table, in load order, with its place in the save-all.
constexpr std::array<Manager, kSavedTableCount> kManagers = {
    Entry<Json_UserData>("Json_UserData", 1),
    Entry<Json_Tutorial>("Json_Tutorial", 2),
    Entry<Json_Report>("Json_Report", 16),
    Entry<Json_MassageObject>("Json_MassageObject", 3),
    Entry<Json_Hair_Object>("Json_Hair_Object", 4),
    Entry<Json_Rest_Object>("Json_Rest_Object", 5),
    Entry<Json_Hair_Wig>("Json_Hair_Wig", 6),
    Entry<Json_Salestand_Item>("Json_Salestand_Item", 7),
    Entry<Json_Staff_Business>("Json_Staff_Business", 8),
    Entry<Json_Staff_Massage>("Json_Staff_Massage", 9),
    Entry<Json_Staff_Hair>("Json_Staff_Hair", 10),
    Entry<Json_Skill_Massage>("Json_Skill_Massage", 11),
    Entry<Json_Rest_Cushion>("Json_Rest_Cushion", 12),
    Entry<Json_Staff_Massage_Inven>("Json_Staff_Massage_Inven", 13),
    Entry<Json_Staff_Hair_Inven>("Json_Staff_Hair_Inven", 14),
    Entry<Json_Guest>("Json_Guest", 15),
    Entry<Json_Dictionary_Staff_Hair>("Json_Dictionary_Staff_Hair", 18),
    Entry<Json_Dictionary_Staff_Massage>("Json_Dictionary_Staff_Massage", 17),
    Entry<Json_Achievement_Quest>("Json_Achievement_Quest", 19),
    Entry<Json_Daily_Quest>("Json_Daily_Quest", 20),
    Entry<Json_Special_Story>("Json_Special_Story", 21),
    Entry<Json_Store>("Json_Store", 22),
    Entry<Json_GuideQuest>("Json_GuideQuest", kNotInSaveAll),
    Entry<Json_Attendance>("Json_Attendance", kNotInSaveAll),
};

// The managers in save-all order, then those that save themselves, in load order.
std::vector<const Manager*> SaveAllFirst() {
  std::vector<const Manager*> out;
  for (const Manager& m : kManagers) out.push_back(&m);
  // The two orders differ: Json_Report loads third but is written sixteenth. The sort must be
  // stable because the tables outside the save-all compare as equal and have to keep their load
  // order.
  std::stable_sort(out.begin(), out.end(), [](const Manager* a, const Manager* b) {
    auto place = [](const Manager* m) {
      // One past the table count is higher than any place in use, so these tables sort last. Left
      // at 0 they would come first and shift every list in the snapshot.
      return m->saveAllPlace == kNotInSaveAll ? int(kManagers.size()) + 1 : m->saveAllPlace;
    };
    return place(a) < place(b);
  });
  return out;
}

}  // namespace

void AddTableManagers(plat::GameObject& holder) {
  // Children are created in load order, each with a single manager component.
  for (const Manager& m : kManagers) m.add(holder, m.objectName);
}

const std::vector<std::string>& TableLoadOrder() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const Manager& m : kManagers) out.push_back(m.key());
    return out;
  }();
  return keys;
}

const std::vector<std::string>& SaveAllOrder() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    // The filter drops the tables marked `kNotInSaveAll`, which CloudListOrder keeps: a snapshot
    // covers them though the save-all does not.
    for (const Manager* m : SaveAllFirst())
      if (m->saveAllPlace != kNotInSaveAll) out.push_back(m->key());
    return out;
  }();
  return keys;
}

const std::vector<std::string>& CloudListOrder() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Manager* m : SaveAllFirst()) out.push_back(m->cloudList());
    return out;
  }();
  return names;
}

// Goes by the fixed order, not the order in which managers registered. A key with no registered
// manager is skipped, so the result can be shorter than the list and holds no null.
std::vector<SavedTable*> TableRegistry::InLoadOrder() {
  std::vector<SavedTable*> out;
  for (const std::string& key : TableLoadOrder())
    if (SavedTable* t = Find(key)) out.push_back(t);
  return out;
}
