/*
 * Animates the water park's decorations from code. A tap starts a palm tree's shake as a
 * coroutine, the wave and the stars run as endless chains of tweens in which each completion
 * starts the next move, and the lights and the stars' spin advance in FixedUpdate. Wave and star
 * chains start in OnEnable and are killed in OnDisable.
 */
#include "guests/Waterpark_Decor.h"

#include <cmath>

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {
void Sound(int id) { SoundManager::Play(id); }
plat::Tweens& Tweens() { return plat::Runtime::Current().tweens(); }
}  // namespace

// ---- palm tree ----

void Object_Waterpark_Tree::Awake() {
  gameObject()->onRelease = Guard([this] { OnRelease(); });
}

void Object_Waterpark_Tree::OnRelease() {
  // One shake at a time: isAction stays set until AnimEnd, and taps under an open popup are
  // ignored.
  if (isAction || plat::Runtime::Current().popups().IsAnyVisible()) return;
  isAction = true;
  Sound(SoundManager::Waterpark_Palmtree_01);
  // Draws of 0 to 4 pick the big shake.
  const bool special = plat::Random::Range(0, 100) < kSpecialChance;
  gameObject()->SetTrigger(special ? "Special" : "Action");
  StartCoroutine(Shake(special), "Shake");
}

// The shake the animation would play: a sway about the trunk's foot, the drop halfway.
plat::Co Object_Waterpark_Tree::Shake(bool special) {
  const double seconds = special ? kSpecialSeconds : kShakeSeconds;
  const float degrees = special ? kSpecialDegrees : kShakeDegrees;
  constexpr double kSwayPeriod = 0.3;
  plat::GameObject* tree = gameObject();
  bool dropped = false;
  for (double t = 0; t < seconds; t += plat::Runtime::Current().deltaTime()) {
    // The swing shrinks evenly to nothing. In the ordinary 0.9 second shake the limit is 6 degrees
    // at first and 3 at 0.45 seconds, when the drop sounds.
    const double fade = 1.0 - t / seconds;
    tree->rotation = float(degrees * fade * std::sin(2 * M_PI * t / kSwayPeriod));
    if (!dropped && t >= seconds / 2) {
      dropped = true;
      SFX_Palmtree_Drop();
    }
    co_await plat::NextFrame();
  }
  // The last frame rarely lands on exactly zero, so the tree is set upright here.
  tree->rotation = 0;
  AnimEnd();
}

void Object_Waterpark_Tree::SFX_Palmtree_Drop() { Sound(SoundManager::Waterpark_Palmtree_02); }

void Object_Waterpark_Tree::AnimEnd() { isAction = false; }

void Object_Waterpark_Tree::OnDisable() {
  // A shake cut short by the room closing must not leave the tree untappable.
  gameObject()->rotation = 0;
  isAction = false;
}

// ---- wave ----

void Object_Waterpark_Wave::OnEnable() { Move_Wave(); }

// Moves only the height and keeps x and z; next is the member called when the tween completes.
void Object_Waterpark_Wave::Move_Y(float y, double seconds, plat::Ease curve, void (Object_Waterpark_Wave::*next)()) {
  plat::Vec3 to = gameObject()->position;
  to.y = y;
  Tweens().MoveLocal(gameObject(), to, seconds)->SetEase(curve).OnComplete(Guard([this, next] { (this->*next)(); }));
}

// One round takes 16 seconds: from 4.3 to 0.4 in 4, to 1 in 4, to -2.3 in 2 and to -4.3 in 6. Then
// the wave jumps back to kStart and begins again.
void Object_Waterpark_Wave::Move_Wave() {
  gameObject()->position = kStart;
  Move_Y(0.4f, 4, plat::Ease::Linear, &Object_Waterpark_Wave::Move_Up);
}

void Object_Waterpark_Wave::Move_Up() { Move_Y(1, 4, plat::Ease::Linear, &Object_Waterpark_Wave::Move_Down); }

void Object_Waterpark_Wave::Move_Down() { Move_Y(-2.3f, 2, ease, &Object_Waterpark_Wave::Move_SlowDown); }

void Object_Waterpark_Wave::Move_SlowDown() { Move_Y(-4.3f, 6, plat::Ease::Linear, &Object_Waterpark_Wave::Move_Wave); }

void Object_Waterpark_Wave::OnDisable() { Tweens().KillTarget(gameObject()); }

// ---- tree light ----

void WateparkTree_Lighting::Start() { rand_time = 0; }

void WateparkTree_Lighting::FixedUpdate() {
  rand_time += float(plat::Runtime::Current().deltaTime());
  if (rand_time <= kFlickerSeconds) return;
  outerRadius = plat::Random::Range(kMinRadius, kMaxRadius);
  gameObject()->size = outerRadius;
  // Time beyond the limit is dropped, not carried over, so the light changes at most once a step.
  rand_time = 0;
}

// ---- star ----

void WaterparkStar_Lighting::OnEnable() { Wander(); }

void WaterparkStar_Lighting::Wander() {
  const plat::Vec3 to{plat::Random::Range(kMinX, kMaxX), plat::Random::Range(kMinY, kMaxY), 0};
  const float speed = plat::Random::Range(1.0f, 2.0f);
  const float pause = plat::Random::Range(0.3f, 0.6f);
  const plat::Vec3 from = gameObject()->position;
  // Dividing distance by speed keeps the pace even over short and long ways: 5 units at speed 2
  // take 2.5 seconds, after the pause.
  const double seconds = std::hypot(to.x - from.x, to.y - from.y) / speed;
  Tweens().MoveLocal(gameObject(), to, seconds)->SetEase(plat::Ease::Linear).SetDelay(pause).OnComplete(Guard([this] {
    Wander();
  }));
}

void WaterparkStar_Lighting::FixedUpdate() {
  gameObject()->rotation += kTurnPerSecond * float(plat::Runtime::Current().deltaTime());
}

void WaterparkStar_Lighting::OnDisable() { Tweens().KillTarget(gameObject()); }
