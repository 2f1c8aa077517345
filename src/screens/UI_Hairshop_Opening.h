#pragma once
// Opening the hair room: the hair-shop sign bought for apples once the honor is
// there, the sale-stand field bought through its question, and the field's
// build shortened by rewarded videos.
#include "platform/coroutine.h"
#include "platform/object.h"

// A hair-room object that acts on a tap while no popup is up: a press selects
// it (it grows), a release over it acts, leaving it unselects it.
class Hairshop_Tap_Object : public plat::Behaviour {
 public:
  void Awake() override;

 protected:
  virtual void Action() = 0;
  // What every release does, whether or not the object acts.
  virtual void On_Release() {}

 private:
  void Release();
};

class UI_Buy_Hairshop : public Hairshop_Tap_Object {
 public:
  plat::GameObject* buy_text = nullptr;  // its label, filled from its text key
  void Start() override;

 protected:
  void Action() override;
  void On_Release() override;
};

class UI_Buy_Salestand : public Hairshop_Tap_Object {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandBuy";

 protected:
  void Action() override;
};

class UI_Salestand_OpenTime : public Hairshop_Tap_Object {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandToAd";

 protected:
  void Action() override;
};

class UI_Salestand_Popup_Buy : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandBuy";
  static constexpr int kFieldApples = 100000;

  void Salestand_Buy();
  void Salestand_Cancle();
};

class UI_Salestand_Popup_Ad : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandToAd";
  static constexpr double kCancleDelaySeconds = 2;

  plat::GameObject* Btn_Cancle = nullptr;

  void Start() override { Active_Cancle(); }
  void Active_Cancle();
  void Salestand_ViewAd();
  void Salestand_Cancle();

 private:
  plat::Co Show_Cancle();
};
