/*
 * Moves one guest round the park as a chain of tweens, where the end of one move starts the next:
 * Walk_From draws a route, Walk_Route walks it, and Arrived either enters the pool or draws again
 * from the place reached. In the water, Waterpool_Move keeps renewing itself until FixedUpdate has
 * counted more than 120 seconds and calls Pool_Exit. The guests share pool_count in
 * WaterparkManager, and pool_counted remembers whether this one holds a place there, so that it
 * gives back only what it took.
 */
#include "guests/Test_Waterpark_Guest.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/Data_Path.h"
#include "guests/WaterparkManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace {
constexpr double kMinPause = 0.3, kMaxPause = 1.0;
constexpr double kWalkSpeed = 1.0;
constexpr float kJumpMinPause = 0.3f, kJumpMaxPause = 0.7f;
constexpr double kJumpSeconds = 0.5, kSlideSeconds = 1.3;
constexpr float kDiveTurn = -1260;  // three and a half turns
constexpr int kSlideOrder = 4, kSwimOrder = 2;

plat::Tweens& Tweens() { return plat::Runtime::Current().tweens(); }

void Sort(plat::GameObject* obj, int order) {
  if (!obj) return;
  if (GameManager::instance)
    GameManager::instance->Sprite_Sort_Group(obj, "Room_Main", order);
  else {
    obj->sortingLayer = "Room_Main";
    obj->sortingOrder = order;
  }
}

// Exponential ease-in, as the slide's drop gathers speed.
float In_Expo(float t) { return t <= 0 ? 0 : float(std::pow(2.0, 10.0 * (t - 1.0))); }
}  // namespace

bool Test_Waterpark_Guest::Pool_Full() {
  // Full means that the count has reached kPoolPlaces. Without a manager the pool never counts as
  // full.
  return WaterparkManager::instance && WaterparkManager::instance->pool_count > WaterparkManager::kPoolPlaces - 1;
}

void Test_Waterpark_Guest::Spawn_Guest() {
  // A leftover tween's completion would start a second chain of moves beside the new one.
  Tweens().KillTarget(gameObject());
  if (cur_anim && !anim.empty()) cur_anim->animController = anim[size_t(plat::Random::Range(0, int(anim.size())))];
  Walk_From(Waterpark_From::Base);
}

void Test_Waterpark_Guest::Off_Guest() {
  // A guest on its way into the water holds its pool place as a swimmer does.
  if (pool_counted && WaterparkManager::instance) WaterparkManager::instance->pool_count -= 1;
  pool_counted = false;
  SwimTime = 0;
  cur_pos = Waterpark_Position::Base;
  // Killed before the position is set, since a walk or jump still running would carry the guest
  // away from its parking place again.
  Tweens().KillTarget(gameObject());
  gameObject()->rotation = 0;
  Set_Swim(false);
  gameObject()->position = kParked;
}

void Test_Waterpark_Guest::FixedUpdate() {
  // On the way in, cur_pos becomes WaterPool only on landing, in Change_Swim, so the walk to the
  // pool and the leap use up no swim time.
  if (cur_pos != Waterpark_Position::WaterPool) return;
  SwimTime += float(plat::Runtime::Current().deltaTime());
  if (SwimTime > kSwimSeconds) {
    Pool_Exit();
    // Reset after the attempt whether or not a way out was found, so a guest left swimming tries
    // again after another 120 seconds.
    SwimTime = 0;
  }
}

std::vector<int> Test_Waterpark_Guest::Allowed(Waterpark_From from, const PathManager::Routes& routes) const {
  const auto& moves = Waterpark_Moves(from);
  // Route k and move k belong together, so entries beyond the shorter list are dropped: nine
  // routes against eight moves leave 0 to 7.
  const int known = std::min(int(routes.size()), int(moves.size()));
  const bool full = Pool_Full();
  std::vector<int> allowed;
  for (int k = 0; k < known; ++k)
    if (!(full && moves[size_t(k)].Into_Pool())) allowed.push_back(k);
  // From a chair or a decoration a guest always goes for the water while it has room.
  const bool poolSide = from == Waterpark_From::Chair_01 || from == Waterpark_From::Chair_02 ||
                        from == Waterpark_From::Deco_01 || from == Waterpark_From::Deco_02;
  constexpr int kPoolSideEntry = 7;
  // Entry 7 needs at least eight pairs; with fewer, or with a full pool, the filtered list
  // decides.
  if (poolSide && !full && known > kPoolSideEntry) return {kPoolSideEntry};
  return allowed;
}

