/*
 * Carries a staff member's rest from seating to completion and answers taps on the cushion and its
 * bubble. Rest_Staff_Massage and Rest_Staff_Hair mark the staff row as resting and write one rest
 * time to both that row and the cushion's own row. Initialize_Cushion rebuilds the seat from the
 * cushion row, and Rest_Complete clears the staff row before it resets the cushion row. Staff_Id
 * is a position in one of two staff tables, and Cushion_position says which, so the two must stay
 * in step. What a tap on the cushion opens depends on isEnable and isEmpty.
 */
#include "shop/Data_Rest_Cushion.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Staff_Detail.h"
#include "screens/UI_Popup_Rest_SpeechBox.h"
#include "screens/UI_Staff_Rest.h"
#include "shop/Data_Honor.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/RestManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/ObjectBands.h"

using plat::GameObject;

namespace {

// The Staff_Massage_work and Staff_Hair_work value of a member on a cushion; Rest_Complete puts it
// back to 0.
constexpr int kResting = 2;

// Not the opposite of Tutorial_Done: without the tutorial table both return false, so neither
// tutorial steps nor the reports tied to a finished tutorial are triggered.
bool Tutorial_Pending(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && !Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

bool Tutorial_Done(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

// No hold on a row: constant-initialised, so a lookup pays no guard.
const std::shared_ptr<Data_Staff_Massage> kNoMassageStaff;
const std::shared_ptr<Data_Staff_Hair> kNoHairStaff;

// The table's own hold on the row (none when there is no such row): the rest
// room's step reads it without taking a hold of its own.
const std::shared_ptr<Data_Staff_Massage>& Massage_Staff(int row) {
  auto* table = Json_Staff_Massage::instance;
  // Rows come from saved cushions and from popups, so an index outside the list, such as the -1 of
  // an unused cushion, gives an empty pointer instead of reading past the end.
  if (!table || row < 0 || row >= int(table->List_Massage_Staff.size())) return kNoMassageStaff;
  return table->List_Massage_Staff[size_t(row)];
}

const std::shared_ptr<Data_Staff_Hair>& Hair_Staff(int row) {
  auto* table = Json_Staff_Hair::instance;
  if (!table || row < 0 || row >= int(table->List_Staff_Hair.size())) return kNoHairStaff;
  return table->List_Staff_Hair[size_t(row)];
}

// Returns a reference, so the fallback has to be static to outlive the call. A look without art
// thus gives a blank name rather than an out-of-range read.
const std::string& At(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && i < int(list.size()) ? list[size_t(i)] : none;
}

}  // namespace

// ---- Rest time ----

float Data_Rest_Cushion::CalcurationRestTime(float fill, int lv) {
  // `fill` is tiredness divided by stamina, and each band's seconds are multiplied by the level:
  // 0.5 at level 2 falls in the second band and gives 600 * 2 = 1200. A fill above 1 stays in the
  // last band.
  if (fill < 0.31f) return float(300 * lv);
  if (fill >= 0.31f && fill < 0.61f) return float(600 * lv);
  if (fill >= 0.61f && fill < 1.0f) return float(1200 * lv);
  if (fill >= 1.0f) return float(3600 * lv);
  return 0;  // not a number
}

// Each owned object of this cushion's category takes off its share of the base time, and the
// shares add up rather than compound. With tired 50, hp 100 and level 3 the base is 1800; two
// shares of 0.1 take off 360 and leave 1440. The result is held at kMinRestSeconds or more, which
// also covers shares adding up to 1 or beyond, and the base of 0 that 0 / 0 leads to.
double Data_Rest_Cushion::Rest_Time(float tired, float hp, int lv) const {
  const double base = CalcurationRestTime(tired / hp, lv);
  double sum = 0;
  for (const auto& object : Get_CushionData())
    if (int(object->Restroom_get) == 1) sum += double(object->Restroom_cushion_time);
  const double time = base - base * sum;
  plat::Log::Info("Rest Decrease Time : " + std::to_string(base * sum));
  plat::Log::Info("Rest Time : " + std::to_string(time));
  return std::max(time, kMinRestSeconds);
}

double Data_Rest_Cushion::GetRestTime_Massage(int staff_id) const {
  auto member = Massage_Staff(staff_id);
  // A missing member still gets the minimum, so a caller that shows or stores the time has a
  // positive number.
  if (!member) return kMinRestSeconds;
  return Rest_Time(float(int(member->Staff_Massage_tired)), float(int(member->Staff_Massage_hp)),
                   member->Staff_Massage_lv);
}

double Data_Rest_Cushion::GetRestTime_Hair(int staff_id) const {
  auto member = Hair_Staff(staff_id);
  if (!member) return kMinRestSeconds;
  return Rest_Time(float(int(member->Staff_Hair_tired)), float(int(member->Staff_Hair_hp)), member->Staff_Hair_lv);
}

List<Data_RestObject> Data_Rest_Cushion::Get_CushionData() const {
  auto* objects = Json_Rest_Object::instance;
  if (!objects) return {};
  // `index` is the category number, not the position in `id`. For an unknown category the list is
  // empty: the rest is not shortened and Equip_Cushion falls back to the first look.
  switch (index) {
    case object_band::Cushion(0): return objects->List_Rest_Cushion_01;
    case object_band::Cushion(1): return objects->List_Rest_Cushion_02;
    case object_band::Cushion(2): return objects->List_Rest_Cushion_03;
    default: return {};
  }
}

// ---- Seating ----

void Data_Rest_Cushion::Save_Row() const {
  if (Json_Rest_Cushion::instance) Json_Rest_Cushion::instance->Save_Json_Rest_Cushion();
}

// Changes only this object and its art. The caller must also update the staff row and call
// Record_Seat, or the seat is lost at the next start.
void Data_Rest_Cushion::Seat(int staff_id, const std::string& type, const std::string& sprite,
                             const std::string& anim) {
  room::Sound(kSoundSeat);
  Staff_Id = staff_id;
  isEmpty = false;
  Staff_Type = type;
  if (staff) {
    staff->sprite = sprite;
    staff->animController = anim;
    staff->SetActive(true);
  }
}

void Data_Rest_Cushion::Record_Seat(int staff_id, double t, int position) {
  // Without a row nothing is saved, yet the rest still counts for the achievement and the daily
  // quest below.
  if (Data_Cushion* row = Row()) {
    row->Cushion_using = 1;
    row->Cushion_time = t;
    row->Cushion_staff = staff_id;
    row->Cushion_position = position;
    Save_Row();
  }
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementRest, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyRest, 1);
}

void Data_Rest_Cushion::Rest_Staff_Massage(int staff_id) {
  // Copies the shared pointer, so the row stays alive through the saves and the tutorial calls
  // below even if the table drops it.
  auto member = Massage_Staff(staff_id);
  if (!member) {
    plat::Log::Error("No massage staff row " + std::to_string(staff_id) + " to rest");
    return;
  }
  auto* rooms = MassageManager::instance;
  const int look = member->Staff_Massage_type;
  Seat(staff_id, "Massage", rooms ? At(rooms->Sprite_Massage_Rest, look) : std::string(),
       rooms ? At(rooms->Anims_Massage_Rest, look) : std::string());
  // Computed once and written to both the staff row and the cushion row, so the two countdowns
  // start equal.
  const double t = GetRestTime_Massage(staff_id);
  member->Staff_Massage_work = kResting;
  member->Staff_Massage_time = t;
  // The table needs no check here: Massage_Staff found a member, which it can do only when the
  // table exists.
  Json_Staff_Massage::instance->Save_Json_Staff_Massage();
  Record_Seat(staff_id, t, kPositionMassage);
  if (Tutorial_Pending(&Json_Tutorial::Tutorial_Rest)) {
    Json_Tutorial::instance->Complete_Tutorial_Rest();
    if (auto* tutorial = TutorialManager::instance) {
      room::Show(tutorial->Tutorial_Alpha, false);
      tutorial->Show_Tutorial(kTutorialRestDone);
    }
  }
  // Has to follow the change to kResting above, so that the member just seated counts towards the
  // pair.
  GetRand_Report_MirelloBand();
}

// Follows the same steps as Rest_Staff_Massage on the hair table, but completes no tutorial: the
// rest tutorial is finished by seating massage staff.
void Data_Rest_Cushion::Rest_Staff_Hair(int staff_id) {
  auto member = Hair_Staff(staff_id);
  if (!member) {
    plat::Log::Error("No hair staff row " + std::to_string(staff_id) + " to rest");
    return;
  }
  auto* rooms = HairManager::instance;
  const int look = member->Staff_Hair_type;
  Seat(staff_id, "Hair", rooms ? At(rooms->Sprite_Hair_Rest, look) : std::string(),
       rooms ? At(rooms->Anims_Hair_Rest, look) : std::string());
  const double t = GetRestTime_Hair(staff_id);
  member->Staff_Hair_work = kResting;
  member->Staff_Hair_time = t;
  Json_Staff_Hair::instance->Save_Json_Staff_Hair();
  Record_Seat(staff_id, t, kPositionHair);
  GetRand_Report_MirelloBand();
}

void Data_Rest_Cushion::GetRand_Report_MirelloBand() const {
  auto* massage = Json_Staff_Massage::instance;
  auto* hair = Json_Staff_Hair::instance;
  if (!massage || !hair || !ReportManager::instance) return;
  // The two members may rest on different cushions and in either order: every seating checks both
  // whole staff lists, and the report is asked for once the second of the pair sits down.
  const bool drummer = std::any_of(massage->List_Massage_Staff.begin(), massage->List_Massage_Staff.end(), [](auto& s) {
    return int(s->Staff_Massage_type) == kBandMassageLook && int(s->Staff_Massage_work) == kResting;
  });
  const bool singer = std::any_of(hair->List_Staff_Hair.begin(), hair->List_Staff_Hair.end(), [](auto& s) {
    return int(s->Staff_Hair_type) == kBandHairLook && int(s->Staff_Hair_work) == kResting;
  });
  if (drummer && singer) ReportManager::instance->Get_Report(kReportBand);
}

// ---- The countdown's ends ----

void Data_Rest_Cushion::Rest_Decrease() {
  // With 9000 seconds left the row drops to 1800; with 5000 left it goes to kFinishSoon.
  // Completion is not run here but left to the countdown, and TimeSync carries the new time over
  // to the staff row.
  Data_Cushion* row = Row();
  if (!row) return;
  const double left = double(row->Cushion_time) - kInstantRestSeconds;
  // At exactly 0 the step would never count the row down again, so it finishes soon as well.
  row->Cushion_time = left <= 0 ? kFinishSoon : left;
  Save_Row();
}

void Data_Rest_Cushion::Point_Bubble(Data_Rest_Cushion_Speech& bubble) const {
  const Data_Cushion* row = Row();
  // A missing row becomes -1, which matches no case, so the bubble keeps what it held. Only the
  // seated kind's pointer is replaced, so staff_type must be read to know which of the two is
  // current.
  switch (row ? int(row->Cushion_position) : -1) {
    case kPositionHair:
      if (const auto& member = Hair_Staff(Staff_Id)) {
        bubble.staff_type = 1;
        bubble.staff_hair = member;
      }
      break;
    case kPositionMassage:
      if (const auto& member = Massage_Staff(Staff_Id)) {
        bubble.staff_type = 0;
        bubble.staff_massage = member;
      }
      break;
    default: break;
  }
}

void Data_Rest_Cushion::Rest_Complete() {
  room::Show(staff, false);
  room::Show(Speech, false);
  room::Show(TimeStamp, false);
  isEmpty = true;
  Data_Cushion* row = Row();
  // Read before the row is initialised at the end: the position is what tells which table Staff_Id
  // belongs to.
  const int position = row ? int(row->Cushion_position) : -1;
  if (position == kPositionHair) {
    if (auto member = Hair_Staff(Staff_Id)) {
      // Work, tiredness and time are cleared together and saved at once, so a restart does not
      // find a rested member still marked as resting.
      member->Staff_Hair_work = 0;
      member->Staff_Hair_tired = 0;
      member->Staff_Hair_time = 0.0;
      Json_Staff_Hair::instance->Save_Json_Staff_Hair();
    }
  } else if (position == kPositionMassage) {
    if (auto member = Massage_Staff(Staff_Id)) {
      member->Staff_Massage_work = 0;
      member->Staff_Massage_tired = 0;
      member->Staff_Massage_time = 0.0;
      Json_Staff_Massage::instance->Save_Json_Staff_Massage();
    }
  }
  // The rest reports are held back until the closing tutorial group is done.
  if (Tutorial_Done(&Json_Tutorial::Tutorial_Complete)) GetReport_Rest();
  if (row) {
    row->Data_Cushion_Initialize();
    Save_Row();
  }
}

void Data_Rest_Cushion::GetReport_Rest() const {
  if (!ReportManager::instance) return;
  for (int report : kRestReports) ReportManager::instance->Get_Report(report);
}

// ---- Start-up, art and buying ----

void Data_Rest_Cushion::Initialize_Cushion() {
  GameObject* self = gameObject();
  if (!isEnable) {
    if (Cushion) Cushion->sprite.clear();
    self->sprite = Unbought_Sprite;
    // An unbought cushion is not counted as free; Buy_Cushion is what sets isEmpty to true.
    isEmpty = false;
    if (staff) {
      staff->sprite.clear();
      staff->SetActive(false);
    }
    return;
  }
  Equip_Cushion();
  Data_Cushion* row = Row();
  // A cushion_staff of -1 means nobody was seated, so only the cushion's art is set up.
  if (!row || int(row->Cushion_staff) == -1) return;
  Staff_Id = row->Cushion_staff;
  isEmpty = false;
  room::Show(staff, true);
  // Staff_Type and the art are not stored in the row, so they are worked out again from the
  // position and the member's look. No new rest time is calculated: the saved one goes on.
  if (int(row->Cushion_position) == kPositionHair) {
    Staff_Type = "Hair";
    if (auto member = Hair_Staff(Staff_Id)) {
      if (auto* rooms = HairManager::instance; rooms && staff) {
        staff->sprite = At(rooms->Sprite_Hair_Rest, member->Staff_Hair_type);
        staff->animController = At(rooms->Anims_Hair_Rest, member->Staff_Hair_type);
      }
      member->Staff_Hair_work = kResting;
      Json_Staff_Hair::instance->Save_Json_Staff_Hair();
    }
  } else if (int(row->Cushion_position) == kPositionMassage) {
    Staff_Type = "Massage";
    if (auto member = Massage_Staff(Staff_Id)) {
      if (auto* rooms = MassageManager::instance; rooms && staff) {
        staff->sprite = At(rooms->Sprite_Massage_Rest, member->Staff_Massage_type);
        staff->animController = At(rooms->Anims_Massage_Rest, member->Staff_Massage_type);
      }
      member->Staff_Massage_work = kResting;
      Json_Staff_Massage::instance->Save_Json_Staff_Massage();
    }
  }
}

void Data_Rest_Cushion::Equip_Cushion() {
  List<Data_RestObject> rows = Get_CushionData();
  // The place of the first row marked as set is also the index of its sprite: if the third row is
  // set, Sprite_Cushion[2] is shown. With none set, look 0 is used.
  auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Restroom_set) == 1; });
  const int look = equipped == rows.end() ? 0 : int(equipped - rows.begin());
  if (Cushion && RestManager::instance) Cushion->sprite = At(RestManager::instance->Sprite_Cushion, look);
  // Removes the unbought art that Initialize_Cushion put on this object, which would otherwise
  // stay visible with the equipped cushion.
  gameObject()->sprite.clear();
}

