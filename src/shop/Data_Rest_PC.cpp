/*
 * Opens the report book on a tap and counts the openings, with Release raising the count and
 * FixedUpdate clearing it when the time window ends.
 */
#include "shop/Data_Rest_PC.h"

#include "core/GameManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "progression/UI_Report.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"

void Data_Rest_PC::Awake() {
  plat::GameObject* self = gameObject();
  self->onPress = Guard([this] { room::Press_Select(gameObject()); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

// The window's clock runs only between a first opening and its minute's end: out of the step otherwise.
void Data_Rest_PC::Start() {
  Count_Pc = 0;
  LeaveStep();
}

void Data_Rest_PC::FixedUpdate() {
  // With no opening counted there is nothing to time, so Count_Time stays at 0 for the next
  // window.
  if (Count_Pc < 1) {
    LeaveStep();
    return;
  }
  Count_Time += float(plat::Runtime::Current().deltaTime());
  if (Count_Time < kWindowSeconds) return;
  Count_Pc = 0;
  Count_Time = 0;
  LeaveStep();
}

void Data_Rest_PC::Release() {
  plat::GameObject* self = gameObject();
  if (room::Popup_Visible() || !room::Is_Selected(self) || room::Story_Shown() || !room::Game_Initialized()) {
    room::Unselect_If_Selected(self);
    return;
  }
  room::Sound(kSoundOpen);
  plat::GameObject* book = plat::Runtime::Current().popups().Show(kReportPopup);
  if (!book) return;
  if (UI_Report::instance) UI_Report::instance->Open_Report();
  // Compares for equality, so a sixth opening in the same window does not ask for the report
  // again. A popup that failed to show has already returned and is not counted.
  if (++Count_Pc == kOpeningsForReport && ReportManager::instance) ReportManager::instance->Get_Report(kReportPC);
  // Start and the window's end take this object out of the step; without rejoining, the count
  // would not expire.
  RejoinStep();
  GameManager::instance->UnSelect_Scale(self);
}
