#pragma once
#include "platform/singleton.h"

// The login facade: guest and social login, account linking.
class PlayfabFacebookAuth : public plat::SceneSingleton<PlayfabFacebookAuth> {
 public:
  // False (and the no-internet popup shown) when the device is offline.
  bool Check_Internet();
};
