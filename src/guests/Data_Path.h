#pragma once
#include <vector>

#include "platform/object.h"

// The points of one walking route, in world units, in walking order.
class Data_Path : public plat::Behaviour {
 public:
  std::vector<plat::Vec3> path;
};
