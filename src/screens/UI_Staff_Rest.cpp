/*
 * Lists the staff who can be sent to rest and seats the chosen one on a cushion. Each row finds
 * its place by index, then the staff record of that place, and from these decides whether it is
 * listed and what it draws. The chooser numbers the rows before the first page is drawn, since a
 * row looks up its data by that number. The chooser's Select_Staff pointer is shared by both pages
 * and decides which row is highlighted and may seat its member. Seating goes from the row to
 * Rest_Staff, which checks the cushion again and closes the popup.
 */
#include "screens/UI_Staff_Rest.h"

#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "screens/Screen_Feedback.h"
#include "services/ToolAdsManager.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/RestManager.h"

namespace {

// The time label's x while the countdown icon is shown, and its x once that icon is hidden.
constexpr float kTimeX_Counting = 35;
constexpr float kTimeX_Resting = 10;

void Show(plat::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Equal text is not assigned again, so repeated calls with the same value leave the label
// untouched.
void Set_Text(plat::GameObject* obj, const std::string& text) {
  if (obj && obj->label && obj->label->text != text) obj->label->text = text;
}

// "62m 5s": the whole minutes and seconds of a rest, as first drawn.
std::string Minutes_Seconds(double t) {
  // The fraction is cut off and there is no hour part: 3725.9 becomes 3725, which gives 62 minutes
  // and 5 seconds.
  const long long whole = static_cast<long long>(t);
  return std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s";
}

}  // namespace

// ---- A row ----

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Get_Data_Inven() {
  Data_Inven = Row_At(Kind::Places(), current_num);
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Get_StaffData() {
  // The place names the staff slot, so Data_Inven must be current before this runs. A missing
  // place or list entry gives null here, and the blank record below lets Refresh read the staff
  // fields without a check.
  Staff_Record = Data_Inven ? Row_At(Kind::Staff_List(), int(Kind::Staff_Slot(*Data_Inven))) : nullptr;
  if (!Staff_Record) Staff_Record = std::make_shared<typename Kind::Staff>();
  if (const auto* looks = Kind::Portraits()) Staff_Sprites = *looks;
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Refresh() {
  Get_Data_Inven();
  Get_StaffData();
  auto& staff = *Staff_Record;
  // A resting member stays listed; only working ones and those whose Get value is 0 are left out.
  // Refresh_Page and FixedUpdate both read this flag, so it is set before anything is drawn.
  isActive = int(Kind::Work(staff)) != kStaffWorking && int(Kind::Get(staff)) != 0;
  gameObject()->SetActive(isActive);
  if (isActive) Get_Status(current_num);
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Get_Status(int) {
  auto& staff = *Staff_Record;
  if (int(Kind::Get(staff)) != 1) return;
  Show(Staff_Info, true);
  Show(Staff_Null, false);
  const int type = Kind::Type(staff);
  if (Staff_Icon && Staff_Icon->image)
    Staff_Icon->image->sprite = type >= 0 && type < int(Staff_Sprites.size()) ? Staff_Sprites[size_t(type)] : "";
  const float hp = float(int(Kind::Hp(staff)));
  // The bar shows tiredness as a share of hp: 30 of 120 fills 0.25. An hp of zero or less gives an
  // empty bar instead of a division by zero.
  if (Staff_Tired_Gauage && Staff_Tired_Gauage->image)
    Staff_Tired_Gauage->image->SetFill(hp > 0 ? float(int(Kind::Tired(staff))) / hp : 0);
  Show(Staff_Rest_Icon, int(Kind::Work(staff)) == kStaffResting);
  Set_Text(Staff_Name, Text_Of(Kind::Name_Key(type)));
  const double time = Kind::Time(staff);
  Set_Text(Staff_Time, time > 0 ? Minutes_Seconds(time) : Text_Of("Restroom_Rest"));
  // No running countdown has second -1, so the next FixedUpdate rewrites the label in the
  // countdown's format even if the second is the same as the one just drawn.
  shownSecond_ = -1;
  Fade_Time();
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::FixedUpdate() {
  if (!isActive || !Staff_Record) return;
  const double time = Kind::Time(*Staff_Record);
  if (time > 0) {
    // The label changes with the whole second only.
    const int second = int(time);
    if (second != shownSecond_) Set_Text(Staff_Time, RestManager::CountdownText(time));
    shownSecond_ = second;
    Show(Staff_Time_icon, true);
    if (Staff_Time) Staff_Time->position.x = kTimeX_Counting;
  } else {
    // With no time left only the icon and the label's position change here; the text stays as it
    // was last set.
    Show(Staff_Time_icon, false);
    if (Staff_Time) Staff_Time->position.x = kTimeX_Resting;
  }
}

// Running fades on the three objects are killed first, so a Refresh in mid-fade restarts the
// alternation instead of adding a second one. Each turn waits 1 second and then fades the name and
// time in opposite directions.
template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Fade(float name_alpha, float time_alpha, void (UI_Staff_Rest_Info::*then)()) {
  auto& tweens = plat::Runtime::Current().tweens();
  for (plat::GameObject* obj : {Staff_Name, Staff_Time_icon, Staff_Time})
    if (obj) tweens.KillTarget(obj);
  auto fade = [&](plat::GameObject* obj, float alpha, double seconds) {
    plat::TweenPtr t = tweens.Fade(obj, alpha, seconds);
    t->SetDelay(kFadeDelay).SetEase(plat::Ease::Linear);
    return t;
  };
  if (Staff_Time_icon) fade(Staff_Time_icon, time_alpha, Kind::kRestTimeIconFade);
  if (Staff_Time) fade(Staff_Time, time_alpha, kFadeSeconds);
  // Only the name's fade carries the continuation, so `then` runs once per turn however many
  // objects fade. A row without a name object does one turn and stops.
  if (Staff_Name) fade(Staff_Name, name_alpha, kFadeSeconds)->OnComplete(Guard([this, then] { (this->*then)(); }));
}

// Shows the name and hides the time, then hands over to Fade_Name, which does the reverse and
// hands back. One name turn lasts 1 + 1.5 = 2.5 seconds, so a full cycle takes about 5.
template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Fade_Time() {
  Fade(1, 0, &UI_Staff_Rest_Info::Fade_Name);
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Fade_Name() {
  Fade(0, 1, &UI_Staff_Rest_Info::Fade_Time);
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Select_Staff() {
  if (!chooser) return;
  // The pointer is of the common base type, so a massage row and a hair row compete for the same
  // single selection.
  chooser->Select_Staff = this;
  chooser->Mark_Selected();
}

template <typename Kind>
void UI_Staff_Rest_Info<Kind>::Staff_Rest() {
  if (!chooser || !Staff_Record || !Data_Inven) return;
  auto& staff = *Staff_Record;
  // The row must already be the selected one, so a call on any other row does nothing.
  if (int(Kind::Get(staff)) != 1 || chooser->Select_Staff != this) return;
  switch (int(Kind::Work(staff))) {
    case kStaffWorking: screen::Message("Popup_Rest_Message_01"); return;
    case kStaffResting: screen::Message("Popup_Rest_Message_00"); return;
    case kStaffIdle: break;
    default: return;
  }
  // Only an idle member gets this far. Above 0 seats them, exactly 0 explains that no rest is
  // needed, and a negative value does nothing.
  const int tired = Kind::Tired(staff);
  if (tired > 0)
    chooser->Rest_Staff<Kind>(Kind::Staff_Slot(*Data_Inven));
  else if (tired == 0)
    screen::Message("Popup_Rest_Message_03");
}

// The row's method bodies are in this source file, so each kind in use must be instantiated here
// or other files fail to link.
template class UI_Staff_Rest_Info<Massage_Staff_Kind>;
template class UI_Staff_Rest_Info<Hair_Staff_Kind>;

// ---- The chooser ----

void UI_Staff_Rest::Start() {
  Select_Staff = nullptr;
  Show_Banner();
  // Opened by its name alone (from a staff detail, say): the first bought,
  // empty cushion, and the massage page.
  auto* room = RestManager::instance;
  // The loop ends as soon as cushion_num is set, so the lowest free index wins and a number given
  // by the opener is kept. If cushion 0 is taken and 1 is free, the result is 1; with none free it
  // stays -1.
  for (int i = 0; cushion_num < 0 && room && i < int(room->List_Cushions.size()); ++i) {
    const Data_Rest_Cushion* cushion = room->Cushion(i);
    if (cushion && cushion->isEnable && cushion->isEmpty) cushion_num = i;
  }
  // If the opener already called Select_Menu, its page is kept rather than replaced by the massage
  // page.
  if (!listed_) {
    Initialize_Popup();
    Select_Menu(kMassageMenu);
  }
}

void UI_Staff_Rest::Show_Banner() { ToolAdsManager::Show_Screen_Banner(loadBanner, true); }

void UI_Staff_Rest::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Staff_Rest::Initialize_Popup() {
  // A row's position in its list is also the index of the place it shows, so reordering a list
  // changes which place each row gets.
  for (size_t i = 0; i < List_Rest_Massage.size(); ++i) List_Rest_Massage[i]->current_num = int(i);
  for (size_t i = 0; i < List_Rest_Hair.size(); ++i) List_Rest_Hair[i]->current_num = int(i);
}

void UI_Staff_Rest::Select_Menu(int id) {
  screen::Touch();
  listed_ = true;
  // The selection is dropped on every page change, so a row on the page being hidden cannot stay
  // chosen.
  Select_Staff = nullptr;
  Mark_Selected();
  Show(Menu_Massage, false);
  Show(Menu_Hair, false);
  auto tab = [](plat::GameObject* button, const std::vector<std::string>& sprites, int n) {
    if (button && button->image && n < int(sprites.size())) button->image->sprite = sprites[size_t(n)];
  };
  // Both tabs are set to their off sprite first and one is then switched on. An id that matches
  // neither page leaves both pages hidden.
  tab(Btn_Massage, Sprite_Massage, 0);
  tab(Btn_Hair, Sprite_Hair, 0);
  if (id == kHairMenu) {
    Show(Menu_Hair, true);
    tab(Btn_Hair, Sprite_Hair, 1);
    Refresh_Staff_Hair();
  } else if (id == kMassageMenu) {
    Show(Menu_Massage, true);
    tab(Btn_Massage, Sprite_Massage, 1);
    Refresh_Staff_Massage();
  }
}

namespace {
// Every row is refreshed, even after an active one is found, and isActive is read only after its
// Refresh. The empty-page text appears when no row is listed.
template <typename Row>
void Refresh_Page(const std::vector<Row*>& rows, plat::GameObject* null_text) {
  bool any = false;
  for (Row* row : rows) {
    row->Refresh();
    any = any || row->isActive;
  }
  Show(null_text, !any);
}
}  // namespace

void UI_Staff_Rest::Refresh_Staff_Massage() { Refresh_Page(List_Rest_Massage, Massage_Rest_Null_Text); }

void UI_Staff_Rest::Refresh_Staff_Hair() { Refresh_Page(List_Rest_Hair, Hair_Rest_Null_Text); }

void UI_Staff_Rest::Mark_Selected() {
  // Both lists are compared with the one pointer, so choosing on one page clears the other, and a
  // null selection clears all marks.
  for (auto* row : List_Rest_Massage) Show(row->Selected_Mark, row == Select_Staff);
  for (auto* row : List_Rest_Hair) Show(row->Selected_Mark, row == Select_Staff);
}

template <typename Kind>
void UI_Staff_Rest::Rest_Staff(int staff_id) {
  screen::Touch();
  Data_Rest_Cushion* cushion = RestManager::instance ? RestManager::instance->Cushion(cushion_num) : nullptr;
  // Someone else may have taken the cushion since it was tapped; a second
  // member seated on it would never be woken.
  if (!cushion || !cushion->isEnable || !cushion->isEmpty) {
    plat::Log::Error("Cushion " + std::to_string(cushion_num) + " cannot seat anyone now");
  } else {
    Kind::Seat(*cushion, staff_id);
  }
  // The popup closes whether or not the member was seated.
  plat::Runtime::Current().popups().Hide(kPopup);
}

void UI_Staff_Rest::Rest_Staff_Massage(int staff_id) { Rest_Staff<Massage_Staff_Kind>(staff_id); }

void UI_Staff_Rest::Rest_Staff_Hair(int staff_id) { Rest_Staff<Hair_Staff_Kind>(staff_id); }
