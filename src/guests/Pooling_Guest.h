#pragma once
#include <vector>

#include "platform/singleton.h"

// The guest objects, made once when the main scene starts.
class Pooling_Guest : public plat::SceneSingleton<Pooling_Guest> {
 public:
  static constexpr int kGuestCount = 50;

  plat::GameObject* Panel_Guest = nullptr;
  std::vector<plat::GameObject*> List_Guest;  // normal guests, each with a Guest_BehaviourTree
  plat::GameObject* Cricket = nullptr;        // the night guest, with a Guest_Special_Cricket

  void Start() override;
  // The first guest not in use, or none.
  plat::GameObject* GetPooled_Guest();
  bool Check_Active_Cricket() const;
};
