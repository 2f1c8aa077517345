/*
 * Turns HUD input into popups, promotion and a shared screenshot. The menu, facility, staff and
 * capture entry points test Ready first, and the current room from ScreenControl picks the tab a
 * facility or staff popup opens on. Hiring and capture are coroutines, since they have to let time
 * or frames pass between steps. The notice point is worked out again on each fixed update from
 * Dictionary_Notice and the two quest tables.
 */
#include "core/UIManager.h"

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/screen_capture.h"
#include "platform/share.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Employee.h"

namespace {
void Touch() { SoundManager::Play(SoundManager::Touch); }
// Without a ScreenControl the massage room counts as current, so the popups still get a valid tab.
int Room() { return ScreenControl::instance ? ScreenControl::instance->Room_Num : ScreenControl::kMassageRoom; }
}  // namespace

int UIManager::Facility_Tab(int room) {
  switch (room) {
    case ScreenControl::kMassageRoom: return UI_Facility::kMassageObjects;
    case ScreenControl::kRestRoom: return UI_Facility::kRestObjects;
    case ScreenControl::kHairRoom: return UI_Facility::kHairObjects;
    default: return -1;
  }
}

int UIManager::Staff_Tab(int room) {
  switch (room) {
    case ScreenControl::kMassageRoom: return UI_Staff::kMassageStaff;
    case ScreenControl::kRestRoom: return UI_Staff::kBusinessStaff;
    case ScreenControl::kHairRoom: return UI_Staff::kHairStaff;
    default: return -1;
  }
}

bool UIManager::Ready() const { return GameManager::instance && GameManager::instance->isGameInitialize; }

void UIManager::FixedUpdate() {
  // One true source is enough to light the point; a quest table that is absent counts as nothing
  // waiting.
  bool waiting = Dictionary_Notice ||
                 (Json_Achievement_Quest::instance && Json_Achievement_Quest::instance->isComplete) ||
                 (Json_Daily_Quest::instance && Json_Daily_Quest::instance->isComplete);
  if (Menu_Point) Menu_Point->SetActive(waiting);
  if (plat::Runtime::Current().GetKeyDown(plat::Key::Space)) UI_Capture();
}

bool UIManager::Open_On_Room_Tab(const std::string& popup) {
  if (!Ready()) return false;
  // The water park has no tab in either popup (both tab functions give -1), so it is turned away
  // with a message before Show, which also keeps its -1 from reaching Select_Menu.
  if (Room() == ScreenControl::kWaterPark) {
    GameManager::instance->Send_System_Message(kWaterparkMessage);
    return false;
  }
  return plat::Runtime::Current().popups().Show(popup) != nullptr;
}

void UIManager::UI_Popup_Facility() {
  if (Open_On_Room_Tab("UI-Popup_Facility") && UI_Facility::instance)
    UI_Facility::instance->Select_Menu(Facility_Tab(Room()));
}

void UIManager::UI_Popup_Staff() {
  if (Open_On_Room_Tab("UI-Popup_Staff") && UI_Staff::instance) UI_Staff::instance->Select_Menu(Staff_Tab(Room()));
}

void UIManager::UI_Promote() {
  // The tutorial's promote step may use the button before the game counts as initialised.
  bool promoteStep = TutorialManager::instance && TutorialManager::instance->Tutorial_Promote;
  if (!Ready() && !promoteStep) return;
  Touch();
  GameManager::instance->Promote_Guest();
}

void UIManager::UI_Menu_Open() {
  if (!Ready()) return;
  Touch();
  plat::Runtime::Current().popups().Show("UI-Popup_Menu");
}

void UIManager::UI_Popup_StaffToEmployee(int inven_num, const std::string& staff_type) {
  Touch();
  StartCoroutine(StaffToEmployee(inven_num, staff_type));
}

// staff_type is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
plat::Co UIManager::StaffToEmployee(int inven_num, std::string staff_type) {
  auto& popups = plat::Runtime::Current().popups();
  popups.Hide("UI-Popup_Staff");
  if (ScreenControl::instance) ScreenControl::instance->SwipeToRestroom();
  co_await plat::Wait(kHireDelaySeconds);
  plat::GameObject* popup = popups.Show("UI-Popup_Employee_Staff_Select");
  if (!popup) co_return;
  auto* hire = popup->GetComponentInChildren<UI_Staff_Employee>();
  if (!hire) co_return;
  // The slot goes to the field of its own staff type; another type string leaves both fields
  // untouched.
  if (staff_type == "Massage")
    hire->staff_massage_inven = inven_num;
  else if (staff_type == "Hair")
    hire->staff_hair_inven = inven_num;
}

void UIManager::UI_Dictionary_Point(bool active) { Dictionary_Notice = active; }

// FixedUpdate sets the point again on its next run; the flag behind UI_Dictionary_Point is what
// lasts.
void UIManager::UI_Menu_Point(bool active) {
  if (Menu_Point) Menu_Point->SetActive(active);
}

void UIManager::UI_Capture() {
  if (Ready()) StartCoroutine(Capture(), "Capture");
}

plat::Co UIManager::Capture() {
  auto& popups = plat::Runtime::Current().popups();
  // Without the block popup no capture starts; once up, it stays until both the shot and the shown
  // time are over.
  if (!popups.Show("UI-Popup_Block")) co_return;
  co_await plat::WaitEndOfFrame();
  // The first shot is what the frame shows; the second is the frame with it inside.
  bool framed = plat::ScreenCapture::ReadScreen().has_value();
  if (framed && CaptureCanvas) CaptureCanvas->SetActive(true);
  co_await plat::WaitEndOfFrame();
  auto file = plat::Share::CaptureFile();
  bool written = framed && plat::ScreenCapture::CaptureToPng(file);
  co_await plat::Wait(kCaptureShownSeconds);
  if (CaptureCanvas) CaptureCanvas->SetActive(false);
  popups.Hide("UI-Popup_Block");
  // Tested only after the canvas and the block popup are gone, so a failed write doesn't leave the
  // screen blocked.
  if (!written) {
    plat::Log::Error("UI_Capture: the screenshot could not be written to " + file.string() + "; nothing is shared");
    co_return;
  }
  plat::Share::ShareFile(file, kShareSubject, kShareText, [](const std::string& result, const std::string& target) {
    plat::Log::Info("Share result: " + result + ", selected app: " + target);
  });
}
