#include "app/common/popups/rest_screens.h"

#include "app/common/popups/popups.h"

// The rest room's chooser and speech, dismissal and the counter's and train's rewards.
void RegisterRestScreens(plat::Runtime& rt) {
  RegisterRestStaff(rt);
  RegisterRestSpeechBox(rt);
  RegisterStaffConfirmDismiss(rt);
  RegisterDismissMessage(rt);
  RegisterCounterReward(rt);
  RegisterTrainAdventure(rt);
}
