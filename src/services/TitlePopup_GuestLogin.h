#pragma once
#include "platform/object.h"

// The title's confirmation before starting afresh as a guest.
class TitlePopup_GuestLogin : public plat::Behaviour {
 public:
  void Guest_Login();
  void GuestLogin_Close();
};
