#pragma once
// A one-shot effect (a swat, a splash): every time it is shown it plays once
// and then hides itself.
#include "platform/coroutine.h"
#include "platform/object.h"

class Timed_Effect : public plat::Behaviour {
 public:
  double seconds = 0.35;

  void OnEnable() override;
  void ActiveFalse();

 private:
  plat::Co Play();
};
