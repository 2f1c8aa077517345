#pragma once
#include "platform/object.h"

// The attendance popup's controller.
class UI_Popup_Attendance : public plat::Behaviour {
 public:
  void Check_Attendance();
};
