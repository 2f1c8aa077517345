#pragma once
// The hiring popup's controller: the staff place the next hire fills.
#include "platform/object.h"

class UI_Staff_Employee : public plat::Behaviour {
 public:
  int staff_massage_inven = -1;
  int staff_hair_inven = -1;
};
