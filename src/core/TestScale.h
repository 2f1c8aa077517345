#pragma once
// A pulsing scale for trying out the boost button's beat: A restarts it, space stops it.
#include "platform/object.h"
#include "platform/tween.h"

class TestScale : public plat::Behaviour {
 public:
  static constexpr double kStartDelay = 0.2;
  static constexpr double kSqueezeSeconds = 0.3;
  static constexpr double kReleaseSeconds = 0.6;

  plat::SequencePtr Active_Boost;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void SetScale();

 private:
  void Stop();
};
