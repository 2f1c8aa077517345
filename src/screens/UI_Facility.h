#pragma once
// The facility menu: a tab per room, each a grid of category icons that show
// what the player has equipped; an icon opens its category's detail popup.
// The menu is a fresh copy at every showing, so the icons fill themselves
// whenever their tab is shown; a tab's grid is made when the tab is first
// shown, as most showings stay on one room's tab.
#include <functional>
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "screens/UI_Facility_Categories.h"

class UI_Facility : public plat::SceneSingleton<UI_Facility> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Facility";
  static constexpr int kMassageObjects = 0;
  static constexpr int kHairObjects = 1;
  static constexpr int kRestObjects = 2;
  static constexpr int kSaleStandId = 20100;
  static constexpr int kSaleStandOpen = 2;
  static constexpr const char* kSaleStandClosedKey = "Popup_Salestand_Message_03";

  plat::GameObject* Menu_Field = nullptr;
  plat::GameObject* Menu_Massage = nullptr;
  plat::GameObject* Menu_Hair = nullptr;
  plat::GameObject* Menu_Restroom = nullptr;
  plat::GameObject* Btn_Massage = nullptr;
  plat::GameObject* Btn_Hair = nullptr;
  plat::GameObject* Btn_Restroom = nullptr;
  std::vector<std::string> Sprite_Massage, Sprite_Hair, Sprite_Restroom;  // 0 unselected, 1 selected
  plat::GameObject* Open_Hair = nullptr;
  plat::GameObject* Require_Hair = nullptr;
  std::vector<plat::GameObject*> Menu_Massage_Field, Menu_Hair_Field, Menu_Restroom_Field;
  // Makes a tab's grid of icons, hidden under its tab; a tab whose field is empty gets it when shown.
  std::function<std::vector<plat::GameObject*>(int tab)> Make_Field;
  bool loadBanner = false;
  int Cur_Menu = -1;  // no tab shown

  void Select_Menu(int id);
  void Go_Menu_Detail_Massage(int id);
  void Go_Menu_Detail_Hair(int id);
  void Go_Menu_Detail_Restroom(int id);
  void Back_Menu_Field();
  void Update_Massage_Field_Icon();
  void Update_Hair_Field_Icon();
  void Update_Restroom_Field_Icon();
  void Show_Banner();
  void Hide_Banner();
  void Hide_Popup();

  // The detail popup of a room's category, shown and filled; null when it does not exist.
  static plat::GameObject* Open_Detail(facility::Room room, int id);

 protected:
  void OnSingletonAwake() override { Show_Banner(); }

 private:
  void Refill(const std::vector<plat::GameObject*>& icons);
  std::vector<plat::GameObject*>* Field(int tab);
};

// A category icon of the menu. The three rooms' icons differ only in which
// room's detail they open.
class UI_Facility_Icon : public plat::Behaviour {
 public:
  int id = 0;
  int Enable = 0;
  plat::GameObject* icon = nullptr;
  plat::GameObject* Empty = nullptr;
  std::vector<std::string> sprites;
  plat::GameObject* ui_Special = nullptr;  // massage icons only

  void OnEnable() override { Set_Data(); }
  void Set_Data();
  int Get_Enable() const;
  std::vector<facility::Item> Get_JsonData();
  void Go_Menu_Detail();

 protected:
  explicit UI_Facility_Icon(facility::Room room) : room_(room) {}

 private:
  facility::Room room_;
};

class UI_Facility_Massage : public UI_Facility_Icon {
 public:
  UI_Facility_Massage() : UI_Facility_Icon(facility::kMassage) {}
};
class UI_Facility_Hair : public UI_Facility_Icon {
 public:
  UI_Facility_Hair() : UI_Facility_Icon(facility::kHair) {}
};
class UI_Facility_Restroom : public UI_Facility_Icon {
 public:
  UI_Facility_Restroom() : UI_Facility_Icon(facility::kRest) {}
};
