#include "guests/WaterparkManager.h"

#include "guests/Test_Waterpark_Guest.h"
#include "platform/object.h"

// A guest is in the park while its own object is active; the room around it may be hidden.
void WaterparkManager::Spawn_TestGuest() {
  for (plat::GameObject* guest : Test_Guest)
    if (guest && !guest->activeSelf()) {
      if (auto* walker = guest->GetComponent<Test_Waterpark_Guest>()) walker->Spawn_Guest();
      guest->SetActive(true);
      return;
    }
}

void WaterparkManager::Off_TestGuest() {
  for (plat::GameObject* guest : Test_Guest)
    if (guest && guest->activeSelf()) {
      if (auto* walker = guest->GetComponent<Test_Waterpark_Guest>()) walker->Off_Guest();
      guest->SetActive(false);
      return;
    }
}
