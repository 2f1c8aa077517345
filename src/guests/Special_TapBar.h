#pragma once
// What the two guests the player drives out of the massage room share (the
// giraffe and the hot dog): the wake-up bar, where every hit fills a twentieth,
// a polar-bear blow four twentieths, and a full bar drives the guest out (a hit
// shows a short swat effect over the guest); the report their running away
// may bring; and the room's tables they look through.
#include "platform/object.h"

struct Special_TapBar {
  static constexpr int kHitsToDriveOut = 20;
  static constexpr int kBlow = 4;  // a polar-bear blow counts as this many hits
  static constexpr int kSoundSwatter = 14;

  // Where over the guest a hit's effect lands (local units, both ends drawn).
  struct EffectBox {
    float minX, maxX, minY, maxY;
  };

  plat::GameObject* Tap_Canvas = nullptr;
  int Tap_Count = 0;
  plat::GameObject* Tap_Bar = nullptr;  // its image's fill shows Tap_Count / 20
  plat::GameObject* Tap_Effect = nullptr;

  void Reset();
  // Counts `by` hits, shows the bar (and the effect, when a box is given);
  // true once the guest is driven out, with the bar hidden again.
  bool Hit(int by, const EffectBox* effect);
  void Hide();
  float Fill() const;
};
