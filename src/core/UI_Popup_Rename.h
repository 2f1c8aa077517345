#pragma once
// The confirmation before the shop-name popup; its cancel button appears only
// after 2 s.
#include "platform/object.h"

class UI_Popup_Rename : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_AD_Rename";
  static constexpr double kCancelDelaySeconds = 2.0;

  plat::GameObject* Btn_Cancle = nullptr;

  void Awake() override { Active_Cancle(); }
  void Active_Cancle();
  void Rename_ViewAd();
  void Rename_Cancle();
};
