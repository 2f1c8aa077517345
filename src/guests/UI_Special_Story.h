#pragma once
// The story canvas: a speaker's picture, name and one line at a time. When a
// story ends its id decides what follows: a first hearing is recorded, a
// chained story follows on the same canvas, and the guest who told it goes on.
#include <string>
#include <vector>

#include "platform/object.h"
#include "playerdata/Json_Special_Story.h"

class SpecialGuest;

class UI_Special_Story : public plat::Behaviour {
 public:
  static constexpr float kSpeakerX = 170;  // pixels from the centre; speakers on the left are mirrored
  static constexpr int kQuizLine = 5100;   // its {0} is the apples a right quiz answer pays
  static constexpr int kQuizApplesPerHonor = 20;
  static constexpr int kSoundTouch = 0;

  List<Data_Special_Story> Cur_SpecialStory;
  plat::GameObject* Story_NPC = nullptr;
  plat::GameObject* Story_Name = nullptr;
  plat::GameObject* Story_Message = nullptr;
  int Story_num = 0;
  std::vector<std::string> Story_sprites;  // by a line's picture number

  void Show_Story(int id);
  void Next_Story();
  void Story_Skip();
  void Story_Complete();

  // What a story of that id does when it ends; the guest is the one who told it.
  struct Ending {
    int id;
    List<Data_Special_Story> Json_Special_Story::*story;
    void (Json_Special_Story::*complete)();  // null: a story that is not recorded as heard
    int chain;                               // the story told next on the same canvas; 0 for none
    bool actsOnlyWhenNew;                    // a first story acts once; told again it just closes
    int dictionary;                          // the special figure met by hearing it first; 0 for none
  };
  static const Ending* EndingOf(int id);
  // A line's speaker: 1 on the left and mirrored, 0 on the right; any other value leaves it.
  static void Place_Speaker(plat::GameObject* portrait, int position);

 private:
  void Show_Line();
  void Close();
  // The guest whose story that is; null when it is not in the shop.
  static SpecialGuest* Teller(int id);
};
