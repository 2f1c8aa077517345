/*
 * Runs a visit in two phases: a wait for the first tap, then a timed spell in which every tap
 * throws a pickup. isActive marks the second phase and ActiveTime holds its remaining seconds.
 * Walking and timing run separately: Emperor_ActiveMove chains one route after another through the
 * walk's completion, while FixedUpdate counts down and finally calls Exit_Special_Guest. Drop_Item
 * takes a pickup from the shared pool, or credits the value directly when it gets none.
 */
#include "guests/Guest_Special_EmperorNyang.h"

#include <cmath>

#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "guests/SpecialGuestManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "shop/Data_Apple_ByEmperor.h"
#include "shop/Data_Honor_ByEmperor.h"

namespace {
constexpr float kPickupScale = 0.8f;
constexpr float kLandingSpread = 0.3f, kLandingDrop = 0.75f, kRestStep = 0.1f;
constexpr float kLandingJump = 0.6f, kRestJump = 0.2f;
constexpr double kLandingSeconds = 0.6, kRestSeconds = 0.3;

// Pickups of the kind lying in the room (or flying to the HUD).
int Out(const std::vector<plat::GameObject*>& pool) {
  int out = 0;
  for (const plat::GameObject* obj : pool) out += obj->activeSelf();
  return out;
}
}  // namespace

void Guest_Special_EmperorNyang::Invite_Special_Guest() {
  // Both phase fields are cleared first, so FixedUpdate stays idle however long the visitor waits
  // for its tap.
  ActiveTime = 0;
  isActive = false;
  if (TextCanvas) TextCanvas->SetActive(false);
  Count(+1);
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Face_Room(false);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Path_EmperorNyang : nullptr, 0, [this] { Ready_Special_Guest(); });
}

void Guest_Special_EmperorNyang::Ready_Special_Guest() {
  Enter_Sound();
  Sort("Room_Waiting", 2);
  Face_Room(true);
  Set_Collider(true);
  Show_Point(true);
}

void Guest_Special_EmperorNyang::On_Tap() {
  // isActive is tested first so that taps during the roaming spell drop items and never restart
  // the clock. Before that, a story already heard starts the spell at once, and an unheard one
  // starts it through After_Story.
  if (isActive)
    Drop_Item();
  else if (Json_Special_Story::instance && Story_Heard(Json_Special_Story::instance->List_Special_Emperornyang_Story))
    Emperor_Active();
  else if (Json_Special_Story::instance)
    Tell_Story(Json_Special_Story::instance->List_Special_Emperornyang_Story);
}

void Guest_Special_EmperorNyang::After_Story(int) { Emperor_Active(); }

void Guest_Special_EmperorNyang::Emperor_Active() {
  // The time is set together with the flag, because FixedUpdate needs both before it counts.
  ActiveTime = kActiveSeconds;
  isActive = true;
  Show_Point(false);
  Emperor_ActiveMove();
}

void Guest_Special_EmperorNyang::Emperor_ActiveMove() {
  PathManager* paths = Paths();
  // This check ends the chain: once the exit has cleared isActive, a route that still completes
  // starts no further one.
  if (!isActive || !paths || paths->List_Special_Path_EmperorNyang_Loop.empty()) return;  // it roams no further
  const auto& loops = paths->List_Special_Path_EmperorNyang_Loop;
  // The upper bound is exclusive, so every index drawn is valid. The same loop may come up twice
  // running.
  Walk(&loops, plat::Random::Range(0, int(loops.size())), [this] { Emperor_ActiveMove(); });
}

void Guest_Special_EmperorNyang::FixedUpdate() {
  if (!isActive || ActiveTime <= 0) return;
  ActiveTime -= float(plat::Runtime::Current().deltaTime());
  // The label shows the nearest whole second: 4.6 left reads 5, 1.4 reads 1, and below half a
  // second it reads 0. The text is assigned only when it differs, not on every step.
  if (ActiveTime <= kCountdownFrom && ActiveTime > 0) {
    if (TextCanvas && !TextCanvas->activeSelf()) TextCanvas->SetActive(true);
    if (Countdown && Countdown->label) {
      std::string shown = std::to_string(int(std::lround(ActiveTime)));
      if (Countdown->label->text != shown) Countdown->label->text = shown;
    }
  }
  // The exit zeroes the timer and the flag, so the check at the top stops this from firing again.
  if (ActiveTime <= 0) Exit_Special_Guest();
}

