#pragma once
// Dismissing a massage or hair staff member: the staff detail's dismiss button
// asks for a confirm, the confirm clears the staff slot to a blank record and
// frees its place for a new hire, and a farewell card shows them off.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "screens/Staff_Screen_Kinds.h"
#include "screens/UI_Staff_Card.h"

// The staff detail's dismissal, for the member bound to place `staff_num`.
template <typename Kind>
struct Staff_Dismissal {
  static constexpr int kReports[] = {35, 45};

  // The dismiss button: refuses while this is the kind's only hired member or
  // while they work or rest; otherwise opens the confirm for that place.
  static void Staff_Fired(int staff_num);
  // Carries the dismissal out; false when it was refused or could not be shown.
  static bool Confirm_Dismiss(int staff_num);
};
void GetReport_Fired_Warning();

// The confirm popup, opened for one place (`staff_num`, set by the opener).
template <typename Kind>
class UI_Staff_Confirm_Dismiss : public plat::Behaviour {
 public:
  int staff_num = -1;

  void Cancle();
  void Confirm_dismiss();
};
using UI_Staff_Massage_Confirm_Dismiss = UI_Staff_Confirm_Dismiss<Massage_Staff_Kind>;
using UI_Staff_Hair_Confirm_Dismiss = UI_Staff_Confirm_Dismiss<Hair_Staff_Kind>;

// The farewell card of a dismissed member: portrait, name and a farewell line.
class UI_Staff_DismissMessage : public UI_Staff_Card {
 public:
  static constexpr const char* kPopup = "UI-Popup_Dismiss_Message";
  static constexpr int kFarewells = 61;

  void Show_Message();
  static std::string Get_Message_Content();
};
