/*
 * Drives the hired shop staff from the fixed time step: each role's table row holds its phase and
 * remaining seconds, and the step counts these down and acts on them. Counter, service and
 * cleaning share Run_Phases, which calls a role's work or rest action and switches phase when time
 * runs out; promotion has a simpler loop of its own, and the wig staff only changes its look.
 * Walks are tweens whose arrival callbacks set the flags that allow the next walk, so code that
 * stops a walk must also reset its flag. Phase switches made by Run_Phases are saved at once,
 * while the countdown between them lives only in the row. Check_OfflineTime shortens rests by the
 * time spent away.
 */
#include "shop/BusinessManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/TimeManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Trash.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationBusinessStaff.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Staff_Business.h"

using Calcuration_Data_Business::CalcurationBusinessStaff;
using plat::GameObject;
using plat::Vec3;

namespace {

void Report(int id) {
  if (ReportManager::instance) ReportManager::instance->Get_Report(id);
}

void Save_Business() {
  if (Json_Staff_Business::instance) Json_Staff_Business::instance->Save_Json_Staff_Business();
}

}  // namespace

void BusinessManager::Start() {
  business_counter_time = 0;
  business_Service_time = 0;
  Business_Staff_Report_50_Time = 0;
  Business_Staff_Service_isMove = false;
  Business_Staff_Service_RandomPosition.clear();
  // Beds go in first and hair chairs last. Service_Work relies on this order when it cuts the
  // chairs off the end of the list.
  if (auto* massage = MassageManager::instance)
    for (GameObject* obj : massage->List_Massage)
      if (auto* table = obj ? obj->GetComponent<Data_MassageTable>() : nullptr; table && table->Bed_Postion)
        Business_Staff_Service_RandomPosition.push_back(table->Bed_Postion);
  if (auto* hair = HairManager::instance)
    for (int n = 0; n < int(hair->List_Hair_Chair.size()); ++n)
      if (auto* chair = hair->Chair(n); chair && !chair->SitDown_Postion.empty())
        Business_Staff_Service_RandomPosition.push_back(chair->SitDown_Postion[0]);
}

void BusinessManager::FixedUpdate() {
  // Until the game is initialised no timer moves, so no phase time is lost while loading.
  if (!room::Game_Initialized()) return;
  const float dt = float(plat::Runtime::Current().deltaTime());
  BusinessStaff_Counter(dt);
  BusinessStaff_Promote(dt);
  BusinessStaff_Service(dt);
  BusinessStaff_Cleaning(dt);
  // The player's record is asked only once the wig staff is hired.
  Data_Staff_Business* wig = Row(kWig);
  // This return ends the whole step, so work for other roles has to stay above it.
  if (!wig || int(wig->Staff_Business_get) != kHired) return;
  Data_User* user = room::User();
  if (user && int(user->UserData_Hair_Salestand_Open) == 2) BusinessStaff_Wig();
}

// Asked for four roles on every step: the row found once serves the role's whole step.
inline Data_Staff_Business* BusinessManager::Show_If_Hired(int position, GameObject* staff) {
  // A missing row counts as not hired, so the staff object is hidden and the caller skips its
  // step.
  Data_Staff_Business* row = Row(position);
  const bool hired = row && int(row->Staff_Business_get) == kHired;
  room::Show(staff, hired);
  return hired ? row : nullptr;
}

// Asked on every step of a phase: an unchanged look is not set again. A staff object the scene
// replaced is given its look afresh.
inline void BusinessManager::Working(WorkingLook& look, GameObject* staff, bool on) {
  // A fresh look has no staff object, so the first call for a real one gets through even when the
  // flag is false.
  if (!staff || (look.staff == staff && look.on == on)) return;
  look = {staff, on};
  staff->SetBool("Working", on);
}

// ---- Phases ----

