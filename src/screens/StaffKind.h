#pragma once
// What tells the massage staff screens from the hair staff screens: tables,
// record fields, text keys, popups and the instant rest's video. Rows, details
// and training are one implementation each over these two kinds.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "services/ADManager.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

struct MassageStaffKind {
  using Staff = Data_Staff_Massage;
  using Place = Data_Massage_Inven;

  static constexpr const char* kHireKind = "Massage";
  static constexpr const char* kKeyPrefix = "Staff_Massage_";
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Massage_Detail";
  static constexpr const char* kTrainingPopup = "UI-Popup_Staff_Massage_Training";
  static constexpr const char* kResultPopup = "UI-Popup_Staff_Massage_Training_Result";
  static constexpr const char* kDismissPopup = "UI-Popup_Staff_Massage_Confirm_Dismiss";
  static constexpr int kCushionPosition = 0;
  static constexpr ADType kInstantRestAd = ADType::InstantRest_Massage;
  // A massage row sounds only when it opens a detail; the hair row on every tap.
  static constexpr bool kTouchOnEveryRowTap = false;
  // The first instant rest of the rest tutorial is free.
  static constexpr bool kTutorialInstantRest = true;
  static constexpr bool kHasMaterial = false;

  static constexpr auto type = &Staff::Staff_Massage_type;
  static constexpr auto stat = &Staff::Staff_Massage_stat;
  static constexpr auto lv = &Staff::Staff_Massage_lv;
  static constexpr auto get = &Staff::Staff_Massage_get;
  static constexpr auto work = &Staff::Staff_Massage_work;
  static constexpr auto tired = &Staff::Staff_Massage_tired;
  static constexpr auto time = &Staff::Staff_Massage_time;
  static constexpr auto training = &Staff::Staff_Massage_training;
  static constexpr auto speed = &Staff::Staff_Massage_speed;
  static constexpr auto tip = &Staff::Staff_Massage_tip;
  static constexpr auto honor = &Staff::Staff_Massage_honor;
  static constexpr auto hp = &Staff::Staff_Massage_hp;
  static constexpr auto third = &Staff::Staff_Massage_honor;  // the detail's third stat
  static constexpr auto field_01 = &Staff::Staff_Massage_field_01;
  static constexpr auto field_02 = &Staff::Staff_Massage_field_02;
  static constexpr auto field_03 = &Staff::Staff_Massage_field_03;
  static constexpr auto field_04 = &Staff::Staff_Massage_field_04;
  static constexpr auto place_staff = &Place::Staff_Massage_inven_index;

  // Null while the table is not in the scene.
  static List<Staff>* Staff_List();
  static List<Place>* Places();
  static void Save_Staff();
  static void Save_Places();
  static const std::vector<std::string>* Portraits();  // null without the room's manager
  // The user record's no-confirm flag; null without the record.
  static MaskedInt* Training_Flag();
  static int Upgrade_Price(int lv);
  static int Honor_Gain(int training);
};

struct HairStaffKind {
  using Staff = Data_Staff_Hair;
  using Place = Data_Hair_Inven;

  static constexpr const char* kHireKind = "Hair";
  static constexpr const char* kKeyPrefix = "Staff_Hair_";
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Hair_Detail";
  static constexpr const char* kTrainingPopup = "UI-Popup_Staff_Hair_Training";
  static constexpr const char* kResultPopup = "UI-Popup_Staff_Hair_Training_Result";
  static constexpr const char* kDismissPopup = "UI-Popup_Staff_Hair_Confirm_Dismiss";
  static constexpr int kCushionPosition = 1;
  static constexpr ADType kInstantRestAd = ADType::InstantRest_Hair;
  static constexpr bool kTouchOnEveryRowTap = true;
  static constexpr bool kTutorialInstantRest = false;
  static constexpr bool kHasMaterial = true;

  static constexpr auto type = &Staff::Staff_Hair_type;
  static constexpr auto stat = &Staff::Staff_Hair_stat;
  static constexpr auto lv = &Staff::Staff_Hair_lv;
  static constexpr auto get = &Staff::Staff_Hair_get;
  static constexpr auto work = &Staff::Staff_Hair_work;
  static constexpr auto tired = &Staff::Staff_Hair_tired;
  static constexpr auto time = &Staff::Staff_Hair_time;
  static constexpr auto training = &Staff::Staff_Hair_training;
  static constexpr auto speed = &Staff::Staff_Hair_speed;
  static constexpr auto tip = &Staff::Staff_Hair_tip;
  static constexpr auto honor = &Staff::Staff_Hair_honor;
  static constexpr auto hp = &Staff::Staff_Hair_hp;
  static constexpr auto material = &Staff::Staff_Hair_material;
  static constexpr auto third = &Staff::Staff_Hair_material;
  static constexpr auto field_01 = &Staff::Staff_Hair_field_01;
  static constexpr auto field_02 = &Staff::Staff_Hair_field_02;
  static constexpr auto field_03 = &Staff::Staff_Hair_field_03;
  static constexpr auto field_04 = &Staff::Staff_Hair_field_04;
  static constexpr auto place_staff = &Place::Staff_Hair_inven_index;

  static List<Staff>* Staff_List();
  static List<Place>* Places();
  static void Save_Staff();
  static void Save_Places();
  static const std::vector<std::string>* Portraits();  // null without the room's manager
  static MaskedInt* Training_Flag();
  static int Upgrade_Price(int lv);
  static int Honor_Gain(int training);
};

namespace staff_screen {

// The table's own place record at that number; null when there is none.
template <typename Kind>
std::shared_ptr<typename Kind::Place> Place_At(int place) {
  auto* places = Kind::Places();
  if (!places || place < 0 || place >= int(places->size())) return nullptr;
  return (*places)[size_t(place)];
}

// The table's own staff record bound to a place; null when the place is empty
// or names no row of the staff table.
template <typename Kind>
std::shared_ptr<typename Kind::Staff> Staff_At(const typename Kind::Place* place) {
  auto* staff = Kind::Staff_List();
  if (!place || !staff) return nullptr;
  const int slot = (*place).*Kind::place_staff;
  if (slot < 0 || slot >= int(staff->size())) return nullptr;
  return (*staff)[size_t(slot)];
}

// The tiredness gauge's fill: tiredness over hit points.
template <typename Kind>
float Tired_Fill(const typename Kind::Staff& staff) {
  const double hp = int(staff.*Kind::hp);
  return hp != 0 ? float(double(int(staff.*Kind::tired)) / hp) : 0.0f;
}

// "Staff_Massage_" + NN + suffix, NN the look plus one in two digits.
std::string Look_Key(const char* prefix, int type, const char* suffix);
// A stat in percent without decimals: 0.279 reads "28%".
std::string Percent(double share);
std::string Text(const std::string& key);
void System_Message(const std::string& key);
void Show(plat::GameObject* obj, bool on);
void Set_Text(plat::GameObject* obj, const std::string& text);
void Touch();
bool Churu_At_Least(int price);

}  // namespace staff_screen
