/*
 * Runs a visitor that alternates between searching for a table and bumping it. FixedUpdate starts
 * a search every ten seconds while isActive is set and isAction is not; a suitable guest raises
 * isAction, and the loop of Action_Special_Guest and Check_AttackCount then runs until the guest
 * is driven off or service begins. Taps and Polibear_Attack share one counter that ends the visit,
 * through the story if it is still unheard. Driven_Out must come before the story or the exit,
 * since it stops the searching and the bumping.
 */
#include "guests/Guest_Special_Hotdog.h"

#include "core/GameManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/SpecialGuestManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"

namespace {
bool Story_Heard_Yet() {
  return Json_Special_Story::instance &&
         SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Hotdog_Story);
}
}  // namespace

void Guest_Special_Hotdog::Invite_Special_Guest() {
  searchTime = 0;
  // Rearms the exit, which acts only once per visit.
  leaving_ = false;
  tap.Reset();
  attack_count = 0;
  target_table = nullptr;
  isAction = false;
  isActive = true;
  Count(+1);
  Set_Collider(true);  // it can be hit while it walks in
  Sort("Room_Waiting", 0);
  Face_Room(false);
  Enter_Sound();
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Table_Enter_Path : nullptr, 0, [this] { Move_Special_Guest(); });
}

void Guest_Special_Hotdog::FixedUpdate() {
  // isAction also covers the walk towards a chosen guest, so no timed search can redirect it
  // halfway.
  if (!isActive || isAction) return;
  searchTime += float(plat::Runtime::Current().deltaTime());
  if (searchTime < kSearchSeconds) return;
  Move_Special_Guest();
  // Time beyond the ten seconds is dropped rather than carried over, so searches are never closer
  // together than the full interval.
  searchTime = 0;
}

// Spot 0 is where it stands and spot 1 is where a bump reaches. A table lacking a spot falls back
// to its own position; n must not be negative.
plat::Vec3 Guest_Special_Hotdog::Spot(const Data_MassageTable& table, int n) {
  if (n < int(table.Hotdog_Postion.size()) && table.Hotdog_Postion[size_t(n)])
    return table.Hotdog_Postion[size_t(n)]->WorldPosition();
  return table.gameObject()->WorldPosition();
}

void Guest_Special_Hotdog::Move_Special_Guest() {
  if (!isActive) return;
  Sort("Room_Main", 3);
  auto* room = MassageManager::instance;
  if (!room || room->List_Massage.empty()) return;
  for (int n = 0; n < int(room->List_Massage.size()); ++n) {
    Data_MassageTable* table = room->Table(n);
    // The first match in list order wins. It must be an occupied table whose guest has type 0 and
    // is prepared but not yet being served.
    if (table && table->Guest && !table->isEmpty && table->Cur_Guest_Type() == 0 &&
        table->Cur_Guest_State() == Guest_State::Massage_Prepared) {
      // Raised before the walk, not at the first bump, so that FixedUpdate leaves this target
      // alone.
      isAction = true;
      target_num_ = n;
      Move_To_Table(table, true);
      return;
    }
  }
  // With nobody to bother it strolls to a random table, possibly the one it is already at.
  // isAction stays false, so the next search comes as usual.
  target_num_ = plat::Random::Range(0, int(room->List_Massage.size()));
  Move_To_Table(room->Table(target_num_), false);
}

void Guest_Special_Hotdog::Move_To_Table(Data_MassageTable* table, bool bump) {
  target_table = table;
  if (!table) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // A new search replaces whatever walk was under way, the walk in included.
  tweens.KillTarget(gameObject());
  auto move = tweens.Path(gameObject(), {Spot(*table, 0)}, kWalkSpeed);
  move->SetEase(plat::Ease::Linear);
  // Only a walk towards a guest gets a follow-up. After a plain stroll it stands still until the
  // next search.
  if (bump) move->OnComplete(Guard([this] { Action_Special_Guest(); }));
}