void Test_Waterpark_Guest::Walk_From(Waterpark_From from) {
  Set_Swim(false);
  // Only Base is written here; for a place reached through Arrived, Walk_Route already set cur_pos
  // when the walk there began.
  if (from == Waterpark_From::Base) cur_pos = Waterpark_Position::Base;
  PathManager* paths = PathManager::instance;
  PathManager::Routes* routes = paths ? Waterpark_Routes(*paths, from) : nullptr;
  const std::vector<int> allowed = routes ? Allowed(from, *routes) : std::vector<int>{};
  if (allowed.empty()) {
    plat::Log::Error(std::string("Water park: no route leads on from ") + Waterpark_Name(from) +
                     "; the guest stays there");
    return;
  }
  const int entry = allowed[size_t(plat::Random::Range(0, int(allowed.size())))];
  Walk_Route(*routes, entry, Waterpark_Moves(from)[size_t(entry)], false);
}

void Test_Waterpark_Guest::Walk_Route(const PathManager::Routes& routes, int entry, const Waterpark_Move& move,
                                      bool fromPool) {
  // The place is taken as the walk starts, not on arrival. Guests still on their way therefore
  // count in Pool_Full, and two of them cannot set off for the last place.
  if (move.Into_Pool()) {
    if (WaterparkManager::instance) WaterparkManager::instance->pool_count += 1;
    pool_counted = true;
    if (move.entry == Pool_Entry::Slide || move.entry == Pool_Entry::Diving) Sort(cur_sprite, kSlideOrder);
  } else {
    // This names the destination while the guest is still walking. On the way out of the pool it
    // is also what stops the swim clock in FixedUpdate.
    cur_pos = move.to;
  }
  auto* data = routes[size_t(entry)] ? routes[size_t(entry)]->GetComponent<Data_Path>() : nullptr;
  if (!data || data->path.empty()) {
    plat::Log::Error("Water park route without points; the guest arrives at once");
    Arrived(move, fromPool);
    return;
  }
  const double pause = plat::Random::Range(float(kMinPause), float(kMaxPause));
  // The callback holds its own copy of the move, because the walk ends after this call has
  // returned.
  Tweens()
      .Path(gameObject(), data->path, kWalkSpeed)
      ->SetEase(plat::Ease::Linear)
      .SetDelay(pause)
      .OnComplete(Guard([this, move, fromPool] { Arrived(move, fromPool); }));
}

void Test_Waterpark_Guest::Arrived(const Waterpark_Move& move, bool fromPool) {
  if (move.Into_Pool()) {
    Enter_Pool(move.entry);
    return;
  }
  // A guest climbing out splashes on reaching the first place outside; the Walk_From that follows
  // then clears the swim look it wore on the way.
  if (fromPool) Splash();
  Walk_From(Waterpark_Step_Of(move.to));
}

void Test_Waterpark_Guest::Enter_Pool(Pool_Entry entry) {
  plat::GameObject* self = gameObject();
  // The jumps are aimed from this world position, while the slide changes the local position.y
  // directly. Each way in ends in Change_Swim.
  const plat::Vec3 at = self->WorldPosition();
  auto& tweens = Tweens();
  auto swim = Guard([this] { Change_Swim(); });
  switch (entry) {
    case Pool_Entry::Left:
    case Pool_Entry::Right: {
      const float d = plat::Random::Range(1.3f, 2.0f);
      const float pause = plat::Random::Range(kJumpMinPause, kJumpMaxPause);
      // With the guest at x = 2 and d = 1.5, Left lands at 0.5 and Right at 3.5.
      const float x = entry == Pool_Entry::Left ? at.x - d : at.x + d;
      tweens.Jump(self, {x, at.y, 0}, 1.0f, 1, kJumpSeconds)->SetDelay(pause).OnComplete(swim);
      break;
    }
    case Pool_Entry::Down: {
      const float dx = plat::Random::Range(-0.5f, 1.0f);
      const float dy = plat::Random::Range(1.0f, 1.5f);
      const float pause = plat::Random::Range(kJumpMinPause, kJumpMaxPause);
      tweens.Jump(self, {at.x + dx, at.y - dy, 0}, 0.6f, 1, kJumpSeconds)->SetDelay(pause).OnComplete(swim);
      break;
    }
    case Pool_Entry::Diving: {
      const float d = plat::Random::Range(1.3f, 2.0f);
      const float pause = plat::Random::Range(kJumpMinPause, kJumpMaxPause);
      const float power = plat::Random::Range(1.5f, 2.0f);
      const float seconds = plat::Random::Range(1.2f, 1.5f);
      // The turn and the jump share their delay and length, so they finish together, and only the
      // jump carries the callback. Three and a half turns end upside down, which Change_Swim puts
      // right by setting the rotation to 0.
      tweens.Value(0, kDiveTurn, seconds, [self](float r) { self->rotation = r; })
          ->SetEase(plat::Ease::Linear)
          .SetDelay(pause);
      tweens.Jump(self, {at.x + d, at.y, 0}, power, 1, seconds)
          ->SetEase(plat::Ease::Linear)
          .SetDelay(pause)
          .OnComplete(swim);
      break;
    }
    case Pool_Entry::Slide: {
      const float d = plat::Random::Range(1.3f, 1.8f);
      const float pause = plat::Random::Range(kJumpMinPause, kJumpMaxPause);
      const float fromY = self->position.y;
      // The tween stays linear because In_Expo already bends it. Halfway, t = 0.5 gives 2^-5,
      // about 0.03, so with d = 1.5 the guest has dropped less than 0.05; nearly the whole fall
      // comes in the second half.
      tweens.Value(0, 1, kSlideSeconds, [self, fromY, d](float t) { self->position.y = fromY - d * In_Expo(t); })
          ->SetEase(plat::Ease::Linear)
          .SetDelay(pause)
          .OnComplete(swim);
      break;
    }
    case Pool_Entry::None: Change_Swim(); break;
  }
}

