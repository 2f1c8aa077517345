#pragma once
// The dictionary's massage staff pages: one entry per look, met once hired.
#include "tables/StaffDictionary.h"

SNUG_STAFF_DICTIONARY_RECORD(Massage);

using SaveData_Dictionary_Staff_Massage = SaveRecord<Data_Dictionary_Staff_Massage>;

class Json_Dictionary_Staff_Massage
    : public StaffDictionaryTable<Json_Dictionary_Staff_Massage, Data_Dictionary_Staff_Massage> {
 public:
  List<Data_Dictionary_Staff_Massage> List_Dictionary_Staff_Massage;
  List<Data_Dictionary_Staff_Massage> Local_List_Dictionary_Staff_Massage;

  static TableInfo Info();
  std::vector<List<Data_Dictionary_Staff_Massage>*> Lists() { return {&List_Dictionary_Staff_Massage}; }
  std::vector<List<Data_Dictionary_Staff_Massage>*> MergeLists() { return {&Local_List_Dictionary_Staff_Massage}; }

  void Parsing_Json_Dictionary_Staff_Massage() { Reset(); }
  void Save_Json_Dictionary_Staff_Massage() { Save(); }
  void Load_Json_Dictionary_Staff_Massage() { Load(localJson); }

  // How many looks have been met.
  int Count_Dictionary_Massage() const { return CountMet(); }
  // Developer menu: every look met, then saved.
  void Cheat_GetAll() { MeetAll(); }
};
