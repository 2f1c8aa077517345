#pragma once
// The waiting line of guests who found no free place, head first.
#include <vector>

#include "platform/singleton.h"

class WaitingManager : public plat::SceneSingleton<WaitingManager> {
 public:
  std::vector<plat::GameObject*> List_Waiting;

  // The head of the line chooses its service again; the others move up.
  void Next_Guest();
};
