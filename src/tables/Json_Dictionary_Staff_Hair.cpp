#include "tables/Json_Dictionary_Staff_Hair.h"

TableInfo Json_Dictionary_Staff_Hair::Info() {
  // The snapshot list is spelled "Dictionray", the key "Dictionary".
  return {"00_Json/JsonData_17_Dictionary_Staff_Hair",
          "Dictionary_Staff_Hair",
          "Dictionray_Staff_Hair",
          "Successfully updated Dictionary_Staff_Hair data",
          "Got error setting user data Ancestor to Dictionary_Staff_Hair",
          "Dictionary Staff Hair",
          TableFamily::MatchByIndex};
}
