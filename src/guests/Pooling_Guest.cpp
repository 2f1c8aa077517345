#include "guests/Pooling_Guest.h"

#include <string>

#include "guests/Guest_BehaviourTree.h"

void Pooling_Guest::Start() {
  plat::GameObject* parent = Panel_Guest ? Panel_Guest : gameObject();
  for (int i = 0; i < kGuestCount; ++i) {
    plat::GameObject* guest = parent->AddChild("Guest_" + std::to_string(i));
    guest->AddComponent<Guest_BehaviourTree>();
    guest->SetActive(false);
    List_Guest.push_back(guest);
  }
}

plat::GameObject* Pooling_Guest::GetPooled_Guest() {
  for (auto* g : List_Guest)
    if (!g->activeSelf()) return g;
  return nullptr;
}

bool Pooling_Guest::Check_Active_Cricket() const { return Cricket && Cricket->activeInHierarchy(); }
