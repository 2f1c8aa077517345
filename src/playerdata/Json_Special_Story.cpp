/*
 * Sorts special guest story lines into thirteen lists and marks a story as seen. A row's index
 * alone picks its list: CategoryOf turns it into a position, and that position has to mean the
 * same list in Lists() and MergeLists(). Completing a story changes the rows in place and then
 * saves the table.
 */
#include "playerdata/Json_Special_Story.h"

Data_Special_Story::Data_Special_Story(int id, int type, const std::string& name, const std::string& content, int image,
                                       int image_position, int get)
    : index(id),
      Story_Type(type),
      Story_Character_Name(name),
      Story_Content(content),
      Story_Image(image),
      Story_Image_Position(image_position),
      Story_Get(get) {}

const FieldList<Data_Special_Story>& Data_Special_Story::Fields() {
  // Only the index and the seen flag are saved; speaker, text and image are left out of the save.
  static const FieldList<Data_Special_Story> fields = {
      {"index", &Data_Special_Story::index, true},
      {"Story_Type", &Data_Special_Story::Story_Type},
      {"Story_Character_Name", &Data_Special_Story::Story_Character_Name},
      {"Story_Content", &Data_Special_Story::Story_Content},
      {"Story_Image", &Data_Special_Story::Story_Image},
      {"Story_Image_Position", &Data_Special_Story::Story_Image_Position},
      {"Story_Get", &Data_Special_Story::Story_Get, true, kFlag},
  };
  return fields;
}

TableInfo Json_Special_Story::Info() {
  return {"00_Json/JsonData_22_Special_Story",
          "Special_Story",
          "Special_Story",
          "Successfully updated Special_Story data",
          "Got error setting user data Ancestor to Special_Story",
          "Special Story",
          TableFamily::MatchByIndex};
}

std::vector<List<Data_Special_Story>*> Json_Special_Story::Lists() {
  // The order is a contract with CategoryOf, whose result is a position here. Inserting or moving
  // a list means changing the bounds there and the merge lists below in the same way.
  return {&List_Special_Humanbird_Story,   &List_Special_Humanbird_Loop,     &List_Special_Emperornyang_Story,
          &List_Special_Hotdog_Story,      &List_Special_Giraffe_Story,      &List_Special_SpaceRabbit_Story,
          &List_Special_SpaceRabbit_Start, &List_Special_SpaceRabbit_Replay, &List_Special_SpaceRabbit_Lose,
          &List_Special_SpaceRabbit_Win,   &List_Special_Polibear_Story,     &List_Special_Polibear_Loop,
          &List_Special_Cricket_Story};
}

// Paired with Lists() by position.
std::vector<List<Data_Special_Story>*> Json_Special_Story::MergeLists() {
  return {&Local_List_Special_Humanbird_Story,    &Local_List_Special_Humanbird_Loop,
          &Local_List_Special_Emperornyang_Story, &Local_List_Special_Hotdog_Story,
          &Local_List_Special_Giraffe_Story,      &Local_List_Special_SpaceRabbit_Story,
          &Local_List_Special_SpaceRabbit_Start,  &Local_List_Special_SpaceRabbit_Replay,
          &Local_List_Special_SpaceRabbit_Lose,   &Local_List_Special_SpaceRabbit_Win,
          &Local_List_Special_Polibear_Story,     &Local_List_Special_Polibear_Loop,
          &Local_List_Special_Cricket_Story};
}

int Json_Special_Story::CategoryOf(const Data_Special_Story& row) const {
  // Upper bounds of the index ranges, in list order; negative indices join the first.
  static const int upper[] = {1099, 1999, 2999, 3999, 4999, 5099, 5199, 5299, 5399, 5999, 6099, 6999, 7099};
  const int id = row.index;
  // The bounds ascend, so the first one that is not below the index decides. Index 5150 passes
  // 4999 and 5099 and stops at 5199, giving 6, the SpaceRabbit start list. Index 7100 exceeds the
  // last bound and gives -1, no list.
  for (int list = 0; list < int(std::size(upper)); ++list)
    if (id <= upper[list]) return list;
  return -1;
}

void Json_Special_Story::Complete(List<Data_Special_Story>& story) {
  // Every line gets the flag, so any line of the list can answer whether it was seen. The save
  // comes once, after the loop; an empty list changes nothing but still saves.
  for (auto& line : story) line->Story_Get = 1;
  Save_Json_Special_Story();
}
