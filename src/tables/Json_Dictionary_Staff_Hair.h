#pragma once
// The dictionary's hair staff pages: one entry per look, met once hired.
#include "tables/StaffDictionary.h"

SNUG_STAFF_DICTIONARY_RECORD(Hair);

using SaveData_Dictionary_Staff_Hair = SaveRecord<Data_Dictionary_Staff_Hair>;

class Json_Dictionary_Staff_Hair : public StaffDictionaryTable<Json_Dictionary_Staff_Hair, Data_Dictionary_Staff_Hair> {
 public:
  List<Data_Dictionary_Staff_Hair> List_Dictionary_Staff_Hair;
  List<Data_Dictionary_Staff_Hair> Local_List_Dictionary_Staff_Hair;

  static TableInfo Info();
  std::vector<List<Data_Dictionary_Staff_Hair>*> Lists() { return {&List_Dictionary_Staff_Hair}; }
  std::vector<List<Data_Dictionary_Staff_Hair>*> MergeLists() { return {&Local_List_Dictionary_Staff_Hair}; }

  void Parsing_Json_Dictionary_Staff_Hair() { Reset(); }
  void Save_Json_Dictionary_Staff_Hair() { Save(); }
  void Load_Json_Dictionary_Staff_Hair() { Load(localJson); }

  // How many looks have been met.
  int Count_Dictionary_Hair() const { return CountMet(); }
  // Developer menu: every look met, then saved.
  void Cheat_GetAll() { MeetAll(); }
};