// One bump: half a second out and half a second back, then the check. The count rises at the start
// of the bump, so the check already sees the current one.
void Guest_Special_Hotdog::Action_Special_Guest() {
  if (!isActive || !target_table) return;
  Sound(kSoundBump);
  ++attack_count;
  auto& tweens = plat::Runtime::Current().tweens();
  auto out = tweens.Move(gameObject(), Spot(*target_table, 1), kBumpSeconds);
  out->SetEase(plat::Ease::OutElastic);
  auto back = tweens.Move(gameObject(), Spot(*target_table, 0), kBumpSeconds);
  back->SetEase(plat::Ease::Linear);
  Attack = tweens.NewSequence();
  Attack->Append(out).Append(back).OnComplete(Guard([this] { Check_AttackCount(); }));
}

void Guest_Special_Hotdog::Check_AttackCount() {
  if (!target_table) return;
  // Service has begun, so this guest can no longer be driven off. The count restarts at 0 for the
  // next target.
  if (target_table->isWorking) {
    isAction = false;
    attack_count = 0;
    Move_Special_Guest();
    return;
  }
  // Counts 1 and 2 lead to another bump; at 3 the guest's massage is cancelled. That makes about
  // three seconds of bumping.
  if (attack_count < kBumpsToCancel) {
    Action_Special_Guest();
    return;
  }
  // Cleared before the new search, which sets it again if it finds another guest. Clearing it
  // afterwards would wipe out that new choice.
  isAction = false;
  attack_count = 0;
  plat::Log::Info("Hot dog drove the guest off massage table " + std::to_string(target_num_));
  target_table->Cancle_Massage();
  Move_Special_Guest();
}

void Guest_Special_Hotdog::Stop_Attack() {
  if (Attack) Attack->Kill();
  Attack = nullptr;
}

// Clearing isActive makes further searches, bumps and blows return early, while killing the
// sequence ends a bump in mid-motion.
void Guest_Special_Hotdog::Driven_Out() {
  isActive = false;
  Stop_Attack();
  Set_Collider(false);
}

void Guest_Special_Hotdog::Count_Tap() {
  if (!tap.Hit(1, &kEffectBox)) return;
  Driven_Out();
  if (Story_Heard_Yet() || !Json_Special_Story::instance) {
    Exit_Special_Guest();
    return;
  }
  // Any walk still under way is stopped so that it stands still while the story is told;
  // After_Story then sends it off.
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  Tell_Story(Json_Special_Story::instance->List_Special_Hotdog_Story);
}

void Guest_Special_Hotdog::Polibear_Attack() {
  // Unlike the giraffe, it can be struck at any time while active, also on its way in.
  if (!isActive || !tap.Hit(Special_TapBar::kBlow, nullptr)) return;
  Driven_Out();
  ReportManager::Get_Report_By_Chance(kReportRunawayByPolibear);
  const bool storyShown = GameManager::instance && GameManager::instance->isStory;
  if (Story_Heard_Yet() || storyShown || !Json_Special_Story::instance) {
    Exit_Special_Guest();
    return;
  }
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  Tell_Story(Json_Special_Story::instance->List_Special_Hotdog_Story);
}

void Guest_Special_Hotdog::After_Story(int) { Exit_Special_Guest(); }

void Guest_Special_Hotdog::Exit_Special_Guest() {
  // Both the direct way out and After_Story end here, and leaving_ keeps the visitor count from
  // dropping twice.
  if (leaving_) return;
  leaving_ = true;
  isActive = false;
  isAction = false;
  Stop_Attack();
  Count(-1);
  tap.Hide();
  plat::Log::Info("Hot dog driven out; it leaves the shop");
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Humanbird : nullptr, 1, 2);
  if (SpecialGuestManager::instance) SpecialGuestManager::instance->GetDictionary_SpecialGuest(kDictionaryNumber);
  ReportManager::Get_Report_By_Chance(kReportRunaway);
}

// Switching the object off may interrupt any phase, so the sequence, both flags and the table
// pointer are cleared here as well.
void Guest_Special_Hotdog::OnDisable() {
  SpecialGuest::OnDisable();
  Stop_Attack();
  isActive = false;
  isAction = false;
  target_table = nullptr;
}
