/*
 * Null-tolerant lookups on a JSON value: an absent pointer or an unsuitable kind gives false or 0
 * instead of an error.
 */
#include "tables/JsonUtilitys.h"

namespace JsonTools {

bool JsonUtilitys::JsonDataContainsKey(const plat::Json* data, const std::string& key) {
  return data && data->is_object() && data->contains(key);
}

int JsonUtilitys::JsonData_DictionaryCount(const plat::Json* data) {
  if (!data) return 0;
  if (data->is_object() || data->is_array()) return int(data->size());
  return 0;
}

}  // namespace JsonTools
