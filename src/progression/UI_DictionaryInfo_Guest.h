#pragma once
// The dictionary's card of one guest kind: its picture, name and description
// once met, and always what it needs before it visits, unmet needs in red.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Guest;

class UI_DictionaryInfo_Guest : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Guest";
  static constexpr const char* kUnmetColor = "#ce2f13";

  std::shared_ptr<Data_Guest> guest_data;
  plat::GameObject* Guest_Image = nullptr;
  std::vector<std::string> Sprite_Guest, Sprite_Special_Guest;  // by guest sprite number
  plat::GameObject* Guest_Name = nullptr;
  plat::GameObject* Guest_Content = nullptr;
  plat::GameObject* TextField_01 = nullptr;  // facility objects needed
  plat::GameObject* TextField_02 = nullptr;  // skills needed
  plat::GameObject* TextField_03 = nullptr;  // wigs needed
  plat::GameObject* TextField_04 = nullptr;  // the report needed
  plat::GameObject* TextField_05 = nullptr;  // honor needed
  plat::GameObject* TextField_06 = nullptr;  // extra money
  plat::GameObject* TextField_07 = nullptr;  // quicker massages
  // The lines in order, 01 to 07.
  std::array<plat::GameObject**, 7> Lines() {
    return {&TextField_01, &TextField_02, &TextField_03, &TextField_04, &TextField_05, &TextField_06, &TextField_07};
  }

  virtual void Show_Info();
  void Share();

  static std::string GetObjectName(int id);
  static std::string GetMassageSkillName(int id);
  static std::string GetWigName(int id);
  static std::string GetReportName(int id);
  // A name drawn in the unmet colour.
  static std::string ColorText(const std::string& text);

 protected:
  // Picture, name and description; true when the guest has been met.
  bool Show_Guest();
  // A line: its label, a blank and the names. Hidden when `shown` is false.
  void Show_Line(int line, bool shown, const std::string& label, const std::string& names);
  void Show_Honor_Line();
  // Every showing starts with all lines visible; the card hides those that do not apply.
  void Show_All_Lines();
};

// The card of a special guest: its own lines, a "null" field hiding its line.
class UI_DictionaryInfo_Special : public UI_DictionaryInfo_Guest {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Special";
  plat::GameObject* Guest_Story = nullptr;  // replays the guest's first story

  void Show_Info() override;
  void Show_Guest_Story();
  // The first story of the special figure drawn as that number; 0 for none.
  static int First_Story_Of(int special_num);
};
