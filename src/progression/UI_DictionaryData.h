#pragma once
// The dictionary's cells: a guest kind, a business role, a massage-staff kind
// or a hair-staff kind, each a silhouette and "???" until met or hired, then
// its picture and name, marked new the first time it is shown revealed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/masked.h"
#include "platform/object.h"
#include "progression/UI_DictionaryInfo_Staff.h"

struct Data_Guest;
struct Data_Staff_Business;
struct Data_Dictionary_Staff_Massage;
struct Data_Dictionary_Staff_Hair;

class UI_DictionaryData : public plat::Behaviour {
 public:
  static constexpr const char* kUnknown = "???";

  plat::GameObject* dictionary_icon = nullptr;
  plat::GameObject* dictionary_name = nullptr;
  plat::GameObject* dictionary_notice = nullptr;

 protected:
  // Fills the cell; the first revealed showing sets the notice field, saves its
  // table and shows the new mark.
  void Show_Entry(const std::string& picture, bool revealed, MaskedInt& notice, const std::function<void()>& save,
                  const std::string& name_key);
  // Opens the card popup and gives it the record; the new mark goes once the card opened.
  void Open_Card(const char* popup, const std::function<void(plat::GameObject& card)>& fill);
  // A staff cell's card: its record and position.
  template <typename Card, typename Row>
  void Open_Staff_Card(const std::shared_ptr<Row>& row, int num) {
    Open_Card(Card::kPopup, [&row, num](plat::GameObject& card) {
      if (auto* info = card.GetComponentInChildren<Card>()) {
        info->staff_data = row;
        info->staff_num = num;
        info->Show_Info();
      }
    });
  }
  // A massage-staff or hair-staff kind: the two dictionary tables differ only in their fields' names.
  template <typename Table, typename Row>
  void Show_Staff_Kind(const std::shared_ptr<Row>& row, int num, const std::vector<std::string>& pictures,
                       MaskedInt Row::*get, MaskedInt Row::*notice, MaskedString Row::*name, void (Table::*save)()) {
    if (!row) return;
    Show_Entry(
        num >= 0 && num < int(pictures.size()) ? pictures[size_t(num)] : std::string(), int((*row).*get) == 1,
        (*row).*notice,
        [save] {
          if (Table::instance) (Table::instance->*save)();
        },
        (*row).*name);
  }
};

class UI_DictionaryData_Guest : public UI_DictionaryData {
 public:
  static constexpr const char* kGuestCard = "UI-Popup_Dictionary_Info_Guest";
  static constexpr const char* kSpecialCard = "UI-Popup_Dictionary_Info_Special";
  int guest_num = 0;
  std::shared_ptr<Data_Guest> data_guest;
  void Refresh_Data();
  void Open_Guest_Info();
};

class UI_DictionaryData_Staff_Business : public UI_DictionaryData {
 public:
  static constexpr const char* kCard = "UI-Popup_Dictionary_Info_Staff_Business";
  int staff_num = 0;
  std::shared_ptr<Data_Staff_Business> data_staff_business;
  void Refresh_Data();
  void Open_Staff_Info();
};

class UI_DictionaryData_Staff_Massage : public UI_DictionaryData {
 public:
  static constexpr const char* kCard = "UI-Popup_Dictionary_Info_Staff_Massage";
  int staff_num = 0;
  std::shared_ptr<Data_Dictionary_Staff_Massage> data_staff_massage;
  void Refresh_Data();
  void Open_Staff_Info();
};

class UI_DictionaryData_Staff_Hair : public UI_DictionaryData {
 public:
  static constexpr const char* kCard = "UI-Popup_Dictionary_Info_Staff_Hair";
  int staff_num = 0;
  std::shared_ptr<Data_Dictionary_Staff_Hair> data_staff_hair;
  void Refresh_Data();
  void Open_Staff_Info();
};
