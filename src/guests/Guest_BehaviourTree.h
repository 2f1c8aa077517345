#pragma once
#include <memory>

#include "platform/object.h"

struct Data_Guest;

enum class Guest_State { None = 0, Waiting, Massage_Waiting, Massage_Prepared, Massage, Hair_Waiting, Hair_Prepared, Hair };

// A normal guest, from invitation to exit.
class Guest_BehaviourTree : public plat::Behaviour {
 public:
  Guest_State GS = Guest_State::None;
  int promote_type = 0;
  std::shared_ptr<Data_Guest> data_Guest;  // its kind in the guest catalogue
  void Invite_Guest();
  void Invite_Guest_Tutorial();
  // Told by its massage table when the service ends or is called off.
  void Complete_Massage();
  void Cancled();
};
