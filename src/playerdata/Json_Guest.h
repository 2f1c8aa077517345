#pragma once
// The guest catalogue: every ordinary and special guest kind, what it wishes
// and needs to be unlocked, and whether the player has unlocked and met it.
// Other parts address kinds by their position in `List_Guest_Normal`.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Guest {
  MaskedInt index;
  MaskedInt Guest_Size;        // 0 small, 1 tall
  MaskedInt Guest_Type;        // 0 ordinary, 1 special
  MaskedInt Guest_Sprite_Num;  // a special kind's number also says which special guest it is
  MaskedInt Guest_Massage_01;  // wished skills, by skill index
  MaskedInt Guest_Massage_02;
  MaskedInt Guest_Massage_03;
  MaskedDouble Guest_Add_Money;  // percent chance of an extra apple
  MaskedDouble Guest_Time;       // share of a massage's time this kind saves
  MaskedInt Guest_Require_Honor;
  MaskedInt Guest_Require_Massage_01;  // requirements by index; 0 none
  MaskedInt Guest_Require_Massage_02;
  MaskedInt Guest_Require_Object_01;
  MaskedInt Guest_Require_Object_02;
  MaskedInt Guest_Require_Wig_01;
  MaskedInt Guest_Require_Wig_02;
  MaskedInt Guest_Require_Report;
  MaskedInt Guest_Open;  // 1 unlocked: may visit
  MaskedInt Guest_Get;   // 1 met
  MaskedInt Guest_Notice;
  MaskedInt Guest_Story;
  MaskedString Guest_Name;
  MaskedString Guest_Content;
  MaskedString Guest_Field_01;
  MaskedString Guest_Field_02;
  MaskedString Guest_Field_03;
  MaskedString Guest_Field_04;
  MaskedString Guest_Field_05;
  MaskedString Guest_Field_06;
  MaskedString Guest_Field_07;
  MaskedString Guest_Field_08;

  Data_Guest() = default;
  Data_Guest(int id, int size, int type, int sprite_num, int massage_01, int massage_02, int massage_03,
             double add_money, double time, int require_honor, int require_massage_01, int require_massage_02,
             int require_object_01, int require_object_02, int require_wig_01, int require_wig_02, int require_report,
             int open, int get, int notice, int story, const std::string& name, const std::string& content,
             const std::string& field_01, const std::string& field_02, const std::string& field_03,
             const std::string& field_04, const std::string& field_05, const std::string& field_06,
             const std::string& field_07, const std::string& field_08);

  static const FieldList<Data_Guest>& Fields();
};

using SaveData_Guest = SaveRecord<Data_Guest>;

class Json_Guest : public JsonTable<Json_Guest, Data_Guest> {
 public:
  List<Data_Guest> List_Guest_Normal;  // every kind, ordinary and special
  List<Data_Guest> Local_List_GuestNormal;

  static TableInfo Info();
  std::vector<List<Data_Guest>*> Lists() { return {&List_Guest_Normal}; }
  std::vector<List<Data_Guest>*> MergeLists() { return {&Local_List_GuestNormal}; }

  void Parsing_Json_Guest() { Reset(); }
  void Save_Json_Guest() { Save(); }
  void Load_Json_Guest() { Load(localJson); }

  // Unlocks, each with its own save, every closed kind whose eight requirements all pass.
  void Check_Open_Guest();
  // Each check counts the rows that satisfy it: 1 (or more) passes, 0 fails.
  int Check_Require_Honor(int honor) const;
  int Check_Require_MassageSkill(int skill_id) const;
  int Check_Require_Object(int object_id) const;
  int Check_Require_Wig(int wig_id) const;
  int Check_Require_Report(int report_id) const;

  // Marks the kind met and saves; advances a report once both kinds at
  // positions 14 and 15 are met.
  void Get_Guest(int id);
  // Kinds met, ordinary and special.
  int Check_DictionaryCount() const { return CountRows(&Data_Guest::Guest_Get, 1); }
};
