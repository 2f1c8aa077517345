/*
 * Holds the shared body of the massage and hair detail popups, with everything that differs
 * between them read through Kind. Open sets the place number and shows the popup; Get_Data then
 * binds the place, its staff member and their cushion, and Show_Data draws from those records. The
 * training, rest and dismissal buttons work on what was bound, so Get_Data must have run first. An
 * instant rest goes through the cushion and not through the staff record.
 */
#include "screens/UI_Staff_Detail.h"

#include <type_traits>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Tutorial.h"
#include "screens/UI_Staff_Dismiss.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Staff.h"
#include "screens/UI_Staff_Training.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/RestManager.h"
#include "tables/Json_Rest_Cushion.h"

using namespace staff_screen;

namespace {
// Width in layout units: a size of 0.5 at scale 1 gives 50. A missing object counts as 0 wide.
float Width_Of(const plat::GameObject* obj) {
  if (!obj) return 0;
  return obj->size * 100 * obj->scale.x;
}
// Where a stat's icon and value start after its label, in icon widths, and the value's gap to its icon.
constexpr float kStatOrigin = 3.8f;
constexpr float kValueGap = 8;
// The value text's box is left-aligned: its centre lies half a box right of where it starts.
float Value_Centre(const plat::GameObject* value) {
  return value && value->label ? value->label->boxWidth * value->scale.x / 2 : 0;
}

template <typename Kind>
int Slot_Of(const typename Kind::Place* place) {
  // Without a place the slot is -1.
  return place ? int((*place).*Kind::place_staff) : -1;
}

void Place_Stat(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value, float a, float b,
                bool valueOnIconY) {
  if (!label || !label->label || !icon || !value) return;
  const float w = label->label->PreferredWidth();
  const float iw = Width_Of(icon);
  // The label is left-aligned: measure from its box's left edge.
  const float left = label->position.x - label->label->boxWidth * label->scale.x / 2 + kStatOrigin * iw;
  icon->position.x = left + w + iw * a;
  value->position.x = left + w + iw * b + kValueGap + Value_Centre(value);
  if (valueOnIconY) value->position.y = icon->position.y;
}
}  // namespace

