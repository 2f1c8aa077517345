#pragma once
// One hair chair. Its service cycle (the cut, perm and shampoo timers, the
// staff animation, the chair's own taps) comes with the hair room; until then
// a chair is never enabled, so no guest takes it.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Staff_Hair;

class Data_Hair_Chair : public plat::Behaviour {
 public:
  plat::GameObject* Guest = nullptr;
  std::string Guest_Size;
  int id = 0;
  bool isEnable = false;
  bool isEmpty = true;
  std::vector<plat::GameObject*> SitDown_Postion;  // element 0: where the guest sits
  int Behaviour_Skill_Id = 0;                       // 0 cut, 1 perm, 2 shampoo

  void Prepare_Hair_Cut();
  void Working_Hair_Cut(const std::shared_ptr<Data_Staff_Hair>& staff);
  void Working_Hair_PermShampoo();
  void Cancle_Hair();
};
