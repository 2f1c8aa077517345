#pragma once
// The dictionary popup: a page of guest kinds and a page of staff (business
// roles, then massage-staff kinds, then hair-staff kinds), one cell each.
#include <functional>
#include <string>
#include <vector>

#include "platform/singleton.h"

struct Data_Guest;
class UI_DictionaryData_Guest;
class UI_DictionaryData_Staff_Business;
class UI_DictionaryData_Staff_Massage;
class UI_DictionaryData_Staff_Hair;

class UI_Dictionary : public plat::SceneSingleton<UI_Dictionary> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary";
  // Makes one cell with its component under the panel.
  template <typename Cell>
  using Template = std::function<Cell*(plat::GameObject& panel)>;

  plat::GameObject* Dictionary_Title = nullptr;
  int Dictionary_Num = 0;
  plat::GameObject* Dictionary_Guest = nullptr;
  Template<UI_DictionaryData_Guest> Guest_Template;
  plat::GameObject* Panel_Guest = nullptr;
  std::vector<UI_DictionaryData_Guest*> List_Dictionary_Guest;
  std::vector<std::string> Sprite_Guest, Sprite_Special_Guest;  // by guest sprite number
  plat::GameObject* Dictionary_Staff = nullptr;
  plat::GameObject* Panel_Staff = nullptr;
  Template<UI_DictionaryData_Staff_Business> Business_Template;
  std::vector<UI_DictionaryData_Staff_Business*> List_Dictionary_Staff_Business;
  std::vector<std::string> Sprite_Business;
  Template<UI_DictionaryData_Staff_Massage> Massage_Template;
  std::vector<UI_DictionaryData_Staff_Massage*> List_Dictionary_Staff_Massage;
  std::vector<std::string> Sprite_Massage;
  Template<UI_DictionaryData_Staff_Hair> Hair_Template;
  std::vector<UI_DictionaryData_Staff_Hair*> List_Dictionary_Staff_Hair;
  std::vector<std::string> Sprite_Hair;

  void OnSingletonAwake() override { Create_Dictionary(); }

  void Create_Dictionary();
  void Dictionary_Change();
  void Dictionary_Prev();
  void Dictionary_Next();
  void Dictionary_Hide();

  // One of the open dictionary's picture lists; empty while it is closed.
  static const std::vector<std::string>& Pictures(std::vector<std::string> UI_Dictionary::*list);
  // A guest kind's picture: ordinary guests and special guests each by their sprite number.
  static std::string Guest_Picture(const Data_Guest& guest, const std::vector<std::string>& ordinary,
                                   const std::vector<std::string>& special);
};