void BusinessManager::Switch_To_Rest(Data_Staff_Business& row) {
  // Only the phase being entered keeps time; the other countdown is set to zero. Service_Work
  // depends on that when it takes a positive work time as a sign that a role is at work.
  row.Staff_Business_rest_time =
      CalcurationBusinessStaff::CalcurationBusinessRestTime(row.index, row.Staff_Business_lv);
  row.Staff_Business_work_time = 0.0;
  row.Staff_Business_work = 0;
  Save_Business();
}

void BusinessManager::Switch_To_Work(Data_Staff_Business& row) {
  row.Staff_Business_work_time =
      CalcurationBusinessStaff::CalcurationBusinessWorkTime(row.index, row.Staff_Business_lv);
  row.Staff_Business_rest_time = 0.0;
  row.Staff_Business_work = 1;
  Save_Business();
}

// A phase normally ends when its countdown drops below zero. One that lands on exactly zero, say
// 0.25 left and a step of 0.25, lasts until the next step, where the first test catches it and
// calls switched_at_once rather than end_of_work. The same path serves a row that enters a phase
// with no time set.
template <auto work, auto rest, auto end_of_work, auto switched_at_once, bool subtract_first>
inline void BusinessManager::Run_Phases(Data_Staff_Business& row, float dt) {
  switch (int(row.Staff_Business_work)) {
    case 1: {
      if (double(row.Staff_Business_work_time) <= 0) {
        Switch_To_Rest(row);
        if constexpr (switched_at_once != nullptr) (this->*switched_at_once)();
        return;
      }
      // The order decides what the work action sees in the row. With the action first, the time is
      // still above zero; with the countdown first, it may already be negative on the last step.
      if constexpr (!subtract_first) (this->*work)(dt);
      row.Staff_Business_work_time = double(row.Staff_Business_work_time) - dt;
      if constexpr (subtract_first) (this->*work)(dt);
      if (double(row.Staff_Business_work_time) < 0) {
        (this->*end_of_work)();
        Switch_To_Rest(row);
      }
      return;
    }
    case 0: {
      if (double(row.Staff_Business_rest_time) <= 0) {
        Switch_To_Work(row);
        if constexpr (switched_at_once != nullptr) (this->*switched_at_once)();
        return;
      }
      row.Staff_Business_rest_time = double(row.Staff_Business_rest_time) - dt;
      (this->*rest)(dt);
      // The end of a rest has no callback of its own, so timers a role keeps for itself run on
      // into the work phase.
      if (double(row.Staff_Business_rest_time) < 0) Switch_To_Work(row);
      return;
    }
    // With any other phase value the row stands still: no action runs and no time is counted.
    default: return;
  }
}

// ---- Moves ----

void BusinessManager::Stop_Moves(GameObject* staff) {
  // A killed walk does not call its arrival callback, so whatever that callback would have reset
  // is left to the caller.
  if (staff) plat::Runtime::Current().tweens().KillTarget(staff);
}

void BusinessManager::Face(GameObject* staff, Vec3 target) {
  if (!staff) return;
  // The size is taken without its sign, so facing the same way twice does not flip the staff back.
  // A target to the right gives a negative scale; one to the left or straight above gives a
  // positive one.
  const float x = std::fabs(staff->scale.x);
  staff->scale.x = target.x > staff->WorldPosition().x ? -x : x;
}

void BusinessManager::Move_To(GameObject* staff, Vec3 to, std::function<void()> arrival) {
  if (!staff) return;
  // The old walk has to go first, or two tweens would pull the same object and the old arrival
  // could still fire.
  Stop_Moves(staff);
  // The duration equals the distance, which keeps the speed constant: a target 3 units across and
  // 4 up is 5 units away and takes 5 seconds.
  const double seconds = (to - staff->WorldPosition()).Length();  // one world unit a second
  auto move = plat::Runtime::Current().tweens().Move(staff, to, seconds);
  move->SetEase(plat::Ease::Linear);
  if (arrival) move->OnComplete(Guard(std::move(arrival)));
}

