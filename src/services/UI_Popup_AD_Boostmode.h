#pragma once
// The boost-mode offer: a rewarded video for five minutes of raised income,
// and a cancel button that withdraws the offer, held back for its first 2 s.
#include "platform/coroutine.h"
#include "platform/object.h"

class UI_Popup_AD_Boostmode : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_AD_Boostmode";
  static constexpr double kCancleDelaySeconds = 2;

  plat::GameObject* Btn_Cancle = nullptr;

  void Start() override { Active_Cancle(); }
  void Active_Cancle();
  void Boostmode_ViewAd();
  void Boostmode_Cancle();

 private:
  plat::Co ShowCancleLater();
  plat::Vec3 fullScale_{1, 1, 1};  // the button's own size, as built
};
