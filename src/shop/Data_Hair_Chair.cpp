/*
 * Runs a hair chair from purchase to the guest's departure. Prepare_Hair_Cut draws the wish, one
 * of the two Working methods starts the service through Start_Timer, and FixedUpdate advances it
 * until Complete_Hair frees the chair and the next guest is called; Cancle_Hair ends it early.
 * Behaviour_Skill_Id picks the parts shown in each stage, and the Timer object's visibility
 * decides whether the step counts. Taps speed up a service or, on an unbought chair, open the
 * facility popup.
 */
#include "shop/Data_Hair_Chair.h"

#include <algorithm>

#include "core/GameManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/WaitingManager.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_TextData.h"
#include "screens/UI_Facility.h"
#include "shop/HairManager.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Dictionary_Staff_Hair.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/ObjectBands.h"

using plat::GameObject;

void Object_Perm_Machine::FixedUpdate() {
  // Scaling by the step's length keeps the turn independent of the step rate: at 40 degrees a
  // second a full turn takes 9 seconds, at 720 half a second.
  gameObject()->rotation += rotate_speed * float(plat::Runtime::Current().deltaTime());
}

void Data_Hair_Chair::Awake() { Set_Tap_Area(true); }

void Data_Hair_Chair::Start() {
  if (HairManager::instance) Anim_HairStaff = HairManager::instance->Anims_HairStaff;
}

// The handlers are set or cleared together, so a chair that is off takes no part in selection.
void Data_Hair_Chair::Set_Tap_Area(bool on) {
  GameObject* self = gameObject();
  self->onPress = on ? std::function<void()>(Guard([this] { Press(); })) : nullptr;
  self->onRelease = on ? std::function<void()>(Guard([this] { Release(); })) : nullptr;
  self->onPointerExit =
      on ? std::function<void()>(Guard([this] { room::Unselect_If_Selected(gameObject()); })) : nullptr;
}

// ---- Bought state and look ----

List<Data_HairObject> Data_Hair_Chair::Get_CutData() const {
  // A missing table or an id outside the four chair bands gives an empty list, which
  // Equip_HairChair treats as nothing equipped.
  auto* objects = Json_Hair_Object::instance;
  if (!objects) return {};
  switch (id) {
    case object_band::HairChair(0): return objects->List_Hair_Chair_01;
    case object_band::HairChair(1): return objects->List_Hair_Chair_02;
    case object_band::HairChair(2): return objects->List_Hair_Chair_03;
    case object_band::HairChair(3): return objects->List_Hair_Chair_04;
    default: return {};
  }
}

// The equipped row's position is also the index of its look, so the table rows and
// Sprite_Hair_Chair must keep the same order: the third row shows looks[2]. With nothing equipped
// the first look is used and the chair's own sprite stays; an index past the looks leaves the
// table without a sprite.
void Data_Hair_Chair::Equip_HairChair() {
  List<Data_HairObject> rows = Get_CutData();
  auto equipped = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Hair_set) == 1; });
  size_t look = 0;
  if (equipped != rows.end()) {
    look = size_t(equipped - rows.begin());
    gameObject()->sprite.clear();
  }
  const auto& looks = HairManager::instance ? HairManager::instance->Sprite_Hair_Chair : std::vector<std::string>{};
  if (Cut_Table) Cut_Table->sprite = look < looks.size() ? looks[look] : std::string();
}

void Data_Hair_Chair::Init_Hair_Chair() {
  // A bought chair without a service has nothing to tap, so taps stay off until a Working method
  // turns them on. An unbought one needs them to open the facility popup.
  if (isEnable) {
    Equip_HairChair();
    Set_Tap_Area(false);
    return;
  }
  gameObject()->sprite = Unbought_Sprite;
  if (Cut_Table) Cut_Table->sprite.clear();
  isEmpty = false;
  Set_Tap_Area(true);
}

void Data_Hair_Chair::Buy_Chair() {
  isEnable = true;
  isEmpty = true;
  Equip_HairChair();
  Set_Tap_Area(false);
  // Comes last, so that the chair is already enabled, empty and dressed when the waiting line is
  // asked for a guest.
  Call_Next_Guest();
}

// ---- The wish ----

