#pragma once
#include "guests/Guest_Special_Visit.h"
#include "platform/coroutine.h"

// The night visitor: it brings the night with it and takes it away at dawn.
// It is not counted among the special guests and needs no lesson done.
class Guest_Special_Cricket : public Guest_Special_Visit<Guest_Special_Cricket> {
 public:
  static constexpr double kSpotlightSeconds = 10;

  plat::GameObject* Effect_MusicNote = nullptr;

  void Invite_Special_Guest() override;
  void AnimChange(int value);
  void Ready_Special_Guest();
  void Exit_Special_Guest();
  void Active_SpotLight();
  plat::Co On_SpotLight();
  void OnDisable() override;

 protected:
  bool Tap_Gate() const override { return true; }
  void On_Tap() override;

 private:
  bool leaving_ = false;  // the day-change check may ask again while it walks out
};
