/*
 * Holds the story lines as flat rows, one list per story or scene, and offers one completion call
 * for each first-meeting story. The public calls are thin: they pass a list to the private
 * Complete, or forward to the shared table base. The base is given this class as a template
 * argument, so Info, Lists, MergeLists and CategoryOf are the points where this table describes
 * itself.
 */
#pragma once
// The special guests' story lines in thirteen lists; a first-meeting story's
// lines remember whether the player has seen it.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

// One spoken line. The members are masked types, and a row is reached through its list's pointer,
// so a change to it is seen by every holder of that row.
struct Data_Special_Story {
  // Also decides the list the line belongs to, so renumbering a line can move it to another story.
  MaskedInt index;
  MaskedInt Story_Type;
  MaskedString Story_Character_Name;
  MaskedString Story_Content;
  MaskedInt Story_Image;
  MaskedInt Story_Image_Position;  // 0 right, 1 left and mirrored
  MaskedInt Story_Get;             // 1 once the story of this line's list was seen

  Data_Special_Story() = default;
  Data_Special_Story(int id, int type, const std::string& name, const std::string& content, int image,
                     int image_position, int get);

  static const FieldList<Data_Special_Story>& Fields();
};

using SaveData_Special_Story = SaveRecord<Data_Special_Story>;

// Adding a story takes a list, its merge partner, an entry at the same position in both list
// functions and an index range in CategoryOf.
class Json_Special_Story : public JsonTable<Json_Special_Story, Data_Special_Story> {
 public:
  List<Data_Special_Story> List_Special_Humanbird_Story;
  // No completion call exists for this list, nor for the SpaceRabbit start, replay, lose and win
  // lists or the Polibear loop; their lines' flags are not set by this class.
  List<Data_Special_Story> List_Special_Humanbird_Loop;
  List<Data_Special_Story> List_Special_Emperornyang_Story;
  List<Data_Special_Story> List_Special_Hotdog_Story;
  List<Data_Special_Story> List_Special_Giraffe_Story;
  List<Data_Special_Story> List_Special_SpaceRabbit_Story;
  List<Data_Special_Story> List_Special_SpaceRabbit_Start;
  List<Data_Special_Story> List_Special_SpaceRabbit_Replay;
  List<Data_Special_Story> List_Special_SpaceRabbit_Lose;
  List<Data_Special_Story> List_Special_SpaceRabbit_Win;
  List<Data_Special_Story> List_Special_Polibear_Story;
  List<Data_Special_Story> List_Special_Polibear_Loop;
  List<Data_Special_Story> List_Special_Cricket_Story;

  List<Data_Special_Story> Local_List_Special_Humanbird_Story;
  List<Data_Special_Story> Local_List_Special_Humanbird_Loop;
  List<Data_Special_Story> Local_List_Special_Emperornyang_Story;
  List<Data_Special_Story> Local_List_Special_Hotdog_Story;
  List<Data_Special_Story> Local_List_Special_Giraffe_Story;
  List<Data_Special_Story> Local_List_Special_SpaceRabbit_Story;
  List<Data_Special_Story> Local_List_Special_SpaceRabbit_Start;
  List<Data_Special_Story> Local_List_Special_SpaceRabbit_Replay;
  List<Data_Special_Story> Local_List_Special_SpaceRabbit_Lose;
  List<Data_Special_Story> Local_List_Special_SpaceRabbit_Win;
  List<Data_Special_Story> Local_List_Special_Polibear_Story;
  List<Data_Special_Story> Local_List_Special_Cricket_Story;
  // Declared after the Cricket list but placed before it in MergeLists(). The order there is what
  // counts, not the order of these members.
  List<Data_Special_Story> Local_List_Special_Polibear_Loop;

  static TableInfo Info();
  std::vector<List<Data_Special_Story>*> Lists();
  std::vector<List<Data_Special_Story>*> MergeLists();
  // Position in Lists() for the row's index, or -1 when the index is above 7099.
  int CategoryOf(const Data_Special_Story& row) const;

  void Parsing_Json_Special_Story() { Reset(); }
  void Initialize_Server_Data() { Initialize_ServerList_Data(); }
  void Save_Json_Special_Story() { Save(); }
  void Load_Json_Special_Story() { Load(localJson); }

  // Marks the first-meeting list only; the loop list keeps its flags. The other completions work
  // alike on their own list.
  void Complete_Story_Humanbird() { Complete(List_Special_Humanbird_Story); }
  void Complete_Story_Emperornyang() { Complete(List_Special_Emperornyang_Story); }
  void Complete_Story_Hotdog() { Complete(List_Special_Hotdog_Story); }
  void Complete_Story_Giraffe() { Complete(List_Special_Giraffe_Story); }
  void Complete_Story_SpaceRabbit() { Complete(List_Special_SpaceRabbit_Story); }
  void Complete_Story_Polibear() { Complete(List_Special_Polibear_Story); }
  void Complete_Story_Cricket() { Complete(List_Special_Cricket_Story); }

 private:
  // Changes the given list directly, so it must be one of this object's lists for the save that
  // follows to include it.
  void Complete(List<Data_Special_Story>& story);
};
