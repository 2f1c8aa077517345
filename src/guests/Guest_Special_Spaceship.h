#pragma once
#include "guests/Guest_Special_Visit.h"

// The spaceship: flies in, lowers the space rabbit on its beam and flies off;
// called back, it beams the rabbit up and leaves with it.
class Guest_Special_Spaceship : public Guest_Special_Visit<Guest_Special_Spaceship> {
 public:
  static constexpr double kFlySpeed = 2.0;
  static constexpr plat::Vec3 kSpawnAt{0, 10, 0};
  // Where the rabbit is let down from: over the free floor left of the
  // massage room's first table, beside the pond.
  static constexpr plat::Vec3 kRabbitAt{-2.4f, 2.2f, 0};
  static constexpr int kSortOrder = 3;

  plat::GameObject* UFO_Beam = nullptr;

  void Invite_Special_Guest() override;
  void Spawn_SpaceRabbit();
  void Return_UFO();
  void Activefalse_UFO();
  void Call_UFO();
  void Call_SpaceRabbit();

 private:
  void Fly(int element, std::function<void()> next);
  void Show_Beam(bool shown);
};
