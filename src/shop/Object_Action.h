#pragma once
// Decor that plays its animation when tapped, with or without a sound.
#include "platform/object.h"

class Object_Action : public plat::Behaviour {
 public:
  void Awake() override;
};

class Object_ActionWithSound : public plat::Behaviour {
 public:
  int sfx_id = 0;
  bool isAnim = false;  // the tap animation runs; further taps wait for its end

  void Awake() override;
  void Start() override;
  // The tap animation's end.
  void Anim_Complete();

 private:
  void Press();
  void Release();
};
