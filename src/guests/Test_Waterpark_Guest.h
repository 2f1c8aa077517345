#pragma once
// A water-park test guest: it wanders between the park's places, gets into the
// pool by a jump, a dive or the slide, swims for two minutes and climbs out.
// It pays nothing and is never saved.
#include <string>
#include <vector>

#include "guests/Waterpark_Moves.h"
#include "platform/object.h"

class Test_Waterpark_Guest : public plat::Behaviour {
 public:
  static constexpr float kSwimSeconds = 120;
  static constexpr plat::Vec3 kParked{3, -1.5f, 0};
  static constexpr float kSwimMinX = -1.2f, kSwimMaxX = 1.2f, kSwimMinY = -4.6f, kSwimMaxY = 0.8f;

  Waterpark_Position cur_pos = Waterpark_Position::Base;
  plat::GameObject* cur_sprite = nullptr;  // the body; its sorting changes at the pool
  plat::GameObject* cur_anim = nullptr;    // its animator, with the bool "Swim"
  std::vector<std::string> anim;           // the looks, one drawn at each spawn
  plat::GameObject* SprayWater = nullptr;
  plat::GameObject* Swim_Ring = nullptr;  // shown while "Swim" is set
  float SwimTime = 0;
  // Counted in the pool from the moment it sets off for the water until it climbs out.
  bool pool_counted = false;

  void Spawn_Guest();
  void Off_Guest();
  void FixedUpdate() override;

  // The walking step of a place: draws the next move and walks its route.
  void Walk_From(Waterpark_From from);
  void Change_Swim();
  void Waterpool_Move();
  void Pool_Exit();

 private:
  // The entries of the route list that exist, have a move, and may be taken now.
  std::vector<int> Allowed(Waterpark_From from, const PathManager::Routes& routes) const;
  void Walk_Route(const PathManager::Routes& routes, int entry, const Waterpark_Move& move, bool fromPool);
  void Enter_Pool(Pool_Entry entry);
  void Arrived(const Waterpark_Move& move, bool fromPool);
  void Set_Swim(bool on);
  void Splash();
  static bool Pool_Full();
};