void Data_Hair_Chair::Prepare_Hair_Cut() {
  // The draw must stay within 0 to 2, because it indexes the gowns below without a check.
  Behaviour_Skill_Id = plat::Random::Range(0, 3);
  if (Behaviour_Skill && Behaviour_Skill_Id < int(Behaviour_Skill_Icon.size()))
    Behaviour_Skill->sprite = Behaviour_Skill_Icon[size_t(Behaviour_Skill_Id)];
  room::Show(Behaviour_Hair, true);
  // Perm taps are counted per guest, so the count starts again with each wish.
  report_count = 0;
  // The order must match kCut, kPerm and kShampoo.
  GameObject* gowns[] = {Cut_Gown, Perm_Gown, Shampoo_Gown};
  room::Show(gowns[Behaviour_Skill_Id], true);
  room::Show(m_Light, GameManager::instance && GameManager::instance->isNight);
  room::Show(Cloud_Effect, true);
  struct Place {
    GameObject* part;
    plat::Vec3 small, tall;
  };
  const Place places[] = {{Cut_Gown, {0.035f, -0.4f, 0}, {0.035f, -0.23f, 0}},
                          {Perm_Gown, {0.035f, -0.4f, 0}, {0.035f, -0.23f, 0}},
                          {Perm_Object, {0, -0.14f, 0}, {0, 0, 0}},
                          {Shampoo_Gown, {0, -0.25f, 0}, {0, -0.11f, 0}},
                          {Shampoo_Object, {-0.025f, 0.415f, 0}, {-0.025f, 0.58f, 0}}};
  // Any other size keeps the parts where they are. For the two known sizes all five parts are
  // placed, not just those of the drawn wish; the cut gown, for one, sits at -0.4 for a small
  // guest and -0.23 for a tall one.
  if (Guest_Size != "Small" && Guest_Size != "Tall") return;
  for (const Place& p : places)
    if (p.part) p.part->position = Guest_Size == "Small" ? p.small : p.tall;
}

// ---- The service ----

void Data_Hair_Chair::Start_Timer(float seconds) {
  // Showing the timer and rejoining the step belong together: FixedUpdate leaves the step again if
  // it finds the timer hidden.
  room::Show(Timer, true);
  RejoinStep();
  // Clears a speed left over from the previous service, since Hard_Working never sets it back.
  speed = 1;
  if (timer && timer->image) timer->image->SetFill(0);
  curTime = 0;
  // Must be above 0, as FixedUpdate divides by it; the two callers pass at least kMinTime.
  MaxTime = seconds;
  room::Show(Behaviour_Hair, false);
  // Both quests count a service when it starts, so one that is cancelled later has counted too.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementHair, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyHair, 1);
}

void Data_Hair_Chair::Working_Hair_Cut(const std::shared_ptr<Data_Staff_Hair>& staff) {
  isReaction = false;
  isWorking = true;
  Set_Tap_Area(true);
  InCharge_Staff = staff;
  const float s = staff ? float(double(staff->Staff_Hair_speed)) : 0.0f;
  const int look = staff ? int(staff->Staff_Hair_type) : -1;
  if (Cut_Staff) {
    Cut_Staff->SetActive(true);
    Cut_Staff->animSpeed = 1;
    if (look >= 0 && look < int(Anim_HairStaff.size())) Cut_Staff->animController = Anim_HairStaff[size_t(look)];
  }
  // Staff speed is the share of the time saved: 0.25 gives 120 - 30 = 90 seconds, and 0.99 would
  // give 1.2 but is held at 5. Without a staff member the cut takes the full 120.
  Start_Timer(std::max(kMinTime, kCutSeconds - kCutSeconds * s));
}

// No staff member is set here, and the time is the fixed machine time. The drawn wish decides
// which machine appears, so Prepare_Hair_Cut has to come first.
void Data_Hair_Chair::Working_Hair_PermShampoo() {
  isReaction = false;
  isWorking = true;
  Set_Tap_Area(true);
  if (Behaviour_Skill_Id == kShampoo) {
    room::Sound(kSoundShampooStart);
    room::Show(Shampoo_Object, true);
    if (Shampoo_Anim) Shampoo_Anim->animSpeed = 1;
  } else if (Behaviour_Skill_Id == kPerm) {
    room::Sound(kSoundPermStart);
    room::Show(Perm_Object, true);
    Set_Perm_Turn(kPermTurn);
  }
  Start_Timer(kMachineSeconds);
}

void Data_Hair_Chair::Set_Perm_Turn(float degrees) {
  if (auto* machine = Perm_Machine ? Perm_Machine->GetComponent<Object_Perm_Machine>() : nullptr)
    machine->rotate_speed = degrees;
}

void Data_Hair_Chair::FixedUpdate() {
  // Only Start_Timer shows the timer: a chair without a service leaves the step until then.
  if (!room::Shown(Timer)) {
    LeaveStep();
    return;
  }
  // Speed multiplies the elapsed time: a reaction's 2.5 seconds at speed 2 advance the service by
  // 5.
  curTime += float(plat::Runtime::Current().deltaTime()) * float(speed);
  if (timer && timer->image) timer->image->SetFill(curTime / MaxTime);
  if (curTime < MaxTime) return;
  // Complete_Hair hides the timer, which keeps the service from completing again on the next step,
  // and frees the chair before the next guest is called.
  Complete_Hair();
  Call_Next_Guest();
}

