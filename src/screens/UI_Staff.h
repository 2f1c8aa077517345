#pragma once
// The staff popup's controller: three pages of staff rows (business, massage,
// hair) behind tabs, their redraws on request, and the bottom banner while
// the popup is open. A page's rows are made when its tab is first shown, as
// most showings stay on one page.
#include <functional>
#include <string>
#include <vector>

#include "platform/singleton.h"

struct MassageStaffKind;
struct HairStaffKind;

class UI_Staff : public plat::SceneSingleton<UI_Staff> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Staff";
  static constexpr int kBusinessStaff = 0;
  static constexpr int kMassageStaff = 1;
  static constexpr int kHairStaff = 2;

  plat::GameObject* Menu_Business = nullptr;
  plat::GameObject* Btn_Business = nullptr;
  std::vector<std::string> Sprite_Business;  // 0 unselected, 1 selected
  std::vector<plat::GameObject*> List_Business_Staff;
  plat::GameObject* Menu_Massage = nullptr;
  plat::GameObject* Btn_Massage = nullptr;
  std::vector<std::string> Sprite_Massage;
  std::vector<plat::GameObject*> List_Massage_Staff;
  plat::GameObject* Menu_Hair = nullptr;
  plat::GameObject* Btn_Hair = nullptr;
  std::vector<std::string> Sprite_Hair;
  std::vector<plat::GameObject*> List_Hair_Staff;
  bool loadBanner = false;
  int Cur_Menu = -1;  // no tab shown
  // Makes a page's rows, hidden under its page; a page whose list is empty gets them when shown.
  std::function<void(int page)> Make_Page;

  void Start() override { Show_Banner(); }

  void Select_Menu(int id);
  void Show_Banner();
  void Hide_Banner();
  void Refresh_Staff_Business();
  void Refresh_Staff_Massage();
  void Refresh_Staff_Hair();
};

// Redraws the rows of that kind in the staff popup, when it is open.
void Refresh_Staff_Rows(const MassageStaffKind&);
void Refresh_Staff_Rows(const HairStaffKind&);
