/*
 * Runs one massage table: it draws the guest's wish, times the service, then lets the guest go and
 * calls the next. Select_Behaviour stores the wish and the guest's time cut, Working_Massage turns
 * them into MaxTime and joins the fixed step, and FixedUpdate counts up to it. Reaction and
 * Hard_Working only raise the speed of that count. At the end the table clears its staff and guest
 * and marks itself empty before anyone else is called. Taps on the table itself serve only while
 * it is unbought and lead to the facility screen.
 */
#include "shop/Data_MassageTable.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/SpecialGuestManager.h"
#include "guests/WaitingManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Facility.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Dictionary_Staff_Massage.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/ObjectBands.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
using plat::GameObject;

namespace {

void Show(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Without the tutorial data this is false, so the game runs as if the tutorial were over.
bool Working_Tutorial_Pending() {
  return Json_Tutorial::instance && !Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Working);
}

void Sound(int id) { SoundManager::Play(id); }

bool Popup_Visible() { return plat::Runtime::Current().popups().IsAnyVisible(); }

}  // namespace

void Data_MassageTable::Awake() { Set_Tap_Area(true); }

// Clearing the handlers is how a bought table stops taking taps; Init_Table and Buy_Table switch
// them.
void Data_MassageTable::Set_Tap_Area(bool on) {
  GameObject* self = gameObject();
  self->onPress = on ? std::function<void()>(Guard([this] { Press(); })) : nullptr;
  self->onRelease = on ? std::function<void()>(Guard([this] { Release(); })) : nullptr;
  self->onPointerExit = on ? std::function<void()>(Guard([this] { Exit(); })) : nullptr;
}

void Data_MassageTable::Start() {
  if (MassageManager::instance) Massage_Anims = MassageManager::instance->Anims_MassageStaff;
}

// ---- The wish ----

void Data_MassageTable::Select_Behaviour(const Data_Guest& guest) {
  // draw collects positions in the skill table, not skill ids, because Behaviour_Skill_Id is used
  // as a position everywhere. A skill named twice goes in twice: wishes 5, 5 and 7 give skill 5
  // two chances in three.
  const int wishes[] = {guest.Guest_Massage_01, guest.Guest_Massage_02, guest.Guest_Massage_03};
  std::vector<int> draw;
  const auto& skills =
      Json_Skill_Massage::instance ? Json_Skill_Massage::instance->List_Skill_Massage : List<Data_Skill_Massage>{};
  for (size_t p = 0; p < skills.size(); ++p)
    for (int wish : wishes)
      if (int(skills[p]->index) == wish) draw.push_back(int(p));
  if (draw.empty()) {
    // A guest kind naming no skill of the table is a data fault: the guest
    // wishes one of the skills the player has learned instead of none at all.
    for (size_t p = 0; p < skills.size(); ++p)
      if (int(skills[p]->Skill_massage_get) == 1) draw.push_back(int(p));
    plat::Log::Error("Data_MassageTable: guest kind " + std::to_string(int(guest.index)) +
                     " wishes no known massage skill; it wishes a learned one");
  }
  // The last resort keeps the draw below from running on an empty list.
  if (draw.empty()) draw.push_back(0);
  guest_time_ = float(double(guest.Guest_Time));
  Behaviour_Skill_Id = -1;
  Show_Wish(draw[size_t(plat::Random::Range(0, int(draw.size())))]);
}

// The tutorial guest wishes the first skill and brings no time cut, so nothing is left to chance.
void Data_MassageTable::Select_Behaviour_Tutorial() {
  guest_time_ = 0;
  Show_Wish(0);
}

// The position also picks the icon, so Behaviour_Skill_Icon must keep the order of the skill
// table. skill_position must not be negative; only the upper end is checked.
void Data_MassageTable::Show_Wish(int skill_position) {
  Behaviour_Skill_Id = skill_position;
  if (Behaviour_Skill && skill_position < int(Behaviour_Skill_Icon.size()))
    Behaviour_Skill->sprite = Behaviour_Skill_Icon[size_t(skill_position)];
  Show(Behaviour_Massage, true);
  Show(m_Light, GameManager::instance && GameManager::instance->isNight);
}

// ---- The service ----

