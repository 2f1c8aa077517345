#include "progression/TutorialManager.h"

#include <string>

#include "platform/log.h"
#include "platform/object.h"

// The dialogue of each step comes with the tutorial issue; the canvas shows
// so that the game knows a tutorial is on screen.
void TutorialManager::Tutorial_Working_Step2() { plat::Log::Info("Tutorial_Working_Step2"); }

void TutorialManager::Show_Tutorial(int id) {
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(true);
  plat::Log::Info("Show_Tutorial " + std::to_string(id));
}

void TutorialManager::Tutorial_Employee_Step2() { plat::Log::Info("Tutorial_Employee_Step2"); }

void TutorialManager::Tutorial_Rest_Step2() { plat::Log::Info("Tutorial_Rest_Step2"); }
