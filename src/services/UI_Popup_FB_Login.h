#pragma once
#include <string>

#include "platform/object.h"

// The offers to log in with the social account, opened from the options and the ranking.
class UI_Popup_FB_Login : public plat::Behaviour {
 public:
  static constexpr const char* kByRank = "UI-Popup_FB_LoginByRank";
  static constexpr const char* kByOption = "UI-Popup_FB_LoginByOption";

  std::string popup;  // its own popup's name
  void FB_Connect();
};
