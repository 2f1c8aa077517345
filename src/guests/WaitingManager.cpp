#include "guests/WaitingManager.h"

// The head's new choice comes with the guest issue; until then it leaves the line.
void WaitingManager::Next_Guest() {
  if (!List_Waiting.empty()) List_Waiting.erase(List_Waiting.begin());
}
