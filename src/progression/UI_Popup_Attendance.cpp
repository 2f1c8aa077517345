/*
 * Shows the attendance card either for claiming or as a look, and pays the current day's reward.
 * Check_Attendance and Read_Attendance set the mode, then ShowData_Attendance fills the cells and
 * sets curAttendNum, which Get_Attendance relies on. A claim is recorded in Json_Attendance and in
 * a device pref, and either one makes Is_Claimed_Today true.
 */
#include "progression/UI_Popup_Attendance.h"

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Attendance.h"
#include "progression/Quest_Reward.h"
#include "progression/Quest_Row.h"
#include "progression/UI_Item_Attendance.h"
#include "tables/Json_MassageObject.h"

namespace {
plat::PopupManager& Popups() { return plat::Runtime::Current().popups(); }
}  // namespace

int64_t UI_Popup_Attendance::Today() {
  if (TimeManager::instance && TimeManager::instance->current_ServerTime.IsSet())
    return TimeManager::ConverTimeUTC(TimeManager::instance->current_ServerTime).DayNumber();
  return plat::Env::Current().device.Now().DayNumber();
}

bool UI_Popup_Attendance::Is_Claimed_Today() {
  if (plat::Env::Current().prefs->GetInt(kClaimedPref, 0) != 0) return true;
  return Json_Attendance::instance && Json_Attendance::instance->Claimed_On(Today());
}

void UI_Popup_Attendance::Check_Attendance() {
  if (Json_Attendance::instance) Json_Attendance::instance->Reset_Attend();
  Be_Look_Only(false);
  ShowData_Attendance(1);
}

void UI_Popup_Attendance::Read_Attendance() {
  // A full card with today still to claim starts over, as the day's own showing would.
  if (Json_Attendance::instance && !Is_Claimed_Today()) Json_Attendance::instance->Reset_Attend();
  Be_Look_Only(true);
  ShowData_Attendance(0);
}

void UI_Popup_Attendance::ShowData_Attendance(int today_mark) {
  auto* card = Json_Attendance::instance;
  if (!card) return;
  const int today = card->Get_CurAttend();
  const int apples = Json_MassageObject::instance ? Json_MassageObject::instance->Get_AttendApple() : 0;
  for (size_t i = 0; i < List_Attend.size(); ++i) {
    UI_Item_Attendance* cell = List_Attend[i];
    quest_row::Set_Label(cell->Apple_Value, std::to_string(apples));
    if (int(i) == today) {
      // Only mark 1 highlights the day. A look passes 0 but still sets curAttendNum, so the claim
      // works from there too.
      cell->curAttend = today_mark == 1;
      curAttendNum = today;
    }
    cell->attendNum = int(i);
    // A cell beyond the records gets null, which Check_Attend handles.
    cell->attendData = i < card->List_AttendData.size() ? card->List_AttendData[i] : nullptr;
    cell->Check_Attend();
  }
}

void UI_Popup_Attendance::Get_Attendance() {
  SoundManager::Play(SoundManager::Touch);
  auto* card = Json_Attendance::instance;
  // A press that cannot claim just closes the card. The range checks cover both lists, as both are
  // indexed below.
  if (Is_Claimed_Today() || !card || curAttendNum < 0 || size_t(curAttendNum) >= List_Attend.size() ||
      size_t(curAttendNum) >= card->List_AttendData.size()) {
    Popups().Hide(kPopup);
    return;
  }
  // A card shown full before the day turned starts over rather than pay a claimed day again.
  if (card->List_AttendData[curAttendNum]->Attend_Reward_Get == 1) {
    card->Reset_Attend();
    // The redraw sets curAttendNum anew after the reset, so the cell must be fetched after it. The
    // mark follows the mode the card was opened in.
    ShowData_Attendance(lookOnly_ ? 0 : 1);
  }
  UI_Item_Attendance* cell = List_Attend[curAttendNum];
  const int apples = Json_MassageObject::instance ? Json_MassageObject::instance->Get_AttendApple() : 0;
  // Days count from 0: 0, 2 and 4 pay apples, 1, 3 and 5 pay churu, and day 6 pays both, being
  // even and the last day.
  const bool appleDay = curAttendNum % 2 == 0, churuDay = curAttendNum % 2 == 1 || curAttendNum == kLastDay;
  if (appleDay) Quest_Reward::Grant_From(Quest_Reward::Kind::Apple, apples, cell->Apple_Icon);
  if (churuDay) Quest_Reward::Grant_From(Quest_Reward::Kind::Churu, kChuruReward, cell->Churu_Icon);
  card->Claim_Attend(curAttendNum, Today());
  // Redrawn after the claim so the cells read the updated card. curAttend has to be cleared first,
  // or today's cell would keep its highlight instead of the check mark.
  for (UI_Item_Attendance* c : List_Attend) {
    c->curAttend = false;
    c->Check_Attend();
  }
  plat::Env::Current().prefs->SetInt(kClaimedPref, 1);
}

void UI_Popup_Attendance::Be_Look_Only(bool look) {
  lookOnly_ = look;
  if (Btn_Close) Btn_Close->SetActive(look);
  // While a claim is due the backdrop ignores taps; Close checks the mode again on its own.
  if (Popup_Backdrop && Popup_Backdrop->button) Popup_Backdrop->button->interactable = look;
}

void UI_Popup_Attendance::Close() {
  if (lookOnly_) Popups().Hide(kPopup);
}
