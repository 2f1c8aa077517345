/*
 * Picks a random rest line for the staff member on the card, shows it and counts the talk towards
 * an achievement and a daily quest. Show_Speech chooses the massage or hair lookup by staff_type,
 * and Hide_Popup later lets the cushion drop its honor.
 */
#include "screens/UI_Popup_Rest_SpeechBox.h"

#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "screens/Staff_Screen_Kinds.h"
#include "shop/Data_Rest_Cushion.h"

namespace {
int Rest_Line() { return plat::Random::Range(0, UI_Popup_Rest_SpeechBox::kRestLines); }
}  // namespace

std::string UI_Popup_Rest_SpeechBox::Get_Massage_Content() const {
  const int line = Rest_Line();
  return data_staff_massage ? Massage_Staff_Kind::Rest_Line_Key(data_staff_massage->Staff_Massage_type, line)
                            : std::string();
}

std::string UI_Popup_Rest_SpeechBox::Get_Hair_Content() const {
  const int line = Rest_Line();
  return data_staff_hair ? Hair_Staff_Kind::Rest_Line_Key(data_staff_hair->Staff_Hair_type, line) : std::string();
}

void UI_Popup_Rest_SpeechBox::Show_Speech() {
  // Stays empty for another staff type or missing staff data; Fill still runs and the talk still
  // counts.
  std::string content_key;
  if (staff_type == Hair_Staff_Kind::kType)
    content_key = Get_Hair_Content();
  else if (staff_type == Massage_Staff_Kind::kType)
    content_key = Get_Massage_Content();
  Fill(content_key);
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementSpeech, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailySpeech, 1);
}

void UI_Popup_Rest_SpeechBox::Hide_Popup() {
  // One pickup per opening, however often the close is tapped.
  if (data_cushion && !dropped_) {
    // Set before the drop, so a close arriving during Drop_Honor cannot start a second one.
    // Without a cushion the popup just hides.
    dropped_ = true;
    data_cushion->Drop_Honor();
  }
  plat::Runtime::Current().popups().Hide(kPopup);
}
