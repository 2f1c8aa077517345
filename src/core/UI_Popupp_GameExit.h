#pragma once
#include "platform/object.h"

// The exit popup's buttons.
class UI_Popupp_GameExit : public plat::Behaviour {
 public:
  void GameExit();
  void Cancle();
};
