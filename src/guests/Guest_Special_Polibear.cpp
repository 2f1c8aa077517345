/*
 * Runs the polar bear's visit as a loop of moves, each of which starts the next when it ends.
 * Move_Polibear is the hub: it picks a table to strike or a spot to patrol to, and the attack and
 * check steps come back to it. Active_Polibear only switches the bear to guarding, and the running
 * loop picks that up at its next turn. Exit_Special_Guest and OnDisable break the loop through
 * Stop_Moves, which makes follow-ups of earlier moves void.
 */
#include "guests/Guest_Special_Polibear.h"

#include <optional>

#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_SpecialGuest_Offer.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shop/Data_MassageTable.h"

namespace {
// A hot dog that has not chosen a table yet (it is still walking in) has
// nowhere to be struck: until it has one the bear treats it as absent.
Data_MassageTable* Hotdog_Table() {
  auto* hotdog = Guest_Special_Hotdog::instance;
  // A pooled guest's object outlives its visit, so a set instance does not mean that the guest is
  // in the shop; activeSelf tells that.
  if (!hotdog || !hotdog->gameObject()->activeSelf() || !hotdog->isActive) return nullptr;
  return hotdog->target_table;
}

// A giraffe already woken (its story may still be on screen) is out of play.
Data_MassageTable* Giraffe_Table() {
  auto* giraffe = Guest_Special_Giraffe::instance;
  if (!giraffe || !giraffe->gameObject()->activeSelf() || !giraffe->isAction ||
      giraffe->tap.Tap_Count >= Guest_Special_Polibear::kWakeHits)
    return nullptr;
  return giraffe->Target_Table;
}

std::optional<plat::Vec3> Spot(const std::vector<plat::GameObject*>& spots, size_t n) {
  if (n >= spots.size() || !spots[n]) return std::nullopt;
  return spots[n]->WorldPosition();
}

plat::Tweens& Tweens() { return plat::Runtime::Current().tweens(); }
}  // namespace

// The object is reused from visit to visit, so what the last visit left is reset before the walk
// starts. The +1 here is given back by the -1 in Exit_Special_Guest. Handlers stay off until
// Ready_Special_Guest, so the bear cannot be tapped while it walks in.
void Guest_Special_Polibear::Invite_Special_Guest() {
  leaving_ = false;
  isActive = false;
  target_table = nullptr;
  Count(+1);
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Face_Room(false);
  if (body) body->SetBool("Attack", false);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Path_Polibear : nullptr, 0, [this] { Ready_Special_Guest(); });
}

void Guest_Special_Polibear::Ready_Special_Guest() {
  Enter_Sound();
  Sort("Room_Waiting", 1);
  Face_Room(true);
  Set_Collider(true);
  Show_Point(true);
  Move_Polibear();
}

// The hot dog stands first in the list and so goes before the giraffe. A prey whose table has no
// bear spot 0 is passed over: with such a hot dog and a giraffe at a complete table, the bear goes
// to the giraffe. Before the guard is bought it only patrols.
void Guest_Special_Polibear::Move_Polibear() {
  if (leaving_) return;
  Sort("Room_Main", 4);
  if (isActive) {
    struct Prey {
      Data_MassageTable* table;
      void (Guest_Special_Polibear::*attack)();
    };
    for (Prey prey : {Prey{Hotdog_Table(), &Guest_Special_Polibear::Attack_Hotdog},
                      Prey{Giraffe_Table(), &Guest_Special_Polibear::Attack_Giraffe}}) {
      auto stand = prey.table ? Spot(prey.table->Polibear_Postion, 0) : std::nullopt;
      if (!stand) continue;
      // Set before the walk, because the attack reads target_table on arrival to find the point to
      // strike.
      target_table = prey.table;
      Go(*stand, kChaseSpeed, 0, [this, attack = prey.attack] { (this->*attack)(); });
      return;
    }
  }
  target_table = nullptr;
  Patrol();
}

// The wait of 1 to 1.5 seconds comes before the walk, as the delay of the move. A guarding bear
// draws from the manager's spots, a waiting one from Waiting_Pos. With no spots the distance is
// zero, so the move is just the delay.
void Guest_Special_Polibear::Patrol() {
  const auto* manager = SpecialGuestManager::instance;
  const std::vector<plat::Vec3>& spots = isActive && manager ? manager->Polibear_RandomPosition : Waiting_Pos;
  const double wait = plat::Random::Range(kPatrolWaitMin, kPatrolWaitMax);
  // With nowhere to go it stays where it is and looks again after the wait.
  const plat::Vec3 to =
      spots.empty() ? gameObject()->WorldPosition() : spots[size_t(plat::Random::Range(0, int(spots.size())))];
  Go(to, kPatrolSpeed, wait, [this] { Move_Polibear(); });
}

// Starts no move of its own, as a second one would run beside the patrol already under way. That
// patrol leg is finished first, and the Move_Polibear after it looks for prey.
void Guest_Special_Polibear::Active_Polibear() {
  if (!gameObject()->activeSelf() || leaving_) return;
  Show_Point(false);
  isActive = true;
  if (body) body->SetBool("Attack", true);
}

