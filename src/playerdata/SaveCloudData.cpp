#include "playerdata/SaveCloudData.h"

#include <cmath>

#include "tables/TableRegistry.h"

const std::array<const char*, 24>& SaveCloudData::ListNames() {
  static const std::array<const char*, 24> names = {
      "Cloud_User",          "Cloud_Tutorial",     "Cloud_Object_Massage",
      "Cloud_Object_Hair",   "Cloud_Object_Rest",  "Cloud_Hair_Wig",
      "Cloud_Salestand_Item", "Cloud_Staff_Business", "Cloud_Staff_Massage",
      "Cloud_Staff_Hair",    "Cloud_Skill_Massage", "Cloud_Rest_Cushion",
      "Cloud_Inven_Massage", "Cloud_Inven_Hair",   "Cloud_Guest",
      "Cloud_Report",        "Cloud_Dictionray_Staff_Massage", "Cloud_Dictionray_Staff_Hair",
      "Cloud_Achievement",   "Cloud_Daily",        "Cloud_Special_Story",
      "Cloud_Store",         "Cloud_GuideQuest",   "Cloud_Attend"};
  return names;
}

SaveCloudData::SaveCloudData() {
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
  return honor ? int(std::trunc(*honor)) : 0;
}