// ---- Counter ----

void BusinessManager::BusinessStaff_Counter(float dt) {
  // The timer is cleared when work runs out and when a phase is skipped for lack of time, but not
  // when a rest runs out. If a rest ends with 7 seconds on the timer, the first collection comes 3
  // seconds into the work phase.
  if (Data_Staff_Business* row = Show_If_Hired(kCounter, Business_Staff_Counter))
    Run_Phases<&BusinessManager::Counter_Work, &BusinessManager::Counter_Rest, &BusinessManager::Counter_Reset,
               &BusinessManager::Counter_Reset, false>(*row, dt);
}

void BusinessManager::Counter_Reset() { business_counter_time = 0; }

inline void BusinessManager::Counter_Work(float dt) {
  // In the three roles with phases the flag is off during the work phase and on during the rest.
  Working(counterLook_, Business_Staff_Counter, false);
  business_counter_time += dt;
  if (business_counter_time >= kCounterSeconds) Counter_Collect();
}

void BusinessManager::Counter_Collect() {
  if (auto* items = ItemManager::instance) {
    items->GetAll_Apple();
    items->GetAll_Wool();
    items->GetAll_Churu();
  }
  // Cleared even when there is no item manager, so the next attempt waits the full ten seconds.
  business_counter_time = 0;
}

inline void BusinessManager::Counter_Rest(float dt) {
  Working(counterLook_, Business_Staff_Counter, true);
  business_counter_time += dt;
  if (business_counter_time >= kCounterSeconds) Counter_Report_Roll();
}

void BusinessManager::Counter_Report_Roll() {
  const auto* counters = Json_MassageObject::instance ? &Json_MassageObject::instance->List_Massage_Counter : nullptr;
  // The second counter must exist and be owned for the report to come. A failed roll also clears
  // the timer, so there is one chance in twenty for every ten seconds of rest.
  if (plat::Random::OneIn(20) && counters && counters->size() > 1 && int((*counters)[1]->Massage_get) == 1)
    Report(kReportCounter);
  business_counter_time = 0;
}

// ---- Promotion ----

void BusinessManager::BusinessStaff_Promote(float dt) {
  // Promotion has no rest time, so it does not use Run_Phases. Phase 0 lasts a single step, which
  // loads a new countdown; phase 1 counts it down, brings in a guest and returns to 0. Neither
  // switch saves the table.
  Data_Staff_Business* hired = Show_If_Hired(kPromote, Business_Staff_Promote);
  if (!hired) return;
  Data_Staff_Business& row = *hired;
  switch (int(row.Staff_Business_work)) {
    case 1: {
      const double left = double(row.Staff_Business_work_time) - dt;
      row.Staff_Business_work_time = left;
      if (left >= 0) return;
      Active_Promote_Effect();
      if (GameManager::instance) GameManager::instance->Spawn_Guest(kPromoteGuest);
      row.Staff_Business_work = 0;
      GetReport_Marketing();
      return;
    }
    case 0:
      row.Staff_Business_work_time = CalcurationBusinessStaff::CalcurationBusinessPromoteTime(row.Staff_Business_lv);
      row.Staff_Business_work = 1;
      return;
    default: return;
  }
}

void BusinessManager::Active_Promote_Effect() {
  GameObject* effect = Business_Staff_Promote_Effect;
  if (!effect) return;
  effect->SetActive(true);
  auto& tweens = plat::Runtime::Current().tweens();
  // Stops the tweens of an earlier round before position and opacity are reset, since they would
  // otherwise go on changing both. It must stay ahead of the new tweens, which have the same
  // target.
  tweens.KillTarget(effect);
  effect->position = {0.05f, 0.3f, 0};
  auto up = tweens.MoveLocal(effect, {0.05f, 0.55f, 0}, 0.4);
  up->SetEase(plat::Ease::Linear);
  // The effect rises for 0.4 seconds and sinks a little for another 0.4, while the fade lasts 1.2,
  // so it stands still for the last 0.4 seconds as it vanishes.
  up->OnComplete(Guard([this] { Active_Promote_Effect_2(); }));
  effect->color.a = 1;
  tweens.Fade(effect, 0, 1.2)->SetEase(plat::Ease::Linear);
}

