#pragma once
// The review and update popups: both send the player to the game's page in
// the app store, whose address the back-end's title data holds, so it can
// change without a new build. Only an https address of a host the settings
// allow is opened; anything else stays unopened and the popup stays up.
#include <map>
#include <string>

#include "platform/object.h"

class UI_Popup_StorePage : public plat::Behaviour {
 public:
  static constexpr const char* kStoreKey = "GooglePlayStore";
  static constexpr const char* kHostsSetting = "store_address_hosts";

 protected:
  explicit UI_Popup_StorePage(const char* popup) : popup_(popup) {}
  void Go_Store();
  void Close();

 private:
  void On_TitleData(const std::map<std::string, std::string>& data);
  const char* popup_;
};

class UI_Popup_Review : public UI_Popup_StorePage {
 public:
  static constexpr const char* kPopup = "UI-Popup_Review";
  UI_Popup_Review() : UI_Popup_StorePage(kPopup) {}
  void Go_Review() { Go_Store(); }
  void Cancle() { Close(); }
};

class UI_Popup_Update : public UI_Popup_StorePage {
 public:
  static constexpr const char* kPopup = "UI-Popup_Update";
  UI_Popup_Update() : UI_Popup_StorePage(kPopup) {}
  void Go_Update() { Go_Store(); }
  void Cancle() { Close(); }
};