void Guest_Special_Polibear::Attack_Hotdog() {
  Strike(target_table ? Spot(target_table->Hotdog_Postion, 0) : std::nullopt,
         &Guest_Special_Polibear::Check_AttackCount);
}

void Guest_Special_Polibear::Check_AttackCount() {
  // The player may have driven the hot dog out while the blow was on its way.
  if (auto* hotdog = Guest_Special_Hotdog::instance; hotdog && Hotdog_Table()) hotdog->Polibear_Attack();
  // Hit or not, the loop must go on from here, or the bear would stand still for the rest of its
  // guard.
  Move_Polibear();
}

void Guest_Special_Polibear::Attack_Giraffe() {
  Strike(target_table ? Spot(target_table->Polibear_Postion, 1) : std::nullopt,
         &Guest_Special_Polibear::Check_AttackCount_Giraffe);
}

void Guest_Special_Polibear::Check_AttackCount_Giraffe() {
  // Asked again because a second has passed since the blow began: a giraffe that has woken, left
  // or is at another table by now is not hit.
  if (auto* giraffe = Guest_Special_Giraffe::instance; giraffe && target_table && Giraffe_Table() == target_table)
    giraffe->Polibear_Attack();
  Move_Polibear();
}

// The blow is two tweens in a row, 0.5 seconds out and 0.5 back, so `landed` runs one second after
// the start, with the bear home again and not at the moment of contact. Without a spot 0 to return
// to, home is where the bear stands now.
void Guest_Special_Polibear::Strike(std::optional<plat::Vec3> at, void (Guest_Special_Polibear::*landed)()) {
  if (!at) {
    Move_Polibear();
    return;
  }
  auto back = target_table ? Spot(target_table->Polibear_Postion, 0) : std::nullopt;
  const plat::Vec3 home = back ? *back : gameObject()->WorldPosition();
  auto& tweens = Tweens();
  auto there = tweens.Move(gameObject(), *at, kBlowSeconds);
  there->SetEase(plat::Ease::OutElastic);
  auto again = tweens.Move(gameObject(), home, kBlowSeconds);
  again->SetEase(plat::Ease::Linear);
  // The number at the start is kept for comparison: a blow begun at 3 does nothing on completion
  // if Stop_Moves has raised moves_ to 4 meanwhile.
  const unsigned move = moves_;
  Attack = tweens.NewSequence();
  Attack->Append(there).Append(again).OnComplete(Guard([this, move, landed] {
    if (move == moves_) (this->*landed)();
  }));
}

void Guest_Special_Polibear::Go(plat::Vec3 to, double speed, double after, std::function<void()> next) {
  // Time follows from distance, so the pace is the same for near and far points: 2 units take 2
  // seconds at chase speed 1.0 and 2.5 at patrol speed 0.8. The delay comes on top.
  const double seconds = (to - gameObject()->WorldPosition()).Length() / speed;
  const unsigned move = moves_;
  auto walk = Tweens().Move(gameObject(), to, seconds);
  walk->SetEase(plat::Ease::Linear).SetDelay(after).OnComplete(Guard([this, move, next = std::move(next)] {
    if (move == moves_) next();
  }));
}

// An unheard story comes first and leads to the offer through After_Story; once heard, a tap opens
// the offer directly.
void Guest_Special_Polibear::On_Tap() {
  auto* stories = Json_Special_Story::instance;
  if (stories && !Story_Heard(stories->List_Special_Polibear_Story))
    Tell_Story(stories->List_Special_Polibear_Story);
  else
    Popup_Special_Polibeaer();
}

void Guest_Special_Polibear::After_Story(int id) {
  // The story can end after the bear has begun to leave or has gone, and then no offer may appear.
  if (id == kLoopStory && gameObject()->activeSelf() && !leaving_) Popup_Special_Polibeaer();
}

void Guest_Special_Polibear::Popup_Special_Polibeaer() { Show_Offer(*this); }

void Guest_Special_Polibear::Stop_Moves() {
  // Raised before the kills, so that a follow-up set off by them already finds its number out of
  // date.
  ++moves_;
  if (Attack) Attack->Kill();
  Attack.reset();
  Tweens().KillTarget(gameObject());
}

// The leaving_ check lets the count drop once per visit, however often this is called. Stop_Moves
// has to come before Walk_Out, since it kills every tween on the bear and would take the exit walk
// with it.
void Guest_Special_Polibear::Exit_Special_Guest() {
  if (leaving_ || !gameObject()->activeSelf()) return;
  leaving_ = true;
  isActive = false;
  target_table = nullptr;
  Count(-1);
  Stop_Moves();
  if (body) body->SetBool("Attack", false);
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Humanbird : nullptr, 1, 2);
  plat::Log::Info("Polar bear leaves");
}

void Guest_Special_Polibear::OnDisable() {
  // The base class kills the tweens on the object but does not know the Attack sequence, so that
  // is ended here.
  Stop_Moves();
  SpecialGuest::OnDisable();
}