// Does not stop the running tweens first, because the fade on the same object is still under way.
void BusinessManager::Active_Promote_Effect_2() {
  if (Business_Staff_Promote_Effect)
    plat::Runtime::Current()
        .tweens()
        .MoveLocal(Business_Staff_Promote_Effect, {0.05f, 0.45f, 0}, 0.4)
        ->SetEase(plat::Ease::Linear);
}

void BusinessManager::GetReport_Marketing() { Report(kReportMarketing); }

// ---- Service ----

void BusinessManager::BusinessStaff_Service(float dt) {
  if (Data_Staff_Business* row = Show_If_Hired(kService, Business_Staff_Service))
    Run_Phases<&BusinessManager::Service_Work, &BusinessManager::Service_Rest, &BusinessManager::Service_End, nullptr,
               false>(*row, dt);
}

void BusinessManager::Service_Work(float dt) {
  GameObject* staff = Business_Staff_Service;
  Working(serviceLook_, staff, false);
  business_Service_time += dt;
  // The timer also runs during a walk, but arrival clears it, so the five seconds count from the
  // last arrival. The flag keeps a long walk from being replaced by a new one.
  if (business_Service_time < kServiceGapSeconds || Business_Staff_Service_isMove) return;
  Business_Staff_Service_isMove = true;
  GameObject* guest = Pooling_Guest::instance ? Pooling_Guest::instance->Get_Guest() : nullptr;
  Vec3 target;
  if (guest) {
    target = guest->WorldPosition();
    Move_To(staff, target, [this] { BusinessStaff_ReciveService(); });
    // The service starts as the staff sets out, not on arrival, and the walk goes to where the
    // guest stood at that moment.
    if (auto* tree = guest->GetComponent<Guest_BehaviourTree>()) tree->ReceiveService_Auto();
  } else {
    Data_User* user = room::User();
    int spots = int(Business_Staff_Service_RandomPosition.size());
    // With the hair room closed, its seats at the end of the list are left out: 6 beds and 4
    // chairs make 10 spots, and only indexes 0 to 5 are drawn.
    if (user && int(user->UserData_Hair_Open) == 0) spots -= kHairSeats;
    if (spots <= 0) {
      // No walk was started, so no arrival would clear the flag. The timer is left as it is, and
      // the next step tries again.
      Business_Staff_Service_isMove = false;
      return;
    }
    target = Business_Staff_Service_RandomPosition[size_t(plat::Random::Range(0, spots))]->WorldPosition();
    Move_To(staff, target, [this] { BusinessStaff_ReciveService(); });
  }
  Face(staff, target);
  Data_Staff_Business* cleaning = Row(kCleaning);
  // Rolled once for each walk started, and it succeeds only if the cleaning staff is at work too.
  // The service row needs no null test, as this action runs only with that row found. Cleaning is
  // stepped after service, so its time here is that of the previous step.
  if (plat::Random::OneIn(20) && double(Row(kService)->Staff_Business_work_time) > 0 && cleaning &&
      double(cleaning->Staff_Business_work_time) > 0)
    Report(kReportTeam);
}

void BusinessManager::BusinessStaff_ReciveService() {
  Business_Staff_Service_isMove = false;
  business_Service_time = 0;
}