void Data_MassageTable::Working_Massage(const std::shared_ptr<Data_Staff_Massage>& staff, int num) {
  isReaction = false;
  isWorking = true;
  InCharge_Staff = staff;
  InCharge_Staff_Num = num;
  Show(Grade_Effect, true);

  auto* table = Json_Skill_Massage::instance;
  std::shared_ptr<Data_Skill_Massage> skill;
  if (table && Behaviour_Skill_Id >= 0 && Behaviour_Skill_Id < int(table->List_Skill_Massage.size()))
    skill = table->List_Skill_Massage[size_t(Behaviour_Skill_Id)];
  // A missing skill is logged but the service still runs: T is then 0, and kMinTime sets the floor
  // for its length.
  if (!skill) plat::Log::Error("Data_MassageTable: no skill at wish " + std::to_string(Behaviour_Skill_Id));
  if (Skill_Object) {
    const auto& icons =
        MassageManager::instance ? MassageManager::instance->Sprite_Massage_Skill : std::vector<std::string>{};
    if (Behaviour_Skill_Id >= 0 && Behaviour_Skill_Id < int(icons.size()))
      Skill_Object->sprite = icons[size_t(Behaviour_Skill_Id)];
  }
  Show(Skill_Object, true);
  Show(Behaviour_Massage, false);
  Show(Timer, true);
  // An idle table has left the fixed step, so it must rejoin or the timer would not move. Staff
  // and Timer are set before this because FixedUpdate leaves the step again when either is
  // missing.
  RejoinStep();
  speed = 1;
  curTime = 0;

  float T = skill ? float(CalcurationMassageSkill::CalcurationMassageSkill_MassageTime(int(skill->index),
                                                                                       int(skill->Skill_massage_lv)))
                  : 0.0f;
  float s = staff ? float(double(staff->Staff_Massage_speed)) : 0.0f;
  float g = guest_time_;
  // Both cuts are shares of the full time and are added, not compounded: T 20, s 0.25 and g 0.1
  // give 20 - 5 - 2 = 13. The floor also keeps large cuts from taking the time below kMinTime.
  MaxTime = std::max(kMinTime, T - T * s - T * g);
  if (Working_Tutorial_Pending()) {
    // Replaces the computed time altogether, floor included.
    MaxTime = kTutorialTime;
    plat::Env::Current().analytics->CustomEvent("Tutorial7_FirstMassage");
  }

  if (timer && timer->image) timer->image->SetFill(0);
  int type = staff ? int(staff->Staff_Massage_type) : 0;
  if (GameObject* anim = Staff_Animation(type)) {
    // A type without a controller in the list keeps the one the object already has.
    if (type >= 0 && type < int(Massage_Anims.size())) anim->animController = Massage_Anims[size_t(type)];
    anim->SetActive(true);
    // Needed because a service that ended during a reaction leaves the animation at 3.
    anim->animSpeed = 1;
  }
  if (Working_Tutorial_Pending() && TutorialManager::instance) Show(TutorialManager::instance->Tutorial_Alpha, false);
  // Quests count a service when it starts, not when it is completed.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementMassage, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyMassage, 1);
}

void Data_MassageTable::FixedUpdate() {
  // Only a service moves the timer, and only Working_Massage starts one: an idle
  // table leaves the step until then.
  if (!InCharge_Staff || !Timer || !Timer->activeSelf()) {
    LeaveStep();
    return;
  }
  // speed scales the time that passes, not MaxTime, so a speed-up in the middle of a service keeps
  // the progress made so far.
  curTime += float(plat::Runtime::Current().deltaTime()) * float(speed);
  if (timer && timer->image) timer->image->SetFill(curTime / MaxTime);
  if (curTime >= MaxTime) {
    // Completing comes first, so this table is already empty when the next guest is called.
    Complete_Massage();
    Call_Next_Guest();
  }
}

void Data_MassageTable::Complete_Massage() {
  if (MassageManager::instance && MassageManager::instance->isSpeech) Speech_Off();
  // Stopped so that it cannot wake during the next guest's service and reset the speed there. The
  // values it would have restored (isReaction, speed and the animation speed) are set afresh by
  // Working_Massage.
  StopCoroutine("Reaction");
  Hide_Service();
  Show(m_Light, false);
  // The guest is told while Guest still points to it; the pointer is cleared afterwards.
  if (Guest)
    if (auto* guest = Guest->GetComponent<Guest_BehaviourTree>()) guest->Complete_Massage();
  InCharge_Staff = nullptr;
  Guest = nullptr;
  isEmpty = true;
}

