#pragma once
#include <string>

#include "platform/object.h"

// A popup's close button; closing the login-failed popup retries.
class Popup_Hide : public plat::Behaviour {
 public:
  std::string popup_name;
  void HidePopup();

 private:
  static void Retry_Load();
};
