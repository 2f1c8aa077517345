#pragma once
// The rest room's buyable objects: looks for the three cushion places and four
// kinds of decoration, each a category of variants the player owns and shows.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_RestObject {
  MaskedInt index;
  MaskedDouble Restroom_cushion_time;
  MaskedInt Restroom_add_ability;
  MaskedInt Restroom_add_honor;
  MaskedInt Restroom_need_honor;
  MaskedInt Restroom_buy;
  MaskedInt Restroom_get;
  MaskedInt Restroom_set;
  MaskedString Restroom_name;
  MaskedString Restroom_content;
  MaskedString Restroom_field_01;
  MaskedString Restroom_field_02;
  MaskedString Restroom_field_03;

  static const FieldList<Data_RestObject>& Fields();
};

using SaveData_RestObject = SaveRecord<Data_RestObject>;

class Json_Rest_Object : public JsonTable<Json_Rest_Object, Data_RestObject> {
 public:
  List<Data_RestObject> List_Rest_Cushion_01, List_Rest_Cushion_02, List_Rest_Cushion_03, List_Rest_Bookcase,
      List_Rest_Snackbar, List_Rest_Rug, List_Rest_FaceRug;
  List<Data_RestObject> List_Total_Rest_Object;
  List<Data_RestObject> Local_List_Rest_Cushion_01, Local_List_Rest_Cushion_02, Local_List_Rest_Cushion_03,
      Local_List_Rest_Bookcase, Local_List_Rest_Snackbar, Local_List_Rest_Rug, Local_List_Rest_FaceRug;
  List<Data_RestObject> Local_List_Total_Rest_Object;

  static TableInfo Info();
  // Category names as the rest room and Json_Equip use them, in table order.
  static const std::vector<std::string>& CategoryNames();
  std::vector<List<Data_RestObject>*> Lists();
  std::vector<List<Data_RestObject>*> MergeLists();
  int CategoryOf(const Data_RestObject& row) const;
  List<Data_RestObject>* TotalList() { return &List_Total_Rest_Object; }
  List<Data_RestObject>* TotalMergeList() { return &Local_List_Total_Rest_Object; }

  void Parsing_Json_RestroomObject() { Reset(); }
  void Save_Json_RestroomObject() { Save(); }
  void Load_Json_RestroomObject() { Load(localJson); }
  void Initialize_Server_Data() { Initialize_ServerList_Data(); }
  void Refresh_Total_Restroom_Object(const std::vector<Data_RestObject>& written) { Refresh_Total(written); }

  void Json_Equip(const std::string& object_name, int object_num) {
    Equip_In_Category(object_name, object_num, &Data_RestObject::Restroom_set);
  }
  // Developer menu: owns every variant and shows variant 0 of each category.
  void Cheat_GetAll();
  // Owned rows with this id as the player holds them now, written or not;
  // the guest catalogue's object requirement counts these.
  int Count_Owned_Object(int object_id) const;
};