// Switches only the live object over to its bought state and saves nothing itself.
void Data_Rest_Cushion::Buy_Cushion() {
  isEnable = true;
  isEmpty = true;
  Equip_Cushion();
}

// ---- The bubble and its honor ----

void Data_Rest_Cushion::OnSpeech() {
  if (!Speech) return;
  Speech->SetActive(true);
  auto& tweens = plat::Runtime::Current().tweens();
  // The pulse below loops without end, so an earlier one is stopped first; otherwise two would
  // drive the same scale.
  tweens.KillTarget(Speech);
  auto ease = [](plat::TweenPtr t, plat::Ease e) {
    t->SetEase(e);
    return t;
  };
  // The zero-length first step resets the bubble to full size, so each pass starts alike whatever
  // scale the killed tween left.
  auto pulse = tweens.NewSequence();
  pulse->Append(ease(tweens.Scale(Speech, {1, 1, 1}, 0), plat::Ease::Linear))
      .Append(ease(tweens.Scale(Speech, {0.9f, 0.9f, 1}, 0.3), plat::Ease::Linear))
      .Append(ease(tweens.Scale(Speech, {1.1f, 1.1f, 1}, 0.6), plat::Ease::OutElastic))
      .Append(ease(tweens.Scale(Speech, {1, 1, 1}, 0.2), plat::Ease::Linear))
      .SetLoops(-1);
}