void BusinessManager::Service_End() {
  GameObject* staff = Business_Staff_Service;
  // If the walk is cut short, the flag has to be cleared by hand below; left set, it would block
  // all walks in the next work phase.
  Stop_Moves(staff);
  if (Business_Staff_Service_isMove) BusinessStaff_ReciveService();
  Face(staff, Service_Rest_Position);
  Move_To(staff, Service_Rest_Position, [this] { BusinessStaff_Service_Rest(); });
}

void BusinessManager::BusinessStaff_Service_Rest() {
  if (GameObject* staff = Business_Staff_Service) {
    // Drops the mirroring left by the walk. The resting look is set here, on arrival, so the staff
    // does not take it up while still on the way.
    staff->scale.x = std::fabs(staff->scale.x);
    Working(serviceLook_, staff, true);
  }
}

inline void BusinessManager::Service_Rest(float dt) {
  Business_Staff_Report_50_Time += dt;
  // The timer is not cleared between rests, so seconds left over from one count towards the next.
  if (Business_Staff_Report_50_Time <= kReport50Seconds) return;
  GetRand_Report_TrueCriminal();
  Business_Staff_Report_50_Time = 0;
}

void BusinessManager::GetRand_Report_TrueCriminal() {
  auto* reports = Json_Report::instance;
  // The list must reach past index 38, so at least 39 reports are needed before the entry can be
  // read.
  if (!reports || reports->List_Report.size() <= size_t(kReportBook)) return;
  if (int(reports->List_Report[kReportBook]->Report_Get) == 1 && GameManager::instance &&
      GameManager::instance->isNight && plat::Random::OneIn(20))
    Report(kReportTrueCriminal);
}

// ---- Cleaning ----

void BusinessManager::BusinessStaff_Cleaning(float dt) {
  // Passing true makes the countdown run before the cleaning action, unlike the other two roles.
  // No follow-up is needed when a phase is skipped.
  if (Data_Staff_Business* row = Show_If_Hired(kCleaning, Business_Staff_Cleaning))
    Run_Phases<&BusinessManager::Cleaning_Work, &BusinessManager::Cleaning_Rest, &BusinessManager::Cleaning_End, nullptr,
               true>(*row, dt);
}

void BusinessManager::Cleaning_Work(float) {
  GameObject* staff = Business_Staff_Cleaning;
  Working(cleaningLook_, staff, false);
  // The search runs only from Wait. The status then goes to Move for the walk and to Cleaning for
  // the pause after it, and the coroutine brings it back to Wait.
  if (Business_Staff_Cleaning_Status != Cleaning::Wait) return;
  Target_Trash = nullptr;
  Business_Staff_Cleaning_Status = Cleaning::Move;
  if (auto* pool = Pooling_Item::instance)
    for (GameObject* trash : pool->List_Item_Trash)
      if (trash && trash->activeInHierarchy()) {
        Target_Trash = trash;
        break;
      }
  if (Target_Trash) {
    const Vec3 to = Target_Trash->WorldPosition();
    Face(staff, to);
    Move_To(staff, to, [this] { Cleaning_Prepare(); });
  } else if (!Business_Staff_Cleaning_RandomPosition.empty()) {
    const Vec3 to = Business_Staff_Cleaning_RandomPosition[size_t(
        plat::Random::Range(0, int(Business_Staff_Cleaning_RandomPosition.size())))];
    Face(staff, to);
    Move_To(staff, to, [this] { NonCleaning_Prepare(); });
  } else {
    // With neither trash nor a spot to stroll to, the status goes back so that the next step
    // searches again.
    Business_Staff_Cleaning_Status = Cleaning::Wait;
  }
  room::Show(Business_Staff_Cleaning_Effect, true);
}

// Sets the delay before the first stroll of the rest. A walk already under way is not stopped
// here, so it can still arrive and clean its trash during the rest.
void BusinessManager::Cleaning_End() { Cleaning_Rest_Time = float(plat::Random::Range(10, 20)); }

void BusinessManager::Cleaning_Prepare() {
  Business_Staff_Cleaning_Status = Cleaning::Cleaning;
  StartCoroutine(Cleaing(), "Cleaing");
}