// Ends like Complete_Massage, but the guest gets Cancled, the wish is hidden too since the service
// may not have begun, and the next guest is called from here rather than by FixedUpdate.
void Data_MassageTable::Cancle_Massage() {
  Hide_Service();
  Show(Behaviour_Massage, false);
  Show(m_Light, false);
  if (Guest)
    if (auto* guest = Guest->GetComponent<Guest_BehaviourTree>()) guest->Cancled();
  InCharge_Staff = nullptr;
  Guest = nullptr;
  isEmpty = true;
  Call_Next_Guest();
}

// Hiding Timer is also what makes FixedUpdate stop counting, and clearing isWorking makes
// Work_Reaction ignore further calls. Both body animations are hidden, whichever was in use.
void Data_MassageTable::Hide_Service() {
  for (GameObject* obj : {Timer, Hand_Massage, Foot_Massage, HardWorking_Effect, Skill_Object, Grade_Effect})
    Show(obj, false);
  isWorking = false;
}

void Data_MassageTable::Call_Next_Guest() {
  if (WaitingManager::instance && !WaitingManager::instance->List_Waiting.empty())
    WaitingManager::instance->Next_Guest();
}

// Every step that starts, speeds up or slows the animation asks here, so they all reach the same
// object for a given type.
GameObject* Data_MassageTable::Staff_Animation(int type) const {
  return type > kFootTypeAbove ? Foot_Massage : Hand_Massage;
}

// ---- Speed-up ----

void Data_MassageTable::Work_Reaction() {
  // A call during a running reaction is ignored rather than extending it. The name given to the
  // coroutine is the one Complete_Massage stops it by.
  if (isReaction || !isWorking) return;
  StartCoroutine(Reaction(), "Reaction");
}

plat::Co Data_MassageTable::Reaction() {
  isReaction = true;
  speed = kReactionSpeed;
  Sound(kSoundServiceSpeed);
  int type = InCharge_Staff ? int(InCharge_Staff->Staff_Massage_type) : 0;
  Show(HardWorking_Effect, true);
  // Kept across the wait, so the object slowed down afterwards is the one that was sped up, even
  // if the staff member has changed by then.
  GameObject* anim = Staff_Animation(type);
  if (anim) anim->animSpeed = 3;
  Set_Effect_Position(type);
  if (GameManager::instance && anim) GameManager::instance->Punch_Sacle(anim);
  // Of the numbers 0 to 19, 0 and 1 pass: one reaction in ten comes with speech.
  if (plat::Random::Range(0, 20) <= 1) Reaction_Speech();
  co_await plat::Wait(kReactionSeconds);
  Show(HardWorking_Effect, false);
  if (anim) anim->animSpeed = 1;
  Set_Effect_Position(type);
  speed = 1;
  isReaction = false;
}

void Data_MassageTable::Set_Effect_Position(int type) {
  if (!HardWorking_Effect) return;
  HardWorking_Effect->position = type > kFootTypeAbove ? plat::Vec3{0.76f, 1.2f, 0} : plat::Vec3{0.7f, 1.0f, 0};
}

// Unlike Reaction, this sets no end to the speed-up: the higher speed stays until a reaction
// finishes or the next Working_Massage sets it back to 1.
void Data_MassageTable::Hard_Working() {
  speed = kReactionSpeed;
  Show(HardWorking_Effect, true);
  int type = InCharge_Staff ? int(InCharge_Staff->Staff_Massage_type) : 0;
  GameObject* anim = Staff_Animation(type);
  if (anim) {
    anim->SetActive(true);
    anim->animSpeed = 3;
  }
  Set_Effect_Position(type);
  if (GameManager::instance && anim) GameManager::instance->Punch_Sacle(anim);
}

