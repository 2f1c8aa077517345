#pragma once
// The human bird's partner: it comes out in a puff of cloud beside the bird
// while a promotion runs and walks out with it. It walks as the special guests
// do but is never tapped or counted.
#include "guests/SpecialGuest.h"

class UI_SpecialGuest_Humanbird_Partner : public SpecialGuest {
 public:
  static constexpr plat::Vec3 kBesideBird{-2.5f, 0.2f, 0};  // local to its place in the scene

  plat::GameObject* Cloud_Effect = nullptr;

  void Active_Partner();
  void Exit_Path();
};
