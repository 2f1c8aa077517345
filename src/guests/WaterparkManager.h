#pragma once
// The water park's test guests: the developer menu sends them in one by one
// and takes them out again; the manager keeps the pool to five swimmers.
#include <vector>

#include "platform/singleton.h"

class WaterparkManager : public plat::SceneSingleton<WaterparkManager> {
 public:
  static constexpr int kPoolPlaces = 5;

  std::vector<plat::GameObject*> Test_Guest;
  int pool_count = 0;  // swimmers, and guests on their way into the water

  // The first guest not in the park comes in; with all of them in, nothing happens.
  void Spawn_TestGuest();
  // The first guest in the park leaves; with none in, nothing happens.
  void Off_TestGuest();
};