void Guest_Special_EmperorNyang::Drop_Item() {
  auto* pool = Pooling_Item::instance;
  auto* resources = ResourcesManager::instance;
  // The draw runs from 0 to 99. With kHonorChance at 10, the results 0 to 89 give apples and 90 to
  // 99 give honor.
  if (plat::Random::Range(0, 100) < 100 - kHonorChance) {
    // The fraction is cut before doubling: a Value_Honor of 7.9 gives 7 and then 14 apples, not
    // 15.
    const int value = resources ? int(std::trunc(double(resources->Value_Honor))) * 2 : 0;
    // A room already strewn with the emperor's apples gets no more: a player
    // who never picks them up still has every apple, and the pool stays its size.
    const bool room_full = pool && Out(pool->List_Item_AppleByEmperor) >= kMaxApplesOut;
    plat::GameObject* pickup = pool && !room_full ? pool->GetPooled_Item_AppleByEmperor() : nullptr;
    auto* apple = pickup ? pickup->GetComponent<Data_Apple_ByEmperor>() : nullptr;
    // A null here covers a missing pool, a full room, no free pickup and a pickup without the
    // component. All of them end in the direct credit, so a tap's reward does not depend on the
    // pool.
    if (!apple) {
      // No pickup left to throw: the apples go straight to the player.
      plat::Log::Info("No emperor apple pickup free; " + std::to_string(value) + " apples credited at once");
      if (resources) resources->Update_Apple("+", value, 1);
      return;
    }
    // The value is stored before the throw, because Throw activates the pickup.
    apple->value = value;
    apple->image_num = 0;
    apple->SetSprite();
    Throw(pickup);
  } else {
    const double value = plat::Random::Range(1.0f, 3.0f);
    const bool room_full = pool && Out(pool->List_Item_HonorByEmperor) >= kMaxHonorOut;
    plat::GameObject* pickup = pool && !room_full ? pool->GetPooled_Item_HonorByEmperor() : nullptr;
    auto* honor = pickup ? pickup->GetComponent<Data_Honor_ByEmperor>() : nullptr;
    if (!honor) {
      plat::Log::Info("No emperor honor pickup free; the honor is credited at once");
      if (resources) resources->Update_Honor("+", value, 1);
      return;
    }
    honor->value = value;
    Throw(pickup);
  }
}

// Places the pickup at the emperor and plays two hops in sequence, 0.6 and then 0.3 seconds. The
// second carries on in the direction of the first: from x 2.0 a landing at 2.2 comes to rest at
// 2.3, and one at 1.9 rests at 1.8. In height it lands 0.75 below the start and rests 0.85 below.
// Place, scale and sorting are set before SetActive, so a reused pickup never shows where it last
// lay.
void Guest_Special_EmperorNyang::Throw(plat::GameObject* pickup) {
  const plat::Vec3 from = gameObject()->WorldPosition();
  pickup->position = from;
  pickup->scale = {kPickupScale, kPickupScale, kPickupScale};
  pickup->sortingLayer = "Room_Main";
  pickup->sortingOrder = 2;
  pickup->SetActive(true);
  const float landingX = plat::Random::Range(from.x - kLandingSpread, from.x + kLandingSpread);
  const plat::Vec3 landing{landingX, from.y - kLandingDrop, from.z};
  const plat::Vec3 rest{landingX >= from.x ? landingX + kRestStep : landingX - kRestStep, landing.y - kRestStep,
                        from.z};
  auto& tweens = plat::Runtime::Current().tweens();
  auto land = tweens.Jump(pickup, landing, kLandingJump, 1, kLandingSeconds);
  land->SetEase(plat::Ease::Linear);
  auto settle = tweens.Jump(pickup, rest, kRestJump, 1, kRestSeconds);
  settle->SetEase(plat::Ease::Linear);
  tweens.NewSequence()->Append(land).Append(settle);
}

void Guest_Special_EmperorNyang::Exit_Special_Guest() {
  // The phase ends before the walk out begins, so neither the timer nor the roaming chain can
  // interfere with it.
  ActiveTime = 0;
  isActive = false;
  if (TextCanvas) TextCanvas->SetActive(false);
  Count(-1);
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Humanbird : nullptr, 1, 2);
  if (SpecialGuestManager::instance) SpecialGuestManager::instance->GetDictionary_SpecialGuest(kDictionaryNumber);
}
