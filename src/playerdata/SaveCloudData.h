#pragma once
// The whole-state snapshot: every table's save records in one object under
// "CloudData", stamped with the server time it was taken at.
#include <array>
#include <string>

#include "platform/datetime.h"
#include "platform/json.h"
#include "tables/TableRegistry.h"

class SaveCloudData {
 public:
  // The snapshot's lists, in the key order of the written object.
  static const std::array<const char*, kSavedTableCount>& ListNames();

  SaveCloudData();

  plat::Json lists = plat::Json::object();  // "Cloud_..." -> array of save records
  std::string Cloud_Date;                   // "yyyy-MM-dd HH:mm:ss", UTC

  // Every registered table's list (the user record's included), stamped at `serverTime`.
  static SaveCloudData FromTables(plat::DateTime serverTime);
  plat::Json ToJson() const;

  // The snapshot user record's honor, made whole toward zero; 0 when it has none.
  static int Honor(const plat::Json& snapshot);
};
