#pragma once
// The hire popup: massage or hair staff for churu into a free place, the
// roll's card to keep it, and a daily gift of churu. A hire is paid when the
// card's candidate is kept, so a card left unkept costs nothing.
#include <memory>
#include <string>

#include "platform/singleton.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage_Inven.h"

class UI_Staff_Employee : public plat::SceneSingleton<UI_Staff_Employee> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Employee_Staff_Select";
  static constexpr int kPrice = 30;
  static constexpr int kFreeChuru = 30;
  // Until then the hire buttons are dead: a tap that opened the popup must not hire.
  static constexpr double kDelaySeconds = 0.3;

  plat::GameObject* UI = nullptr;
  // The place to hire into, or -1 to find a free one; the opener from a staff row names one.
  int staff_massage_inven = -1;
  int staff_hair_inven = -1;
  std::shared_ptr<Data_Massage_Inven> data_massage_inven;
  std::shared_ptr<Data_Hair_Inven> data_hair_inven;
  int massage_employee_price = kPrice;
  int hair_employee_price = kPrice;
  plat::GameObject* massage_price_txt = nullptr;
  plat::GameObject* hair_price_txt = nullptr;
  plat::GameObject* selectBtn = nullptr;
  bool isDelay = false;
  bool loadBanner = false;
  plat::GameObject* Churu_Icon = nullptr;
  plat::GameObject* Get_Churu = nullptr;
  plat::GameObject* Got_Churu = nullptr;

  void Start() override;
  void OnDisable() override { Hide_Banner(); }

  void Show_Banner();
  void Hide_Banner();
  void Show_Price();
  void Check_FreeChuru();
  void Get_FreeChuru();
  void OnDelay() { isDelay = false; }
  void _SelectButton(plat::GameObject* obj) { selectBtn = obj; }
  void Employee_Staff_Massage(plat::GameObject* obj);
  void Employee_Staff_Hair(plat::GameObject* obj);

 protected:
  void OnSingletonAwake() override;

 private:
  // The one hire of both kinds; `named` is the place the opener named.
  void Hire(const std::string& staff_class, plat::GameObject* obj, int named, int price);
};

// The hire spot in the rest room: a tap opens the hire popup.
class UI_Employee_Staff_Select : public plat::Behaviour {
 public:
  void Awake() override;
  void Open_Employee_Staff();

 private:
  void Press();
  void Release();
  void Exit();
};
