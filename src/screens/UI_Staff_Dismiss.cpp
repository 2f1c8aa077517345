/*
 * Dismisses a staff member in two steps, written once as templates for both kinds. Staff_Fired
 * checks the member and opens the confirm popup with the place number stored on it; the popup's
 * Confirm_dismiss passes that number to Confirm_Dismiss. That method checks again, puts the
 * farewell card up, and only then blanks the staff record, frees the place and saves both tables.
 * A refusal at either step leaves the tables untouched.
 */
#include "screens/UI_Staff_Dismiss.h"

#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "screens/Screen_Feedback.h"
#include "screens/UI_Staff.h"
#include "shop/ReportManager.h"

namespace {

plat::PopupManager& Popups() { return plat::Runtime::Current().popups(); }

// Saved rows are read back by position, so a row's `index` is its position;
// a damaged or hand-edited save may say otherwise, and the dismissal must not
// blank another member's row by a stale number.
template <typename Row>
void Number_By_Position(List<Row>* rows) {
  if (!rows) return;
  // A row at position 4 that was saved with index 7 gets 4 again.
  for (size_t i = 0; i < rows->size(); ++i) (*rows)[i]->index = int(i);
}

// Counts the rows whose Get value is exactly 1. A missing table counts as 0, which Staff_Fired
// treats like a last member and refuses.
template <typename Kind>
int Count_Hired() {
  int hired = 0;
  if (auto* rows = Kind::Staff_List())
    for (const auto& row : *rows)
      if (int(Kind::Get(*row)) == 1) ++hired;
  return hired;
}

// The card gets its own copy of the record: Confirm_Dismiss overwrites the original in place right
// afterwards, and a shared pointer would show the blank. The record's type selects the overload,
// so the kind is settled at compile time.
void Give(UI_Staff_DismissMessage& card, const Data_Staff_Massage& staff) {
  card.staff_type = Massage_Staff_Kind::kType;
  card.data_staff_massage = std::make_shared<Data_Staff_Massage>(staff);
}

void Give(UI_Staff_DismissMessage& card, const Data_Staff_Hair& staff) {
  card.staff_type = Hair_Staff_Kind::kType;
  card.data_staff_hair = std::make_shared<Data_Staff_Hair>(staff);
}

}  // namespace

// ---- The detail's dismiss button and the dismissal ----

template <typename Kind>
void Staff_Dismissal<Kind>::Staff_Fired(int staff_num) {
  screen::Touch();
  const int hired = Count_Hired<Kind>();
  if constexpr (Kind::kType == Massage_Staff_Kind::kType) plat::Log::Info("Staff Count : " + std::to_string(hired));
  // With 2 hired the dismissal may go on; with 1 it stops here, before the place is even looked
  // up.
  if (hired <= 1) {
    screen::Message("Popup_Staff_Dismissal_01");
    return;
  }
  auto staff = Staff_Of_Place<Kind>(staff_num);
  if (!staff || int(Kind::Get(*staff)) != 1) {
    plat::Log::Error("No hired staff member at place " + std::to_string(staff_num) + " to dismiss");
    return;
  }
  // Only an idle member gets the confirm popup. A work value outside the three cases does nothing.
  switch (int(Kind::Work(*staff))) {
    case kStaffIdle:
      if (plat::GameObject* confirm = Popups().Show(Kind::kConfirmDismissPopup))
        if (auto* controller = confirm->GetComponent<UI_Staff_Confirm_Dismiss<Kind>>())
          controller->staff_num = staff_num;
      break;
    case kStaffWorking: screen::Message("Popup_Staff_Dismissal_04"); break;
    case kStaffResting: screen::Message("Popup_Staff_Dismissal_03"); break;
    default: break;
  }
}

