#pragma once
#include "platform/object.h"

// The counter that fills with apples, also while the game is closed.
class Data_Counter : public plat::Behaviour {
 public:
  void Check_Offline_Apple();
};
