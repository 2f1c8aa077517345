#pragma once
// The massage room's buyable objects: six massage tables and the counter,
// window, frame, rug, pond and prop, each sold in variants; which variants
// the player owns and which one each category shows.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_MassageObject {
  MaskedInt index;  // its band of 100 gives the category
  // Apples: a table variant's pay per massage, a counter's capacity, a
  // decoration's gain per minute; always summed over the owned rows.
  MaskedInt Massage_add_ability;
  MaskedInt Massage_add_honor;
  MaskedInt Massage_need_honor;
  MaskedInt Massage_buy;
  MaskedInt Massage_get;  // 1 owned
  MaskedInt Massage_set;  // 1 the variant shown in its category
  MaskedString Massage_name;
  MaskedString Massage_content;
  MaskedString Massage_field_01;
  MaskedString Massage_field_02;
  MaskedString Massage_field_03;
  MaskedInt Massage_special;

  Data_MassageObject() = default;
  Data_MassageObject(int id, int add_ability, int add_honor, int need_honor, int buy, int get, int set,
                     const std::string& name, const std::string& content, const std::string& field_01,
                     const std::string& field_02, const std::string& field_03, int special);

  static const FieldList<Data_MassageObject>& Fields();
};

using SaveData_MassageObject = SaveRecord<Data_MassageObject>;

class Json_MassageObject : public JsonTable<Json_MassageObject, Data_MassageObject> {
 public:
  List<Data_MassageObject> List_Massage_Table_01;
  List<Data_MassageObject> List_Massage_Table_02;
  List<Data_MassageObject> List_Massage_Table_03;
  List<Data_MassageObject> List_Massage_Table_04;
  List<Data_MassageObject> List_Massage_Table_05;
  List<Data_MassageObject> List_Massage_Table_06;
  List<Data_MassageObject> List_Massage_Counter;
  List<Data_MassageObject> List_Massage_Window;
  List<Data_MassageObject> List_Massage_Frame;
  List<Data_MassageObject> List_Massage_Rug;
  List<Data_MassageObject> List_Massage_Pond;
  List<Data_MassageObject> List_Massage_Prop;
  // Every shipped row, also those of no category; its flags follow the last confirmed write.
  List<Data_MassageObject> List_Total_Massage_Object;

  List<Data_MassageObject> Local_List_Massage_Table_01;
  List<Data_MassageObject> Local_List_Massage_Table_02;
  List<Data_MassageObject> Local_List_Massage_Table_03;
  List<Data_MassageObject> Local_List_Massage_Table_04;
  List<Data_MassageObject> Local_List_Massage_Table_05;
  List<Data_MassageObject> Local_List_Massage_Table_06;
  List<Data_MassageObject> Local_List_Massage_Counter;
  List<Data_MassageObject> Local_List_Massage_Window;
  List<Data_MassageObject> Local_List_Massage_Frame;
  List<Data_MassageObject> Local_List_Massage_Rug;
  List<Data_MassageObject> Local_List_Massage_Pond;
  List<Data_MassageObject> Local_List_Massage_Prop;
  List<Data_MassageObject> Local_List_Total_Massage_Object;

  static TableInfo Info();
  std::vector<List<Data_MassageObject>*> Lists();
  std::vector<List<Data_MassageObject>*> MergeLists();
  List<Data_MassageObject>* TotalList() { return &List_Total_Massage_Object; }
  List<Data_MassageObject>* TotalMergeList() { return &Local_List_Total_Massage_Object; }
  int CategoryOf(const Data_MassageObject& row) const;

  void Parsing_Json_MassageObject() { Reset(); }
  void Save_Json_MassageObject() { Save(); }
  void Load_Json_MassageObject() { Load(localJson); }
  void Refresh_Total_Massage_Object(const std::vector<Data_MassageObject>& written) { Refresh_Total(written); }

  // Shows row `object_num` of the named category ("Table_01", "Massage_Rug", ...), then saves.
  void Json_Equip(const std::string& object_name, int object_num) {
    Equip_In_Category(object_name, object_num, &Data_MassageObject::Massage_set);
  }
  // The counter's capacity: the abilities of the owned counter variants.
  int Get_MaxApple() const;
  // The attendance reward's base: the capacity, or 1000 with no counter owned.
  int Get_AttendApple() const;
  // Developer menu: own every object and show each category's first variant.
  void Cheat_GetAll();
  // Owned rows with this id as the player holds them now, written or not;
  // the guest catalogue's object requirement counts these.
  int Count_Owned_Object(int object_id) const;

  // The category names in the lists' order, as `Json_Equip` takes them.
  static const std::vector<std::string>& CategoryNames();
};