// The wish bubble is not among these parts: Start_Timer hides it when the service begins, and
// Cancle_Hair does so itself for a guest who leaves before that.
void Data_Hair_Chair::Hide_Service() {
  for (GameObject* part : {Timer, Cut_Gown, Cut_Staff, Perm_Gown, Perm_Object, Perm_Smoke, Shampoo_Gown, Shampoo_Object,
                           Shampoo_Effect, HardWorking_Effect, m_Light})
    room::Show(part, false);
}

// Clears Guest, so a caller that still has to tell the guest something must do so first or keep
// the pointer.
void Data_Hair_Chair::Free_Chair() {
  InCharge_Staff = nullptr;
  Guest = nullptr;
  isReport = false;
  isEmpty = true;
  isWorking = false;
  Set_Tap_Area(false);
}

void Data_Hair_Chair::Complete_Hair() {
  if (HairManager::instance && HairManager::instance->isSpeech) Speech_Off();
  // A reaction still waiting would otherwise wake after the chair is freed and set the speed back
  // to 1 in the middle of the next guest's service.
  StopCoroutine("Reaction");
  isReaction = false;
  Hide_Service();
  if (Guest)
    if (auto* guest = Guest->GetComponent<Guest_BehaviourTree>()) guest->Complete_Hair();
  Free_Chair();
}

void Data_Hair_Chair::Cancle_Hair() {
  Hide_Service();
  room::Show(Behaviour_Hair, false);
  // Kept because Free_Chair clears Guest; here the chair is already free when the guest is told,
  // unlike in Complete_Hair.
  GameObject* guest = Guest;
  Free_Chair();
  if (auto* tree = guest ? guest->GetComponent<Guest_BehaviourTree>() : nullptr) tree->Cancled_Hair();
  Call_Next_Guest();
}

void Data_Hair_Chair::Call_Next_Guest() {
  if (WaitingManager::instance && !WaitingManager::instance->List_Waiting.empty())
    WaitingManager::instance->Next_Guest();
}

// ---- Speed-ups ----

void Data_Hair_Chair::Work_Reaction() {
  // Set even when no reaction starts, so that later taps count towards the perm report. The check
  // below keeps a second tap from starting another reaction while one runs.
  isReport = true;
  if (isReaction || !isWorking) return;
  StartCoroutine(Reaction(), "Reaction");
}

// Shared by Reaction, which undoes these changes after its wait, and Hard_Working, which leaves
// them on.
void Data_Hair_Chair::Speed_Up_Parts() {
  auto* gm = GameManager::instance;
  switch (Behaviour_Skill_Id) {
    case kShampoo:
      room::Sound(kSoundShampooSpeed);
      if (gm) gm->Punch_Scale_Size(Shampoo_Object, 1);
      if (Shampoo_Anim) Shampoo_Anim->animSpeed = 2;
      room::Show(Shampoo_Effect, true);
      break;
    case kPerm:
      room::Sound(kSoundPermSpeed);
      if (gm) gm->Punch_Scale_Size(Perm_Object, 1);
      Set_Perm_Turn(kPermTurnFast);
      Set_Tap_Area(true);
      room::Show(Perm_Smoke, true);
      break;
    default:
      room::Sound(kSoundServiceSpeed);
      room::Show(HardWorking_Effect, true);
      if (Cut_Staff) Cut_Staff->animSpeed = 3;
      if (gm) gm->Punch_Sacle(Cut_Staff);
      break;
  }
}

plat::Co Data_Hair_Chair::Reaction() {
  isReaction = true;
  isReport = true;
  speed = kReactionSpeed;
  Speed_Up_Parts();
  // Only the draws 0 and 1 pass, so roughly one cut reaction in ten brings a speech box.
  if (Behaviour_Skill_Id == kCut && plat::Random::Range(0, 20) <= 1) Reaction_Speech();
  co_await plat::Wait(kReactionSeconds);
  switch (Behaviour_Skill_Id) {
    case kShampoo:
      if (Shampoo_Anim) Shampoo_Anim->animSpeed = 1;
      room::Show(Shampoo_Effect, false);
      break;
    case kPerm:
      Set_Perm_Turn(kPermTurn);
      room::Show(Perm_Smoke, false);
      break;
    default:
      room::Show(HardWorking_Effect, false);
      if (Cut_Staff) Cut_Staff->animSpeed = 1;
      break;
  }
  speed = 1;
  isReaction = false;
}