void Data_Rest_Cushion::Drop_Honor() {
  const float value = plat::Random::Range(kHonorMin, kHonorMax);
  GameObject* item = Pooling_Item::instance ? Pooling_Item::instance->GetPooled_Item_Honor() : nullptr;
  auto* honor = item ? item->GetComponent<Data_Honor>() : nullptr;
  if (!honor) {
    // Nothing to show it on: the honor is credited at once rather than lost.
    plat::Log::Info("No honor pickup for cushion " + std::to_string(id) + "; credited directly");
    if (ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", value, 1);
    return;
  }
  // The pickup comes from a pool, so its source and value are set afresh on each drop, before it
  // is made active.
  honor->id = id;
  honor->Table_Num = id;
  honor->value = value;
  const plat::Vec3 at = gameObject()->WorldPosition();
  item->SetWorldPosition(at);
  item->scale = {0.8f, 0.8f, 0};
  if (GameManager::instance) GameManager::instance->Sprite_Sort_Group(item, "Room_Main", 2);
  item->sortingLayer = "Room_Main";
  item->sortingOrder = 2;
  item->SetActive(true);
  room::Hop_Down(item, at, 0.3f, 0.75f);
}

// ---- Taps ----

void Data_Rest_Cushion::Awake() {
  GameObject* self = gameObject();
  self->onPress = Guard([this] { Press(); });
  self->onRelease = Guard([this] { Release(); });
  // Sliding off the cushion drops the selection, and Release ignores a cushion that is not
  // selected, so a press can be called off.
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

void Data_Rest_Cushion::Press() {
  // Nothing is selected during a tutorial, so the matching release does nothing either.
  if (GameManager::instance && GameManager::instance->isTutorial) return;
  room::Press_Select(gameObject());
}

void Data_Rest_Cushion::Release() {
  auto* gm = GameManager::instance;
  GameObject* self = gameObject();
  if (!gm || !room::Is_Selected(self)) return;
  const bool free_to_act = !room::Popup_Visible() && !gm->isTutorial && !gm->isStory;
  if (free_to_act && isEnable) {
    // A bought cushion opens the chooser when free and the resting member's detail when taken. The
    // branches further down are reached only by an unbought one, and lead to the shop screen where
    // it can be bought.
    if (isEmpty) {
      GameObject* popup = plat::Runtime::Current().popups().Show(kRestChooser);
      if (!popup) return;  // nothing to choose with: the selection stays as it is
      if (auto* chooser = popup->GetComponent<UI_Staff_Rest>()) {
        chooser->cushion_num = id;
        chooser->Initialize_Popup();
        chooser->Select_Menu(UI_Staff_Rest::kMassageMenu);
      }
      if (Tutorial_Pending(&Json_Tutorial::Tutorial_Rest) && TutorialManager::instance)
        TutorialManager::instance->Tutorial_Rest_Step4();
    } else if (!room::Shown(gm->Tutorial_Canvas)) {
      room::Sound(kSoundOpen);
      Open_Rest_Staff_Detail();
      if (Tutorial_Pending(&Json_Tutorial::Tutorial_Rest_Instant) && TutorialManager::instance)
        TutorialManager::instance->Tutorial_Rest_Instant_Step2();
    }
  } else if (free_to_act && gm->isGameInitialize) {
    // Before the game is fully initialised, the branch after this one lets a tap through only if
    // the tutorial manager allows this cushion's category.
    Open_Facility_Restroom_Cushion();
  } else if (free_to_act && TutorialManager::instance && TutorialManager::instance->Allows_Cushion_Tap(index)) {
    Open_Facility_Restroom_Cushion();
    if (Tutorial_Pending(&Json_Tutorial::Tutorial_Rest)) TutorialManager::instance->Tutorial_Rest_Step3();
  }
  // Reached also when nothing was opened, so the pressed cushion does not stay enlarged.
  gm->UnSelect_Scale(self);
}

// Goes by Staff_Type, which Seat and Initialize_Cushion keep matched to Staff_Id; with neither
// name set, nothing opens.
void Data_Rest_Cushion::Open_Rest_Staff_Detail() const {
  // A staff slot and its place share one number.
  if (Staff_Type == "Massage")
    UI_Staff_Massage_Detail::Open(Staff_Id);
  else if (Staff_Type == "Hair")
    UI_Staff_Hair_Detail::Open(Staff_Id);
}

void Data_Rest_Cushion::Open_Facility_Restroom_Cushion() const {
  GameObject* popup = plat::Runtime::Current().popups().Show("UI-Popup_Facility");
  if (!popup) return;
  if (auto* facility = popup->GetComponent<UI_Facility>()) {
    // Opens the rest objects menu and then the detail of this cushion's category, hence `index`
    // and not `id`.
    facility->Select_Menu(UI_Facility::kRestObjects);
    facility->Go_Menu_Detail_Restroom(index);
  }
}

// ---- The bubble's taps ----

void Data_Rest_Cushion_Speech::Awake() {
  GameObject* self = gameObject();
  self->onPress = Guard([this] { Press(); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

void Data_Rest_Cushion_Speech::Press() { room::Press_Select(gameObject()); }

void Data_Rest_Cushion_Speech::Release() {
  GameObject* self = gameObject();
  if (room::Popup_Visible() || !room::Is_Selected(self) || room::Story_Shown()) return;
  room::Sound(kSoundSpeech);
  // Must run before the fields are copied to the popup: the bubble may still hold the member from
  // an earlier rest.
  if (data_cushion) data_cushion->Point_Bubble(*this);
  GameObject* popup = plat::Runtime::Current().popups().Show(kSpeechPopup);
  if (!popup) return;  // the bubble stays for another try
  if (auto* speech = popup->GetComponent<UI_Popup_Rest_SpeechBox>()) {
    speech->data_cushion = data_cushion;
    speech->staff_type = staff_type;
    speech->data_staff_massage = staff_massage;
    speech->data_staff_hair = staff_hair;
    speech->Show_Speech();
  }
  // Hidden only once the popup is up; OnSpeech shows the bubble again.
  self->SetActive(false);
  GameManager::instance->UnSelect_Scale(self);
}
