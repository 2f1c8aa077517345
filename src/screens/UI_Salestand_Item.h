#pragma once
// The sale stand popup's cells: a stand slot with its wig and count, and a wig
// kind with its stock, lock and craft marks.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "tables/Json_Hair_Wig.h"

class UI_Salestand_Item_Stand : public plat::Behaviour {
 public:
  int stand_id = 0;
  plat::GameObject* Stand_Icon = nullptr;
  plat::GameObject* Select = nullptr;
  plat::GameObject* Empty = nullptr;
  plat::GameObject* Count = nullptr;
  plat::GameObject* Count_Value = nullptr;

  void Init_Stand();
  void Select_Stand();
  void Entry_Stand();
};

class UI_Salestand_Item_Sale : public plat::Behaviour {
 public:
  static constexpr plat::Color kLearned{1, 1, 1, 1};
  static constexpr plat::Color kNotLearned{0.55f, 0.55f, 0.55f, 1};
  static constexpr int kFirstWig = 100;

  int id = 0;
  int item_num = 0;
  std::shared_ptr<Data_Wig> data_wig;
  plat::GameObject* Item_icon = nullptr;
  plat::GameObject* Object_Count = nullptr;
  plat::GameObject* Text_Count = nullptr;
  plat::GameObject* Wig_Lock = nullptr;
  plat::GameObject* Crafting_Icon = nullptr;
  const std::vector<std::string>* Wig_Icons = nullptr;  // the popup's pictures

  void Init_Data();
  void Check_Honor();
  void Open_Wig_Detail();
  void Open_Detail();

 private:
  void Set_Interactable(bool on);
};
