#pragma once
// The tutorial's dialogue. So far only its skip-all, which hands a new player
// what the first-run tutorial would have built and ends it; the pages, the
// per-group skip and the spotlight come with the tutorial.
#include "platform/object.h"

class UI_Tutorial : public plat::Behaviour {
 public:
  static constexpr int kSoundTouch = 0;
  static constexpr int kFirstReport = 0;

  void Tutorial_AllSkip();
};
