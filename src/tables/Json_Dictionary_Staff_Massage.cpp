/*
 * Gives the shared staff dictionary table the massage pages' path, key, messages and
 * match-by-index family; loading, saving and counting come from that base class.
 */
#include "tables/Json_Dictionary_Staff_Massage.h"

TableInfo Json_Dictionary_Staff_Massage::Info() {
  // The snapshot list is spelled "Dictionray", the key "Dictionary".
  return {"00_Json/JsonData_16_Dictionary_Staff_Massage",
          "Dictionary_Staff_Massage",
          "Dictionray_Staff_Massage",
          "Successfully updated Dictionary_Staff_Massage data",
          "Got error setting user data Ancestor to Dictionary_Staff_Massage",
          "Dictionary Staff Massage",
          TableFamily::MatchByIndex};
}
