#pragma once
// The water park's test guests. The room is a prototype not built yet: a
// guest sent in only appears and one released only disappears; their walks
// and swims come with the room.
#include <vector>

#include "platform/singleton.h"

class WaterparkManager : public plat::SceneSingleton<WaterparkManager> {
 public:
  std::vector<plat::GameObject*> Test_Guest;
  int pool_count = 0;

  // The first guest not in the park comes in; with all of them in, nothing happens.
  void Spawn_TestGuest();
  // The first guest in the park leaves; with none in, nothing happens.
  void Off_TestGuest();
};
