#pragma once
// Lights and particle effects of the rooms' decoration. The renderer draws no
// lights or particles yet, so each keeps the state it decides in its own fields.
#include "platform/object.h"

// The rest room computer's flickering screen light.
class PC_Lighting : public plat::Behaviour {
 public:
  static constexpr float kFlickerSeconds = 0.1f;
  float rand_time = 0;
  int intensity = 0;  // the light's intensity, 3 to 9

  void Start() override;
  void FixedUpdate() override;
  void Rand_Intensity();
};

// The rest room's star light: it keeps a timer and changes nothing.
class RestroomStar_Lighting : public plat::Behaviour {
 public:
  float rand_time = 0;
  void Start() override;
  void FixedUpdate() override;
};

// A light that is on exactly while the watched object shows a sprite. It is
// read from the sprite when asked, so the light has no step of its own.
class CheckLightObject : public plat::Behaviour {
 public:
  plat::GameObject* target_sprite = nullptr;
  bool lightEnabled() const { return target_sprite && !target_sprite->sprite.empty(); }
};

// A particle effect that emits exactly while the watched object shows a sprite.
class CheckNightParticle : public plat::Behaviour {
 public:
  plat::GameObject* target_sprite = nullptr;
  bool moduleEnabled = false;
  bool emitting = false;  // the effect's emission
  void FixedUpdate() override;
};

// An effect's timer that does nothing.
class PEDestoryTimed : public plat::Behaviour {};
