#pragma once
// A flying item of a reward shower: it hops out where the reward comes from,
// then flies to its resource's HUD icon; the shower's item numbered 0 credits
// the whole reward on arrival. The three rewards' items differ only in where
// they start and which icon they fly to.
#include <functional>

#include "platform/object.h"

class Reward_Flight_Item : public plat::Behaviour {
 public:
  static constexpr double kFlightSeconds = 0.6;
  static constexpr double kHopSeconds = 0.6;
  static constexpr float kHopHeight = 0.6f;

  int num = 0;
  // Set by the shower on its item numbered 0: the reward's credit.
  std::function<void()> onArrival;

  // Each reward's own placing and flight.
  virtual void Place() = 0;
  virtual void Fly() = 0;

 protected:
  // Puts the item at `from` and hops it to a random point within `spread`.
  void Hop_From(plat::Vec3 from, float itemScale, float spread);
  // Flies to the icon; on arrival the credit (when this item carries it),
  // then back under the pool's panel, deactivated.
  void Fly_To(plat::GameObject* icon, float punch);
};