void Data_MassageTable::GetReport_HoneyMassage() {
  auto* guests = Json_Guest::instance;
  // Positions 1 and 3 are read below, so the list needs at least four rows.
  if (!guests || guests->List_Guest_Normal.size() <= 3 || !ReportManager::instance) return;
  if (int(guests->List_Guest_Normal[1]->Guest_Get) == 1 && int(guests->List_Guest_Normal[3]->Guest_Get) == 1 &&
      Behaviour_Skill_Id == kHoneySkill)
    ReportManager::instance->Get_Report(kReportHoneyMassage);
}

// ---- Speech ----

std::string Data_MassageTable::Rand_Speech() const {
  auto* dictionary = Json_Dictionary_Staff_Massage::instance;
  // With no staff member the type is -1, which fails the range check; the animation code falls
  // back to type 0 instead, but speech should not borrow that type's lines.
  int type = InCharge_Staff ? int(InCharge_Staff->Staff_Massage_type) : -1;
  if (!dictionary || type < 0 || type >= int(dictionary->List_Dictionary_Staff_Massage.size())) return {};
  const auto& row = *dictionary->List_Dictionary_Staff_Massage[size_t(type)];
  switch (plat::Random::Range(0, 3)) {
    case 0: return row.Dictionary_Staff_Massage_Work_00;
    case 1: return row.Dictionary_Staff_Massage_Work_01;
    default: return row.Dictionary_Staff_Massage_Work_02;
  }
}

void Data_MassageTable::Reaction_Speech() {
  // An open box is left alone, because replacing its tween could cut off Speech_Off, which clears
  // the isSpeech flag.
  if (!Speech_Box || Speech_Box->activeSelf()) return;
  Show_Speech_Box(&Data_MassageTable::Reaction_Speech_Off);
}

void Data_MassageTable::Reaction_Speech_Off() { Show(Speech_Box, false); }

void Data_MassageTable::Speech() {
  if (!InCharge_Staff || !Speech_Box) return;
  // Raised here and lowered in Speech_Off, which is why that method is passed as the closing step.
  // Reaction_Speech leaves the flag alone and closes with Reaction_Speech_Off.
  if (MassageManager::instance) MassageManager::instance->isSpeech = true;
  Show_Speech_Box(&Data_MassageTable::Speech_Off);
}

void Data_MassageTable::Speech_Off() {
  if (MassageManager::instance) MassageManager::instance->isSpeech = false;
  Show(Speech_Box, false);
}

// Speech_Box must not be null; both callers check it first.
void Data_MassageTable::Show_Speech_Box(void (Data_MassageTable::*off)()) {
  Sound(kSoundSpeechBox);
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(Speech_Box);
  Speech_Box->SetActive(true);
  if (Speech_Text) {
    if (!Speech_Text->label) Speech_Text->label.emplace();
    std::string key = Rand_Speech();
    Speech_Text->label->text = Json_TextData::Text(key);
  }
  // The scale tween doubles as the display timer: when it ends after kSpeechSeconds, off closes
  // the box.
  tweens.Scale(Speech_Box, {0.7f, 0.7f, 0}, kSpeechSeconds)->OnComplete(Guard([this, off] { (this->*off)(); }));
}

// ---- Bought state and mat ----

List<Data_MassageObject> Data_MassageTable::Get_TableData() const {
  // The id picks the list for this table. An id outside the six bands gives an empty list, which
  // Equip_Mat treats as having no equipped mat.
  auto* objects = Json_MassageObject::instance;
  if (!objects) return {};
  switch (id) {
    case object_band::MassageTable(0): return objects->List_Massage_Table_01;
    case object_band::MassageTable(1): return objects->List_Massage_Table_02;
    case object_band::MassageTable(2): return objects->List_Massage_Table_03;
    case object_band::MassageTable(3): return objects->List_Massage_Table_04;
    case object_band::MassageTable(4): return objects->List_Massage_Table_05;
    case object_band::MassageTable(5): return objects->List_Massage_Table_06;
    default: return {};
  }
}

void Data_MassageTable::Equip_Mat() {
  List<Data_MassageObject> rows = Get_TableData();
  const auto& mats = MassageManager::instance ? MassageManager::instance->Sprite_Mat : std::vector<std::string>{};
  auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Massage_set) == 1; });
  // The first row with Massage_set 1 gives the mat by its position, so Sprite_Mat must follow the
  // order of the rows. With no such row the first mat is shown and the table's own sprite stays.
  size_t mat = 0;
  if (equipped != rows.end()) {
    mat = size_t(equipped - rows.begin());
    gameObject()->sprite.clear();  // the placeholder gives way to the mat
  }
  if (Mat) {
    Mat->sprite = mat < mats.size() ? mats[mat] : std::string();
    Mat->SetActive(true);
  }
}