void Test_Waterpark_Guest::Change_Swim() {
  Sort(cur_sprite, kSwimOrder);
  gameObject()->rotation = 0;
  cur_pos = Waterpark_Position::WaterPool;
  Set_Swim(true);
  Splash();
  SoundManager::Play(SoundManager::Waterpark_Pool_01);
  Waterpool_Move();
}

// Each completed move starts another, so the swim has no end of its own; Pool_Exit and Off_Guest
// stop it by killing the guest's tweens.
void Test_Waterpark_Guest::Waterpool_Move() {
  const plat::Vec3 to{plat::Random::Range(kSwimMinX, kSwimMaxX), plat::Random::Range(kSwimMinY, kSwimMaxY), 0};
  const float speed = plat::Random::Range(0.3f, 0.7f);
  const float pause = plat::Random::Range(0.7f, 1.5f);
  plat::GameObject* self = gameObject();
  // The swim limits are relative to the parent, so its world position is added to the drawn point:
  // a parent at (10, 2) turns (1, -3) into (11, -1). Without a parent nothing is added.
  const plat::Vec3 origin = self->parent() ? self->parent()->WorldPosition() : plat::Vec3{};
  Tweens()
      .Path(self, {{origin.x + to.x, origin.y + to.y, 0}}, speed)
      ->SetEase(plat::Ease::Linear)
      .SetDelay(pause)
      .OnComplete(Guard([this] { Waterpool_Move(); }));
}

void Test_Waterpark_Guest::Pool_Exit() {
  if (pool_counted && WaterparkManager::instance) WaterparkManager::instance->pool_count -= 1;
  pool_counted = false;
  // Otherwise the pending swim move would pull the guest back during its walk out and go on
  // scheduling more.
  Tweens().KillTarget(gameObject());
  PathManager* paths = PathManager::instance;
  PathManager::Routes* routes = paths ? Waterpark_Routes(*paths, Waterpark_From::Pool_Exit) : nullptr;
  const std::vector<int> allowed = routes ? Allowed(Waterpark_From::Pool_Exit, *routes) : std::vector<int>{};
  if (allowed.empty()) {
    plat::Log::Error("Water park: no way out of the pool; the guest swims on");
    cur_pos = Waterpark_Position::WaterPool;
    Waterpool_Move();
    return;
  }
  const int entry = allowed[size_t(plat::Random::Range(0, int(allowed.size())))];
  // "Swim" stays set on the walk out; the next place's step clears it.
  Walk_Route(*routes, entry, Waterpark_Moves(Waterpark_From::Pool_Exit)[size_t(entry)], true);
}

void Test_Waterpark_Guest::Set_Swim(bool on) {
  if (cur_anim) cur_anim->SetBool("Swim", on);
  if (Swim_Ring) Swim_Ring->SetActive(on);
}

void Test_Waterpark_Guest::Splash() {
  if (!SprayWater) return;
  SprayWater->SetActive(false);  // restarts its animation
  SprayWater->SetActive(true);
}
