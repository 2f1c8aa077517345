#pragma once
// The massage room's counter, which fills with apples by itself every minute,
// also for every whole minute the game was closed, up to the owned counters' cap.
#include <string>

#include "platform/object.h"

class Data_Counter : public plat::Behaviour {
 public:
  static constexpr float kMinuteSeconds = 60;
  static constexpr int kSoundTouch = 0;
  static constexpr const char* kPopup = "UI-Popup_Confirm_Counter_Apple";

  float AppleTime = 0;
  plat::GameObject* Counter_Apple = nullptr;        // the pile on the counter
  plat::GameObject* Counter_Apple_Value = nullptr;  // its number

  void FixedUpdate() override;

  // Apples a minute: every owned decoration's ability, equipped or not.
  static int Get_AppleValue();
  void Check_Offline_Apple();

 private:
  // Adds that many apples to the stock, never past the cap, and saves.
  static void Add_Apples(long long apples);
  void Set_Tap_Area(bool on);
  void Release();
  // The stock the number shows, and its text: rebuilt only when the stock changes.
  int shownStock_ = -1;
  std::string shownStockText_;
};
