#pragma once
// The tutorial's dialogue pages in eleven chapter groups; the first page's
// `Tutorial_Get` is the chapter's completion flag that gates the early game.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Tutorial {
  MaskedInt index;
  MaskedString Tutorial_Character_Name;
  MaskedString Tutorial_Content;
  MaskedInt Tutorial_Image;
  MaskedInt Tutorial_Image_Position;  // 0 right, 1 left and mirrored
  MaskedInt Tutorial_Get;

  Data_Tutorial() = default;
  Data_Tutorial(int id, const std::string& character_name, const std::string& content, int image, int image_position,
                int get);

  static const FieldList<Data_Tutorial>& Fields();
};

using SaveData_Tutorial = SaveRecord<Data_Tutorial>;

class Json_Tutorial : public JsonTable<Json_Tutorial, Data_Tutorial> {
 public:
  // Declaration order is the saved order (not the order of the index ranges).
  List<Data_Tutorial> Tutorial_Facility;
  List<Data_Tutorial> Tutorial_Promote;
  List<Data_Tutorial> Tutorial_EmployeeStaff;
  List<Data_Tutorial> Tutorial_LearnSkill;
  List<Data_Tutorial> Tutorial_Working;
  List<Data_Tutorial> Tutorial_Rest;
  List<Data_Tutorial> Tutorial_Rest_Instant;
  List<Data_Tutorial> Tutorial_Complete;
  List<Data_Tutorial> Tutorial_Craft_Wig;
  List<Data_Tutorial> Tutorial_Sale_Wig;
  List<Data_Tutorial> Tutorial_Salestand_Complete;

  static TableInfo Info();
  std::vector<List<Data_Tutorial>*> Lists();
  std::vector<List<Data_Tutorial>*> MergeLists() { return {}; }
  int CategoryOf(const Data_Tutorial& row) const;

  // A group's flag: its first page's `Tutorial_Get`; an empty group counts as not done.
  static bool IsDone(const List<Data_Tutorial>& group);

  void Parsing_Json_Tutorial() { Reset(); }
  void Save_Json_Tutorial() { Save(); }
  void Load_Json_Tutorial() { Load(localJson); }

  void Complete_Tutorial_Facility();
  void Complete_Tutorial_Promote();
  void Complete_Tutorial_EmployeeStaff();
  void Complete_Tutorial_LearnSkill();
  void Complete_Tutorial_Working();
  void Complete_Tutorial_Complete();
  void Complete_Tutorial_Rest();
  void Complete_Tutorial_Rest_Instant();
  void Complete_Tutorial_Craft_Wig();
  void Complete_Tutorial_Sale_Wig();
  void Complete_Tutorial_Salestand_Complete();
  void Complete_Tutorial_All_Skip();

 private:
  static void SetDone(List<Data_Tutorial>& group);
  void Complete(List<Data_Tutorial>& group, const char* analyticsEvent);
};
