#include "guests/WaterparkManager.h"

#include "platform/object.h"

void WaterparkManager::Spawn_TestGuest() {
  for (plat::GameObject* guest : Test_Guest)
    if (guest && !guest->activeInHierarchy()) {
      guest->SetActive(true);
      return;
    }
}

void WaterparkManager::Off_TestGuest() {
  for (plat::GameObject* guest : Test_Guest)
    if (guest && guest->activeInHierarchy()) {
      guest->SetActive(false);
      return;
    }
}
