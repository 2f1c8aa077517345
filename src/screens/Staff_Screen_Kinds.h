#pragma once
// Massage and hair staff as the staff screens see them. The two kinds differ
// only in their tables, field names, portraits, dictionary and popups, so each
// kind is one description here and every screen that serves both is written
// once against it.
#include <memory>
#include <string>
#include <vector>

#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

class Data_Rest_Cushion;

inline constexpr int kStaffIdle = 0;
inline constexpr int kStaffWorking = 1;
inline constexpr int kStaffResting = 2;

struct Massage_Staff_Kind {
  using Staff = Data_Staff_Massage;
  using Place = Data_Massage_Inven;
  static constexpr int kType = 0;
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Massage_Detail";
  static constexpr const char* kConfirmDismissPopup = "UI-Popup_Staff_Massage_Confirm_Dismiss";
  static constexpr double kRestTimeIconFade = 1.5;  // seconds, the rest chooser's time icon

  // The live lists; null while the table is not there.
  static List<Staff>* Staff_List();
  static List<Place>* Places();
  static void Save_Staff();
  static void Save_Places();

  static MaskedInt& Get(Staff& s) { return s.Staff_Massage_get; }
  static MaskedInt& Work(Staff& s) { return s.Staff_Massage_work; }
  static MaskedInt& Tired(Staff& s) { return s.Staff_Massage_tired; }
  static MaskedInt& Hp(Staff& s) { return s.Staff_Massage_hp; }
  static MaskedInt& Type(Staff& s) { return s.Staff_Massage_type; }
  static MaskedDouble& Time(Staff& s) { return s.Staff_Massage_time; }
  static MaskedInt& Staff_Slot(Place& p) { return p.Staff_Massage_inven_index; }

  static const std::vector<std::string>* Portraits();
  // The dictionary's name key of a look, and its rest line 0..2; empty when
  // the dictionary has no row for the look.
  static std::string Name_Key(int type);
  static std::string Rest_Line_Key(int type, int line);

  // What a dismissed member's slot and place become (`index` is their position).
  static Staff Blank_Staff(const Staff& dismissed, int index);
  static Place Free_Place(int index);

  static void Seat(Data_Rest_Cushion& cushion, int staff_slot);
};

struct Hair_Staff_Kind {
  using Staff = Data_Staff_Hair;
  using Place = Data_Hair_Inven;
  static constexpr int kType = 1;
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Hair_Detail";
  static constexpr const char* kConfirmDismissPopup = "UI-Popup_Staff_Hair_Confirm_Dismiss";
  static constexpr double kRestTimeIconFade = 3;

  static List<Staff>* Staff_List();
  static List<Place>* Places();
  static void Save_Staff();
  static void Save_Places();

  static MaskedInt& Get(Staff& s) { return s.Staff_Hair_get; }
  static MaskedInt& Work(Staff& s) { return s.Staff_Hair_work; }
  static MaskedInt& Tired(Staff& s) { return s.Staff_Hair_tired; }
  static MaskedInt& Hp(Staff& s) { return s.Staff_Hair_hp; }
  static MaskedInt& Type(Staff& s) { return s.Staff_Hair_type; }
  static MaskedDouble& Time(Staff& s) { return s.Staff_Hair_time; }
  static MaskedInt& Staff_Slot(Place& p) { return p.Staff_Hair_inven_index; }

  static const std::vector<std::string>* Portraits();
  static std::string Name_Key(int type);
  static std::string Rest_Line_Key(int type, int line);

  static Staff Blank_Staff(const Staff& dismissed, int index);
  static Place Free_Place(int index);

  static void Seat(Data_Rest_Cushion& cushion, int staff_slot);
};

// Row `n` of a list, or null past its ends (or without the table).
template <typename Row>
std::shared_ptr<Row> Row_At(List<Row>* list, int n) {
  if (!list || n < 0 || n >= int(list->size())) return nullptr;
  return (*list)[size_t(n)];
}

// The staff record bound to place `n`; null for an empty or unknown place.
template <typename Kind>
std::shared_ptr<typename Kind::Staff> Staff_Of_Place(int n) {
  auto place = Row_At(Kind::Places(), n);
  return place ? Row_At(Kind::Staff_List(), int(Kind::Staff_Slot(*place))) : nullptr;
}

// The portrait of a look, empty for an unknown one.
template <typename Kind>
std::string Portrait_Of(int type) {
  const std::vector<std::string>* looks = Kind::Portraits();
  return looks && type >= 0 && type < int(looks->size()) ? (*looks)[size_t(type)] : std::string();
}

// The text of a key; empty for an empty key (a look the dictionary lacks).
std::string Text_Of(const std::string& key);
