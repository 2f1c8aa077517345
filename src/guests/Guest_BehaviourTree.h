#pragma once
#include "platform/object.h"

enum class Guest_State { None = 0, Waiting, Massage_Waiting, Massage_Prepared, Massage, Hair_Waiting, Hair_Prepared, Hair };

// A normal guest, from invitation to exit.
class Guest_BehaviourTree : public plat::Behaviour {
 public:
  Guest_State GS = Guest_State::None;
  int promote_type = 0;
  void Invite_Guest();
  void Invite_Guest_Tutorial();
};
