#pragma once
#include "platform/json.h"

namespace JsonTools {

class JsonUtilitys {
 public:
  // True when `data` is present, is an object and has a member named `key`.
  static bool JsonDataContainsKey(const plat::Json* data, const std::string& key);
  // Entries of an object or array; 0 for an absent value.
  static int JsonData_DictionaryCount(const plat::Json* data);
};

}  // namespace JsonTools
