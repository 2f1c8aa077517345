/*
 * Gathers the registered tables' save records into one snapshot object and reads the honor back
 * out of one. FromTables lets each table write its own list, and ToJson then puts the lists in
 * ListNames order with the date last.
 */
#include "playerdata/SaveCloudData.h"

#include <cmath>

#include "playerdata/TableManagers.h"
#include "tables/TableRegistry.h"

const std::array<const char*, kSavedTableCount>& SaveCloudData::ListNames() {
  static const std::array<const char*, kSavedTableCount> names = [] {
    std::array<const char*, kSavedTableCount> out{};
    // These pointers stay valid because CloudListOrder returns a static vector that is not changed
    // once built.
    for (size_t i = 0; i < out.size(); ++i) out[i] = CloudListOrder()[i].c_str();
    return out;
  }();
  return names;
}

SaveCloudData::SaveCloudData() {
  // A table with no manager running still gets an empty list.
  for (const char* name : ListNames()) lists[name] = plat::Json::array();
}

SaveCloudData SaveCloudData::FromTables(plat::DateTime serverTime) {
  SaveCloudData data;
  for (SavedTable* table : TableRegistry::InLoadOrder()) table->WriteCloud(data.lists);
  data.Cloud_Date = serverTime.ToString();
  return data;
}

plat::Json SaveCloudData::ToJson() const {
  plat::Json out = plat::Json::object();
  for (const char* name : ListNames()) out[name] = lists.contains(name) ? lists[name] : plat::Json::array();
  // Lists under names outside the fixed order are kept, after the known ones.
  for (const auto& [name, list] : lists.items())
    if (!out.contains(name)) out[name] = list;
  out["Cloud_Date"] = Cloud_Date;
  return out;
}

int SaveCloudData::Honor(const plat::Json& snapshot) {
  if (!snapshot.is_object() || !snapshot.contains("Cloud_User")) return 0;
  const plat::Json& users = snapshot["Cloud_User"];
  if (!users.is_array() || users.empty() || !users[0].is_object() || !users[0].contains("UserData_Honor")) return 0;
  auto honor = plat::ParseDouble(plat::JsonText(users[0]["UserData_Honor"]));
  // Truncation drops the fraction: 12.9 gives 12 and -12.9 gives -12.
  return honor ? int(std::trunc(*honor)) : 0;
}