// Has no wait of its own, so the higher speed is not timed to end: at 4, a service of 120 seconds
// passes in 30.
void Data_Hair_Chair::Hard_Working() {
  isReport = true;
  Set_Tap_Area(true);
  Speed_Up_Parts();
  speed = kHardWorkSpeed;
}

void Data_Hair_Chair::Report_Count() {
  if (Behaviour_Skill_Id != kPerm) return;
  // Equality rather than at least, so the report is given once per guest and further taps add
  // nothing.
  if (++report_count == kPermTapsForReport && ReportManager::instance) ReportManager::instance->Get_Report(kReportPerm);
}

// ---- Speech ----

std::string Data_Hair_Chair::Rand_Speech() const {
  // The staff type doubles as the dictionary row. With no staff member, as during a perm or
  // shampoo, or with a type outside the list, the key is empty.
  auto* dictionary = Json_Dictionary_Staff_Hair::instance;
  const int look = InCharge_Staff ? int(InCharge_Staff->Staff_Hair_type) : -1;
  if (!dictionary || look < 0 || look >= int(dictionary->List_Dictionary_Staff_Hair.size())) return {};
  const auto& row = *dictionary->List_Dictionary_Staff_Hair[size_t(look)];
  switch (plat::Random::Range(0, 3)) {
    case 0: return row.Dictionary_Staff_Hair_Work_00;
    case 1: return row.Dictionary_Staff_Hair_Work_01;
    default: return row.Dictionary_Staff_Hair_Work_02;
  }
}

void Data_Hair_Chair::Speech() {
  if (!InCharge_Staff || Behaviour_Skill_Id != kCut || !Speech_Box) return;
  // This flag tells Complete_Hair to close the box when the service ends. Reaction_Speech does not
  // set it and gives way if a box is already open.
  if (HairManager::instance) HairManager::instance->isSpeech = true;
  Show_Speech_Box(&Data_Hair_Chair::Speech_Off);
}

void Data_Hair_Chair::Speech_Off() {
  if (HairManager::instance) HairManager::instance->isSpeech = false;
  room::Show(Speech_Box, false);
}

void Data_Hair_Chair::Reaction_Speech() {
  if (!Speech_Box || Speech_Box->activeSelf()) return;
  Show_Speech_Box(&Data_Hair_Chair::Reaction_Speech_Off);
}

void Data_Hair_Chair::Reaction_Speech_Off() { room::Show(Speech_Box, false); }

void Data_Hair_Chair::Show_Speech_Box(void (Data_Hair_Chair::*off)()) {
  room::Sound(kSoundSpeechBox);
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(Speech_Box);
  Speech_Box->SetActive(true);
  if (Speech_Text) {
    const std::string key = Rand_Speech();
    room::Label(*Speech_Text).text = Json_TextData::Text(key);
  }
  // The scale tween also serves as the clock: when it completes after 5 seconds it runs the
  // closing method the caller passed. Earlier tweens on the box are killed above so that two do
  // not drive it at once.
  tweens.Scale(Speech_Box, {0.7f, 0.7f, 0}, kSpeechSeconds)->OnComplete(Guard([this, off] { (this->*off)(); }));
}

// ---- Taps ----

void Data_Hair_Chair::Press() {
  auto* gm = GameManager::instance;
  // A chair that is already selected is ignored, as is any press during a popup, a story or a
  // tutorial. Release acts only on a selected chair, so it leans on these checks.
  if (!gm || gm->Select_Guest == gameObject() || room::Popup_Visible() || !gm->isGameInitialize || gm->isStory ||
      gm->isTutorial)
    return;
  gm->Select_Scale(gameObject());
}

void Data_Hair_Chair::Release() {
  auto* gm = GameManager::instance;
  GameObject* self = gameObject();
  if (!gm || !room::Is_Selected(self) || room::Popup_Visible()) return;
  // Read before Work_Reaction sets it, so the tap that first sets isReport is not counted itself.
  // With taps alone, a perm's report comes on the eleventh.
  const bool counting = isReport;
  if (isEnable || counting) {
    Work_Reaction();
    if (counting) Report_Count();
  } else {
    gm->Punch_Sacle(self);
    GameObject* popup = plat::Runtime::Current().popups().Show("UI-Popup_Facility");
    // If the popup cannot be shown the chair stays selected, since the unselect below is skipped.
    if (!popup) return;
    if (auto* facility = popup->GetComponent<UI_Facility>()) {
      facility->Select_Menu(UI_Facility::kHairObjects);
      facility->Go_Menu_Detail_Hair(id);
    }
  }
  gm->UnSelect_Scale(self);
}