template <typename Kind>
bool Staff_Dismissal<Kind>::Confirm_Dismiss(int staff_num) {
  // The place row is needed as well as the staff record, because both are overwritten below.
  auto place = Row_At(Kind::Places(), staff_num);
  auto staff = Staff_Of_Place<Kind>(staff_num);
  if (!place || !staff || int(Kind::Get(*staff)) != 1) {
    plat::Log::Error("No hired staff member at place " + std::to_string(staff_num) + " to dismiss");
    return false;
  }
  // The state is tested again because it may have changed while the confirm popup was open.
  switch (int(Kind::Work(*staff))) {
    case kStaffIdle: break;
    case kStaffWorking: screen::Message("Popup_Rest_Message_01"); return false;
    case kStaffResting: screen::Message("Popup_Rest_Message_00"); return false;
    default: return false;
  }
  // The farewell comes before any change to the data, so a card that cannot be shown ends the
  // dismissal with both tables as they were.
  plat::GameObject* farewell = Popups().Show(UI_Staff_DismissMessage::kPopup);
  auto* card = farewell ? farewell->GetComponent<UI_Staff_DismissMessage>() : nullptr;
  if (!card) {
    // Also closes a popup that did open but carries no card component.
    Popups().Hide(UI_Staff_DismissMessage::kPopup);
    return false;
  }
  Give(*card, *staff);
  card->Show_Message();

  // Both lists are renumbered before the blank records are built and saved, so the positions
  // written out are right for every row.
  Number_By_Position(Kind::Staff_List());
  Number_By_Position(Kind::Places());
  // Read while the place still holds its binding; Free_Place replaces the whole row two steps
  // later.
  const int slot = Kind::Staff_Slot(*place);
  // The table's own records are rewritten, so whoever holds them sees the blank.
  *staff = Kind::Blank_Staff(*staff, slot);
  *place = Kind::Free_Place(staff_num);
  Kind::Save_Staff();
  Kind::Save_Places();
  GetReport_Fired_Warning();
  Popups().Hide(Kind::kDetailPopup);
  Refresh_Staff_Rows(Kind{});  // the staff popup below shows the freed place
  return true;
}

// Runs after a dismissal of either kind. The report numbers are declared in the template itself,
// so the massage instantiation holds the same 35 and 45 as the hair one.
void GetReport_Fired_Warning() {
  if (!ReportManager::instance) return;
  for (int report : Staff_Dismissal<Massage_Staff_Kind>::kReports) ReportManager::instance->Get_Report(report);
}

// The template bodies live in this file, so other files can link only against the kinds
// instantiated here.
template struct Staff_Dismissal<Massage_Staff_Kind>;
template struct Staff_Dismissal<Hair_Staff_Kind>;

// ---- The confirm popup ----

template <typename Kind>
void UI_Staff_Confirm_Dismiss<Kind>::Cancle() {
  screen::Touch();
  Popups().Hide(Kind::kConfirmDismissPopup);
}

template <typename Kind>
void UI_Staff_Confirm_Dismiss<Kind>::Confirm_dismiss() {
  screen::Touch();
  // The result is not needed: the confirm popup closes whether the dismissal went through or was
  // refused.
  Staff_Dismissal<Kind>::Confirm_Dismiss(staff_num);
  Popups().Hide(Kind::kConfirmDismissPopup);
}

template class UI_Staff_Confirm_Dismiss<Massage_Staff_Kind>;
template class UI_Staff_Confirm_Dismiss<Hair_Staff_Kind>;

// ---- The farewell card ----

std::string UI_Staff_DismissMessage::Get_Message_Content() {
  const int r = plat::Random::Range(1, kFarewells + 1);
  // Numbers below 10 get a leading zero: 7 gives "Staff_Dismissal_Content_07" and 42 gives
  // "Staff_Dismissal_Content_42".
  return (r < 10 ? "Staff_Dismissal_Content_0" : "Staff_Dismissal_Content_") + std::to_string(r);
}

void UI_Staff_DismissMessage::Show_Message() { Fill(Get_Message_Content()); }
