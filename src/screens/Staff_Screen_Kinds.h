#pragma once
// What the rest chooser, the speech box and the dismissal add to the two staff
// kinds of StaffKind.h: the dictionary's lines, the blank records a dismissal
// leaves and seating on a cushion.
#include <memory>
#include <string>
#include <vector>

#include "screens/StaffKind.h"

class Data_Rest_Cushion;

inline constexpr int kStaffIdle = 0;
inline constexpr int kStaffWorking = 1;
inline constexpr int kStaffResting = 2;

// The record's fields by name, read through the kind's field pointers.
template <typename Base>
struct Staff_Fields : Base {
  using typename Base::Place;
  using typename Base::Staff;
  static MaskedInt& Get(Staff& s) { return s.*Base::get; }
  static MaskedInt& Work(Staff& s) { return s.*Base::work; }
  static MaskedInt& Tired(Staff& s) { return s.*Base::tired; }
  static MaskedInt& Hp(Staff& s) { return s.*Base::hp; }
  static MaskedInt& Type(Staff& s) { return s.*Base::type; }
  static MaskedDouble& Time(Staff& s) { return s.*Base::time; }
  static MaskedInt& Staff_Slot(Place& p) { return p.*Base::place_staff; }
};

struct Massage_Staff_Kind : Staff_Fields<MassageStaffKind> {
  static constexpr int kType = 0;
  static constexpr const char* kConfirmDismissPopup = kDismissPopup;
  static constexpr double kRestTimeIconFade = 1.5;  // seconds, the rest chooser's time icon

  // The dictionary's name key of a look, and its rest line 0..2; empty when
  // the dictionary has no row for the look.
  static std::string Name_Key(int type);
  static std::string Rest_Line_Key(int type, int line);

  // What a dismissed member's slot and place become (`index` is their position).
  static Staff Blank_Staff(const Staff& dismissed, int index);
  static Place Free_Place(int index);

  static void Seat(Data_Rest_Cushion& cushion, int staff_slot);
};

struct Hair_Staff_Kind : Staff_Fields<HairStaffKind> {
  static constexpr int kType = 1;
  static constexpr const char* kConfirmDismissPopup = kDismissPopup;
  static constexpr double kRestTimeIconFade = 3;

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