void BusinessManager::NonCleaning_Prepare() {
  Business_Staff_Cleaning_Status = Cleaning::Cleaning;
  StartCoroutine(NonCleaning(), "NonCleaning");
}

plat::Co BusinessManager::Cleaing() {
  co_await plat::Wait(1.0);
  if (plat::Random::OneIn(20)) Report(kReportCleaning);
  // The trash may have been cleared during the one-second wait, so it is checked again. The target
  // itself stays the same meanwhile, as a new search needs the status Wait.
  if (Target_Trash && Target_Trash->activeInHierarchy())
    if (auto* trash = Target_Trash->GetComponent<Data_Trash>()) trash->Clean_Trash();
  room::Show(Business_Staff_Cleaning_Effect, false);
  co_await plat::Wait(plat::Random::Range(3.0f, 5.5f));
  // Set only after the second pause, so a new search starts between 4 and 6.5 seconds after
  // arrival.
  Business_Staff_Cleaning_Status = Cleaning::Wait;
}

plat::Co BusinessManager::NonCleaning() {
  // There is nothing to clean, so the effect that the search switched on goes off at once and only
  // the pause remains.
  room::Show(Business_Staff_Cleaning_Effect, false);
  co_await plat::Wait(plat::Random::Range(3.0f, 5.5f));
  Business_Staff_Cleaning_Status = Cleaning::Wait;
}

void BusinessManager::Cleaning_Rest(float dt) {
  GameObject* staff = Business_Staff_Cleaning;
  room::Show(Business_Staff_Cleaning_Effect, false);
  Working(cleaningLook_, staff, true);
  Cleaning_Rest_Time -= dt;
  if (Cleaning_Rest_Time >= 0 || Business_Staff_Cleaning_Rest_RandomPosition.empty()) return;
  const Vec3 to = Business_Staff_Cleaning_Rest_RandomPosition[size_t(
      plat::Random::Range(0, int(Business_Staff_Cleaning_Rest_RandomPosition.size())))];
  Face(staff, to);
  // A work-phase move stopped here never arrives, so the search is free again.
  if (Business_Staff_Cleaning_Status == Cleaning::Move) Business_Staff_Cleaning_Status = Cleaning::Wait;
  // A rest stroll needs no arrival callback, since nothing waits for it; the next one depends on
  // the timer alone.
  Move_To(staff, to, nullptr);
  Cleaning_Rest_Time = float(plat::Random::Range(10, 20));
}

// ---- Wig ----

void BusinessManager::BusinessStaff_Wig() {
  room::Show(Business_Staff_Wig, true);
  // Without the wig table the staff is shown as idle.
  Working(wigLook_, Business_Staff_Wig, Json_Hair_Wig::instance && Json_Hair_Wig::instance->Check_Wig_Crafting());
}

// ---- Time away ----

void BusinessManager::Check_OfflineTime() {
  auto* table = Json_Staff_Business::instance;
  if (!table) return;
  // Each call takes the whole time away off the rests again, so it should run once per return.
  // Without a time manager nothing is taken off.
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  for (auto& row : table->List_Business_Staff) {
    if (int(row->Staff_Business_get) != kHired) continue;
    row->Staff_Business_time = double(row->Staff_Business_time) + away;
    // Only rests are shortened; a row in its work phase has no rest time and keeps its work
    // countdown.
    if (double(row->Staff_Business_rest_time) <= 0) continue;
    const double left = double(row->Staff_Business_rest_time) - away;
    // A rest of 300 seconds with 200 away leaves 100; with 400 away it would be -100 and becomes
    // about 0.1 instead. The small remainder lets the rest run out through the normal countdown
    // within the first moments of play.
    row->Staff_Business_rest_time = left < 0 ? kFinishSoon : left;
  }
  table->Save_Json_Staff_Business();
}
