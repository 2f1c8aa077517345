#pragma once
// The rest chooser a free cushion opens: a massage and a hair page listing the
// hired staff who are not working; choosing a tired, idle one seats them on
// the cushion. A row is chosen with one tap and seated with a second.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/singleton.h"
#include "screens/Staff_Screen_Kinds.h"

class UI_Staff_Rest;

// One row of a page: the staff member at one place, if listed.
template <typename Kind>
class UI_Staff_Rest_Info : public plat::Behaviour {
 public:
  std::shared_ptr<typename Kind::Place> Data_Inven;
  plat::GameObject* Staff_Info = nullptr;
  plat::GameObject* Staff_Null = nullptr;
  plat::GameObject* Staff_Icon = nullptr;
  plat::GameObject* Staff_Name = nullptr;
  plat::GameObject* Staff_Time_icon = nullptr;
  plat::GameObject* Staff_Time = nullptr;
  plat::GameObject* Staff_Tired_Gauage = nullptr;
  plat::GameObject* Staff_Rest_Icon = nullptr;
  plat::GameObject* Selected_Mark = nullptr;  // the highlight and the seat button of the chosen row
  std::vector<std::string> Staff_Sprites;
  std::shared_ptr<typename Kind::Staff> Staff_Record;  // a blank record for an empty place
  int current_num = 0;
  bool isActive = false;
  UI_Staff_Rest* chooser = nullptr;

  void FixedUpdate() override;

  void Refresh();
  void Get_Data_Inven();
  void Get_StaffData();
  void Get_Status(int num);
  void Select_Staff();
  void Staff_Rest();
  void Fade_Time();
  void Fade_Name();

  static constexpr double kFadeDelay = 1;
  static constexpr double kFadeSeconds = 1.5;

 private:
  void Fade(float name_alpha, float time_alpha, void (UI_Staff_Rest_Info::*then)());
  int shownSecond_ = -1;
};

using UI_Staff_Rest_Massage_Info = UI_Staff_Rest_Info<Massage_Staff_Kind>;
using UI_Staff_Rest_Hair_Info = UI_Staff_Rest_Info<Hair_Staff_Kind>;

class UI_Staff_Rest : public plat::SceneSingleton<UI_Staff_Rest> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rest_Staff";
  static constexpr int kMassageMenu = 0;
  static constexpr int kHairMenu = 1;

  plat::GameObject* popup = nullptr;
  int cushion_num = -1;  // an opener that gives none gets the first free cushion
  std::vector<UI_Staff_Rest_Massage_Info*> List_Rest_Massage;
  plat::GameObject* Menu_Massage = nullptr;
  plat::GameObject* Btn_Massage = nullptr;
  std::vector<std::string> Sprite_Massage = {"Tab_Off", "Tab_On"};
  plat::GameObject* Massage_Rest_Null_Text = nullptr;
  std::vector<UI_Staff_Rest_Hair_Info*> List_Rest_Hair;
  plat::GameObject* Menu_Hair = nullptr;
  plat::GameObject* Btn_Hair = nullptr;
  std::vector<std::string> Sprite_Hair = {"Tab_Off", "Tab_On"};
  plat::GameObject* Hair_Rest_Null_Text = nullptr;
  bool loadBanner = false;
  plat::Behaviour* Select_Staff = nullptr;

  void Start() override;

  void Initialize_Popup();
  void Select_Menu(int id);
  void Refresh_Staff_Massage();
  void Refresh_Staff_Hair();
  void Rest_Staff_Massage(int staff_id);
  void Rest_Staff_Hair(int staff_id);
  void Show_Banner();
  void Hide_Banner();

  // Seats the member at that staff slot on the chooser's cushion and closes it.
  template <typename Kind>
  void Rest_Staff(int staff_id);

  // Shows the highlight of the selected row only.
  void Mark_Selected();

 private:
  bool listed_ = false;  // a page was drawn: the opener set the chooser up
};
