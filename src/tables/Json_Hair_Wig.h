#pragma once
// The wig kinds: unlocked and learned state, level and experience, stock, and
// the batch being crafted with its time left.
#include "tables/JsonTable.h"

struct Data_Wig {
  MaskedInt index;
  MaskedInt Hair_Wig_Lv;
  MaskedInt Hair_Wig_Value;
  MaskedInt Hair_Wig_Open;
  MaskedInt Hair_Wig_Need_Honor;
  MaskedInt Hair_Wig_Buy;
  MaskedInt Hair_Wig_Crafting;
  MaskedInt Hair_Wig_Stand = -1;
  MaskedDouble Hair_Wig_Craft_Time;
  MaskedInt Hair_Wig_Exp;
  MaskedInt Hair_Wig_Get;
  MaskedInt Hair_Wig_Expected_Value;
  MaskedString Hair_Wig_name;
  MaskedString Hair_Wig_content;
  MaskedString Hair_Wig_field_01;
  MaskedString Hair_Wig_field_02;
  MaskedString Hair_Wig_field_03;
  MaskedString Hair_Wig_field_04;
  MaskedString Hair_Wig_field_05;

  static const FieldList<Data_Wig>& Fields();
};

using SaveData_Wig = SaveRecord<Data_Wig>;

class Json_Hair_Wig : public JsonTable<Json_Hair_Wig, Data_Wig> {
 public:
  List<Data_Wig> List_Hair_Wig;
  List<Data_Wig> Local_List_Hair_Wig;

  static TableInfo Info();
  std::vector<List<Data_Wig>*> Lists() { return {&List_Hair_Wig}; }
  std::vector<List<Data_Wig>*> MergeLists() { return {&Local_List_Hair_Wig}; }

  void Parsing_Json_Hair_Wig() { Reset(); }
  void Save_Json_Hair_Wig() { Save(); }
  void Load_Json_Hair_Wig() { Load(localJson); }

  // Whether any batch is being crafted.
  bool Check_Wig_Crafting() const;
};
