#pragma once
#include "core/Pooling_Item.h"
#include "guests/Guest_Special_Visit.h"

// The emperor cat: waits for a tap as long as it takes, then for 20 s roams
// the shop dropping apples (now and then honor) at every tap.
class Guest_Special_EmperorNyang : public Guest_Special_Visit<Guest_Special_EmperorNyang> {
 public:
  static constexpr float kActiveSeconds = 20;
  static constexpr float kCountdownFrom = 5;
  static constexpr int kDictionaryNumber = 1;
  static constexpr int kHonorChance = 10;  // in 100 taps
  // Beyond these many lying in the room (the pools' sizes), a drop is credited at once.
  static constexpr int kMaxApplesOut = Pooling_Item::kPickupCount;
  static constexpr int kMaxHonorOut = Pooling_Item::kHonorByEmperorCount;

  plat::GameObject* TextCanvas = nullptr;
  plat::GameObject* Countdown = nullptr;
  float ActiveTime = 0;
  bool isActive = false;

  void Invite_Special_Guest() override;
  void Ready_Special_Guest();
  void Emperor_Active();
  void Emperor_ActiveMove();
  void Drop_Item();
  void Exit_Special_Guest();
  void After_Story(int id) override;
  void FixedUpdate() override;

 protected:
  void On_Tap() override;

 private:
  void Throw(plat::GameObject* pickup);
};