void Data_MassageTable::Init_Table() {
  if (isEnable) {
    Equip_Mat();
    Set_Tap_Area(false);
    return;
  }
  if (Mat) Mat->sprite.clear();
  gameObject()->sprite = MassageManager::kTablePlaceholder;
  // Not empty, although no guest is there: an unbought table must not pass for a free one.
  isEmpty = false;
  Set_Tap_Area(true);
}

void Data_MassageTable::Buy_Table() {
  isEnable = true;
  // Set before Call_Next_Guest, so a waiting guest finds the new table free.
  isEmpty = true;
  Equip_Mat();
  Set_Tap_Area(false);
  Call_Next_Guest();
}

// ---- Taps on an unbought table ----

void Data_MassageTable::Press() {
  auto* gm = GameManager::instance;
  // The selection made here is what Release later asks for; with a popup open the press selects
  // nothing.
  if (gm && gm->Select_Guest != gameObject() && !Popup_Visible()) gm->Select_Scale(gameObject());
}

void Data_MassageTable::Release() {
  auto* gm = GameManager::instance;
  if (!gm || gm->Select_Guest != gameObject()) return;
  bool story = SpecialGuestManager::instance && SpecialGuestManager::instance->SpecialStory_Canvas &&
               SpecialGuestManager::instance->SpecialStory_Canvas->activeSelf();
  // Once the game is initialized a tap opens the facility screen unless a popup or story is
  // showing. Before that, only a table the tutorial allows responds, and the tap also moves the
  // tutorial on. Every path from here on ends by dropping the selection.
  if (!Popup_Visible() && !story && gm->isGameInitialize) {
    Open_Facility_Massage();
  } else if (!story && !gm->isGameInitialize && TutorialManager::instance &&
             TutorialManager::instance->Allows_Table_Tap(id)) {
    plat::Env::Current().analytics->CustomEvent("Tutorial3-3_OpenFacility");
    Open_Facility_Massage();
    TutorialManager::instance->Tutorial_Facility_Step2();
  }
  gm->UnSelect_Scale(gameObject());
}

// Sliding off the table gives up the tap by dropping the selection.
void Data_MassageTable::Exit() {
  auto* gm = GameManager::instance;
  if (gm && gm->Select_Guest == gameObject()) gm->UnSelect_Scale(gameObject());
}

void Data_MassageTable::Open_Facility_Massage() {
  if (GameManager::instance) GameManager::instance->Punch_Sacle(gameObject());
  auto& popups = plat::Runtime::Current().popups();
  GameObject* popup = popups.Get(UI_Facility::kPopup);
  if (!popup) return;
  popups.Show(popup);
  if (auto* facility = popup->GetComponent<UI_Facility>()) {
    // The menu is chosen after the popup is shown, first the massage section and then the entry
    // with this table's id.
    facility->Select_Menu(UI_Facility::kMassageObjects);
    facility->Go_Menu_Detail_Massage(id);
  }
}

// ---- Questions about the occupant ----

Guest_State Data_MassageTable::Cur_Guest_State() const {
  // None stands both for an empty table and for a guest without a Guest_BehaviourTree.
  auto* guest = Guest ? Guest->GetComponent<Guest_BehaviourTree>() : nullptr;
  return guest ? guest->GS : Guest_State::None;
}

int Data_MassageTable::Cur_Guest_Type() const {
  if (!Guest) return -1;
  // A guest's type comes from its behaviour tree if that holds data, otherwise from the giraffe
  // component, which keeps its own. -1 means no guest, or one with neither.
  if (auto* guest = Guest->GetComponent<Guest_BehaviourTree>(); guest && guest->data_Guest)
    return guest->data_Guest->Guest_Type;
  if (auto* giraffe = Guest->GetComponent<Guest_Special_Giraffe>(); giraffe && giraffe->data_special)
    return giraffe->data_special->Guest_Type;
  return -1;
}