template <typename Self, typename Kind>
Self* StaffDetail<Self, Kind>::Open(int staff_num) {
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* popup = popups.Get(Kind::kDetailPopup);
  if (!popup) return nullptr;
  Self* detail = popup->GetComponent<Self>();
  // Set before the popup is shown, because Start reads it through Get_Data.
  if (detail) detail->staff_num = staff_num;
  popups.Show(popup);
  return detail;
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Get_Data() {
  data_inven = Place_At<Kind>(staff_num);
  data_staff = Staff_At<Kind>(data_inven.get());
  if (!data_staff) {
    plat::Log::Error(std::string(Kind::kDetailPopup) + ": place " + std::to_string(staff_num) +
                     " holds no staff member to show");
    return;
  }
  const int slot = Slot_Of<Kind>(data_inven.get());
  if (auto* cushions = Json_Rest_Cushion::instance) {
    for (size_t i = 0; i < cushions->List_Cushions.size(); ++i) {
      const auto& row = *cushions->List_Cushions[i];
      // Both fields must match, since the staff slot alone does not tell which kind of staff rests
      // there. If no row matches, cushion_num keeps its value, and Instant_Rest checks the row
      // again before using it.
      if (int(row.Cushion_staff) == slot && int(row.Cushion_position) == Kind::kCushionPosition) {
        cushion_num = int(i);
        break;
      }
    }
  }
  if (const auto* looks = Kind::Portraits()) sprites_ = *looks;
  Show_Data();
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Show_Data() {
  if (!data_staff) return;
  const Staff& staff = *data_staff;
  const int type = staff.*Kind::type;
  if (Field_Icon && Field_Icon->image && type >= 0 && type < int(sprites_.size()))
    Field_Icon->image->sprite = sprites_[size_t(type)];
  if (Field_Tired && Field_Tired->image) Field_Tired->image->SetFill(Tired_Fill<Kind>(staff));

  const int work = staff.*Kind::work;
  // Work value 2 means resting and swaps the training parts for the rest parts; 0 and 1 do the
  // reverse. Other values leave the visibility as it is.
  const bool resting = work == 2;
  if (resting) {
    Show(Field_04_Text, false);
    Show(Field_Upgrade, false);
    Show(Field_Tired_Rest, true);
    Show(Field_Rest, true);
    // Show_Data can run again while the delay is pending; stopping it first leaves one delay,
    // counted from the latest call.
    this->StopCoroutine("Active_AD");
    this->StartCoroutine(Active_AD_Later(), "Active_AD");
    Show(Field_Fired, false);
  } else if (work == 0 || work == 1) {
    Show(Field_04_Text, true);
    Show(Field_Upgrade, true);
    Show(Field_Tired_Rest, false);
    Show(Field_Rest, false);
    Show(Field_Fired, true);
    if (UI_Staff::instance) UI_Staff::instance->Show_Banner();
  }

  Set_Text(Field_Name, Text(Look_Key(Kind::kKeyPrefix, type, "_Name")));
  Set_Text(Field_Content, Text(Look_Key(Kind::kKeyPrefix, type, "_Content")));

  // The speed is stored as a fraction, so 0.25 is kept here as 25, while Percent below receives
  // the fraction itself.
  Field_01_Value = double(staff.*Kind::speed) * 100;
  Set_Text(Field_01_Text, Text(std::string(staff.*Kind::field_01)));
  Set_Text(Field_01_Value_Text, Percent(double(staff.*Kind::speed)));
  Text_IconPos_Time(Field_01_Text, Field_01_Icon, Field_01_Value_Text);

  Field_02_Value = staff.*Kind::tip;
  Set_Text(Field_02_Text, Text(std::string(staff.*Kind::field_02)));
  Set_Text(Field_02_Value_Text, std::to_string(Field_02_Value));
  Text_IconPos_Apple(Field_02_Text, Field_02_Icon, Field_02_Value_Text);

  Field_03_Value = staff.*Kind::third;
  Set_Text(Field_03_Text, Text(std::string(staff.*Kind::field_03)));
  Set_Text(Field_03_Value_Text, std::to_string(Field_03_Value));
  Text_IconPos_Honor(Field_03_Text, Field_03_Icon, Field_03_Value_Text);

  const int trained = staff.*Kind::training;
  Set_Text(Field_04_Text, Text(std::string(staff.*Kind::field_04)) + " " + std::to_string(trained) + " / 10");
  // Runs after the work branch because it overrides it: at 10 trainings the button and count are
  // hidden again even for a working member. Below 10, a resting member's count stays hidden.
  if (trained < kMaxTraining) {
    if (!resting) Show(Field_04_Text, true);
    Set_Text(Traning_Price_Text, std::to_string(Kind::Upgrade_Price(staff.*Kind::lv)));
  } else {
    Show(Field_Upgrade, false);
    Show(Field_04_Text, false);
    Set_Text(Traning_Price_Text, Text("Button_Training_01"));
  }
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Text_IconPos_Time(plat::GameObject* label, plat::GameObject* icon,
                                                plat::GameObject* value) {
  Place_Stat(label, icon, value, -3.2f, -2.5f, false);
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Text_IconPos_Apple(plat::GameObject* label, plat::GameObject* icon,
                                                 plat::GameObject* value) {
  Place_Stat(label, icon, value, -2.5f, -2.0f, false);
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Text_IconPos_Honor(plat::GameObject* label, plat::GameObject* icon,
                                                 plat::GameObject* value) {
  // Unlike the time and apple lines, this one also moves the value to the icon's height.
  Place_Stat(label, icon, value, -2.5f, -2.0f, true);
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::FixedUpdate() {
  if (!Field_Rest || !Field_Rest->activeInHierarchy()) return;
  // Looks the member up again from the place on each step, so the countdown follows whoever the
  // place holds now.
  auto bound = Staff_At<Kind>(data_inven.get());
  if (bound) Set_Text(Field_Rest_Time, RestManager::CountdownText(double((*bound).*Kind::time)));
}

template <typename Self, typename Kind>
plat::Co StaffDetail<Self, Kind>::Active_AD_Later() {
  // The banner stays up during this wait; Active_AD then hides it and shows the video object.
  co_await plat::Wait(kActiveAdDelaySeconds);
  Active_AD();
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Active_AD() {
  if (UI_Staff::instance) UI_Staff::instance->Hide_Banner();
  Show(AD_Object, true);
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Hide_Popup() {
  if (UI_Staff::instance) UI_Staff::instance->Show_Banner();
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Btn_Training() {
  if (!data_staff) return;
  const MaskedInt* flag = Kind::Training_Flag();
  const int f = flag ? int(*flag) : 0;
  const int n = (*data_staff).*Kind::training;
  // Flag 0 asks through the training popup first, flag 1 trains at once. A count of 9 still
  // passes; 10 falls through to the message, whatever the flag.
  if (f == 0 && n <= kMaxTraining - 1) {
    if (Churu_At_Least(Kind::Upgrade_Price((*data_staff).*Kind::lv)))
      plat::Runtime::Current().popups().Show(Kind::kTrainingPopup);
    else
      System_Message("Popup_Churu_Message_00");
  } else if (f == 1 && n <= kMaxTraining - 1) {
    Staff_Traning();
  } else {
    System_Message("Popup_Staff_Message_00");
  }
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Staff_Traning() {
  if (!data_staff) return;
  const int price = Kind::Upgrade_Price((*data_staff).*Kind::lv);
  // The price is checked here too, because Btn_Training calls this directly for flag 1 without
  // checking it.
  if (!Churu_At_Least(price)) {
    System_Message("Popup_Churu_Message_00");
    return;
  }
  // The result popup applies the training: without it nothing is paid.
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* popup = popups.Get(Kind::kResultPopup);
  auto* result = popup ? popup->GetComponent<typename Staff_Training_Of<Kind>::result>() : nullptr;
  if (!result) {
    plat::Log::Error(std::string(Kind::kResultPopup) + " is missing: the training was not paid");
    return;
  }
  // Payment is the last step that can stop the training; if it is refused, the result popup stays
  // closed.
  if (!ResourcesManager::instance || !ResourcesManager::instance->Update_Churu("-", price, 0)) return;
  popups.Show(popup);
  // The result gets both records before ShowData is called on it.
  result->data_staff = data_staff;
  result->data_inven = data_inven;
  result->ShowData();
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Rest_Decrease() {
  Touch();
  auto* tutorial = Json_Tutorial::instance;
  // For a kind with this tutorial, the first instant rest needs no video: the step is marked
  // complete, the next tutorial is shown and the rest is cut at once.
  if (Kind::kTutorialInstantRest && tutorial && !Json_Tutorial::IsDone(tutorial->Tutorial_Rest_Instant)) {
    tutorial->Complete_Tutorial_Rest_Instant();
    if (auto* manager = TutorialManager::instance) {
      if (manager->Tutorial_Alpha) manager->Tutorial_Alpha->SetActive(false);
      manager->Show_Tutorial(kTutorialAfterInstantRest);
    }
    Rest_AD_Complete();
    return;
  }
  if (!ADManager::instance) return;
  // Copied as plain numbers so that the callback does not depend on this popup, which may be gone
  // or bound to another member when the video ends.
  const int cushion = cushion_num, slot = Slot_Of<Kind>(data_inven.get());
  ADManager::instance->ViewAD(Kind::kInstantRestAd, [cushion, slot] {
    Instant_Rest(cushion, slot);
    // The popup may have closed, or show someone else, by the time the video ends.
    Refresh_Staff_Rows(Kind{});
    // Closes the detail just when it still shows the member whose rest was cut.
    if (Self::instance && Slot_Of<Kind>(Self::instance->data_inven.get()) == slot)
      plat::Runtime::Current().popups().Hide(Kind::kDetailPopup);
  });
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Rest_AD_Complete() {
  Instant_Rest(cushion_num, Slot_Of<Kind>(data_inven.get()));
  Refresh_Staff_Rows(Kind{});
  plat::Runtime::Current().popups().Hide(Kind::kDetailPopup);
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Instant_Rest(int cushion, int slot) {
  auto* cushions = Json_Rest_Cushion::instance;
  // A cushion_num of -1, when none was found, fails this range check and ends in the logged return
  // below.
  const bool known = cushions && cushion >= 0 && cushion < int(cushions->List_Cushions.size());
  const Data_Cushion* row = known ? cushions->List_Cushions[size_t(cushion)].get() : nullptr;
  // Only the cushion this member rests on: another cushion's rest belongs to someone else.
  if (!row || int(row->Cushion_staff) != slot || int(row->Cushion_position) != Kind::kCushionPosition) {
    plat::Log::Error(std::string(Kind::kHireKind) + " staff slot " + std::to_string(slot) +
                     " rests on no cushion: the instant rest shortens nothing");
    return;
  }
  Data_Rest_Cushion* object = RestManager::instance ? RestManager::instance->Cushion(cushion) : nullptr;
  // The scene's cushion object does the shortening; when there is none, the call ends without
  // effect.
  if (object) object->Rest_Decrease();
}

template <typename Self, typename Kind>
void StaffDetail<Self, Kind>::Staff_Fired() {
  if (!data_staff) return;
  // The dismissal's checks and its confirm are the dismissal screens' own.
  if constexpr (std::is_same_v<Kind, MassageStaffKind>)
    Staff_Dismissal<Massage_Staff_Kind>::Staff_Fired(staff_num);
  else
    Staff_Dismissal<Hair_Staff_Kind>::Staff_Fired(staff_num);
}

// The member bodies are defined in this source file, so these two instantiations supply them to
// other files that use the popups; a new kind needs its own line here.
template class StaffDetail<UI_Staff_Massage_Detail, MassageStaffKind>;
template class StaffDetail<UI_Staff_Hair_Detail, HairStaffKind>;
