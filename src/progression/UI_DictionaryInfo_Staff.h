/*
 * Declares the cards of three staff kinds whose records differ in type: the shared base holds the
 * widgets and the drawing, and each card adds its own typed record. The cell that opens a card
 * sets staff_data and staff_num, then calls Show_Info.
 */
#pragma once
// The dictionary's cards of a business role, a massage-staff kind and a
// hair-staff kind: the picture, name and description once hired.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Staff_Business;
struct Data_Dictionary_Staff_Massage;
struct Data_Dictionary_Staff_Hair;

class UI_DictionaryInfo_Staff : public plat::Behaviour {
 public:
  int staff_num = 0;
  plat::GameObject* Staff_Image = nullptr;
  plat::GameObject* Staff_Name = nullptr;
  plat::GameObject* Staff_Content = nullptr;

  void Share();

 protected:
  // Both keys are looked up only when hired is true.
  void Show(const std::vector<std::string>& pictures, bool hired, const std::string& name_key,
            const std::string& content_key);
};

class UI_DictionaryInfo_Staff_Business : public UI_DictionaryInfo_Staff {
 public:
  // The cells' Open_Staff_Card template reads kPopup, staff_data and Show_Info by name, so each
  // card type must keep these names. Show_Info is not virtual and has to be called on the concrete
  // type.
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Staff_Business";
  std::shared_ptr<Data_Staff_Business> staff_data;
  void Show_Info();
};

class UI_DictionaryInfo_Staff_Massage : public UI_DictionaryInfo_Staff {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Staff_Massage";
  std::shared_ptr<Data_Dictionary_Staff_Massage> staff_data;
  void Show_Info();
};

class UI_DictionaryInfo_Staff_Hair : public UI_DictionaryInfo_Staff {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dictionary_Info_Staff_Hair";
  std::shared_ptr<Data_Dictionary_Staff_Hair> staff_data;
  void Show_Info();
};
