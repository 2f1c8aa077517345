#pragma once
// The water park's decorations: palm trees that shake when tapped, a wave
// that rises and falls, flickering tree lights and wandering, spinning stars.
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/tween.h"

class Object_Waterpark_Tree : public plat::Behaviour {
 public:
  static constexpr int kSpecialChance = 5;  // in 100 taps the big shake
  static constexpr double kShakeSeconds = 0.9, kSpecialSeconds = 1.6;
  static constexpr float kShakeDegrees = 6, kSpecialDegrees = 14;

  bool isAction = false;  // its shake is playing

  void Awake() override;
  void OnRelease();
  // Called by the shake as the coconuts land, and at its end.
  void SFX_Palmtree_Drop();
  void AnimEnd();
  void OnDisable() override;

 private:
  plat::Co Shake(bool special);
};

class Object_Waterpark_Wave : public plat::Behaviour {
 public:
  static constexpr plat::Vec3 kStart{0, 4.3f, 0};
  plat::Ease ease = plat::Ease::OutBounce;  // of the fast fall

  void OnEnable() override;
  void Move_Wave();
  void Move_Up();
  void Move_Down();
  void Move_SlowDown();
  void OnDisable() override;

 private:
  void Move_Y(float y, double seconds, plat::Ease curve, void (Object_Waterpark_Wave::*next)());
};

// The light is drawn by a glow sprite: its scale stands for the light's outer radius.
class WateparkTree_Lighting : public plat::Behaviour {
 public:
  static constexpr float kFlickerSeconds = 0.1f;
  static constexpr float kMinRadius = 1.3f, kMaxRadius = 1.7f;
  float rand_time = 0;
  float outerRadius = 1.5f;

  void Start() override;
  void FixedUpdate() override;
};

class WaterparkStar_Lighting : public plat::Behaviour {
 public:
  static constexpr float kMinX = -24, kMaxX = -19, kMinY = -5, kMaxY = 4;
  static constexpr float kTurnPerSecond = 30;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Wander();
};
