#pragma once
// The hair room's buyable objects: sale stand, four chairs, four mirrors, prop,
// lamp and train, each a category of variants the player owns and shows.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_HairObject {
  MaskedInt index;
  MaskedInt Hair_add_ability;
  MaskedInt Hair_add_honor;
  MaskedInt Hair_need_honor;
  MaskedInt Hair_buy;
  MaskedInt Hair_get;
  MaskedInt Hair_set;
  MaskedString Hair_name;
  MaskedString Hair_content;
  MaskedString Hair_field_01;
  MaskedString Hair_field_02;
  MaskedString Hair_field_03;

  static const FieldList<Data_HairObject>& Fields();
};

using SaveData_HairObject = SaveRecord<Data_HairObject>;

class Json_Hair_Object : public JsonTable<Json_Hair_Object, Data_HairObject> {
 public:
  List<Data_HairObject> List_Hair_SaleStand, List_Hair_Chair_01, List_Hair_Chair_02, List_Hair_Chair_03,
      List_Hair_Chair_04, List_Hair_Mirror_01, List_Hair_Mirror_02, List_Hair_Mirror_03, List_Hair_Mirror_04,
      List_Hair_Prop, List_Hair_Lamp, List_Hair_Train;
  List<Data_HairObject> List_Total_Hair_Object;
  List<Data_HairObject> Local_List_Hair_SaleStand, Local_List_Hair_Chair_01, Local_List_Hair_Chair_02,
      Local_List_Hair_Chair_03, Local_List_Hair_Chair_04, Local_List_Hair_Mirror_01, Local_List_Hair_Mirror_02,
      Local_List_Hair_Mirror_03, Local_List_Hair_Mirror_04, Local_List_Hair_Prop, Local_List_Hair_Lamp,
      Local_List_Hair_Train;
  List<Data_HairObject> Local_List_Total_Hair_Object;

  static TableInfo Info();
  // Category names as the hair room and Json_Equip use them, in table order.
  static const std::vector<std::string>& CategoryNames();
  std::vector<List<Data_HairObject>*> Lists();
  std::vector<List<Data_HairObject>*> MergeLists();
  int CategoryOf(const Data_HairObject& row) const;
  List<Data_HairObject>* TotalList() { return &List_Total_Hair_Object; }
  List<Data_HairObject>* TotalMergeList() { return &Local_List_Total_Hair_Object; }

  void Parsing_Json_HairObject() { Reset(); }
  void Save_Json_HairObject() { Save(); }
  void Load_Json_HairObject() { Load(localJson); }
  void Initialize_Server_Data() { Initialize_ServerList_Data(); }
  void Refresh_Total_Hair_Object(const std::vector<Data_HairObject>& written) { Refresh_Total(written); }

  void Json_Equip(const std::string& object_name, int object_num) {
    Equip_In_Category(object_name, object_num, &Data_HairObject::Hair_set);
  }
  // Developer menu: owns every variant and shows variant 0 of each category.
  void Cheat_GetAll();
  // Owned rows with this id as the player holds them now, written or not;
  // the guest catalogue's object requirement counts these.
  int Count_Owned_Object(int object_id) const;
};
