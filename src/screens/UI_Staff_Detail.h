#pragma once
// The detail of one hired massage or hair staff member: portrait, texts,
// tiredness, three stats, the training count and price, and while the member
// rests on a cushion the rest left with an instant rest for a video. Its
// buttons train, dismiss and cut the rest short.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/singleton.h"
#include "screens/StaffKind.h"

template <typename Self, typename Kind>
class StaffDetail : public plat::SceneSingleton<Self> {
 public:
  using Staff = typename Kind::Staff;
  using Place = typename Kind::Place;
  static constexpr int kMaxTraining = 10;
  static constexpr double kActiveAdDelaySeconds = 0.5;
  static constexpr int kTutorialAfterInstantRest = 150;

  int staff_num = 0;
  std::shared_ptr<Place> data_inven;
  std::shared_ptr<Staff> data_staff;
  int cushion_num = -1;  // none found yet
  plat::GameObject* Field_Icon = nullptr;
  plat::GameObject* Field_Tired = nullptr;
  plat::GameObject* Field_Tired_Rest = nullptr;
  plat::GameObject* Field_Name = nullptr;
  plat::GameObject* Field_Content = nullptr;
  double Field_01_Value = 0;
  plat::GameObject* Field_01_Value_Text = nullptr;
  plat::GameObject* Field_01_Text = nullptr;
  plat::GameObject* Field_01_Icon = nullptr;
  int Field_02_Value = 0;
  plat::GameObject* Field_02_Value_Text = nullptr;
  plat::GameObject* Field_02_Text = nullptr;
  plat::GameObject* Field_02_Icon = nullptr;
  int Field_03_Value = 0;
  plat::GameObject* Field_03_Value_Text = nullptr;
  plat::GameObject* Field_03_Text = nullptr;
  plat::GameObject* Field_03_Icon = nullptr;
  plat::GameObject* Field_04_Text = nullptr;
  plat::GameObject* Traning_Price_Text = nullptr;
  plat::GameObject* Field_Fired = nullptr;
  plat::GameObject* Field_Upgrade = nullptr;
  plat::GameObject* Field_Rest = nullptr;
  plat::GameObject* Field_Rest_Time = nullptr;
  plat::GameObject* AD_Object = nullptr;

  // Fetches the detail, aims it at the place and shows it; null when the popup does not exist.
  static Self* Open(int staff_num);

  void Start() override { Get_Data(); }
  void FixedUpdate() override;

  void Get_Data();
  void Show_Data();
  void Staff_Training_Confirm() { Get_Data(); }
  void Text_IconPos_Time(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Text_IconPos_Apple(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Text_IconPos_Honor(plat::GameObject* label, plat::GameObject* icon, plat::GameObject* value);
  void Active_AD();
  void Hide_Popup();
  void Btn_Training();
  void Staff_Traning();
  void Rest_Decrease();
  void Rest_AD_Complete();
  void Staff_Fired();

 protected:
  std::vector<std::string> sprites_;
  // However the detail closes, the staff popup under it asks for the banner again.
  void OnSingletonDestroy() override { Hide_Popup(); }

 private:
  plat::Co Active_AD_Later();
  // The instant rest of the member resting on that cushion, if they still rest there.
  static void Instant_Rest(int cushion, int slot);
};

class UI_Staff_Massage_Detail : public StaffDetail<UI_Staff_Massage_Detail, MassageStaffKind> {
 public:
  std::vector<std::string>& Sprite_Massage = sprites_;
};

class UI_Staff_Hair_Detail : public StaffDetail<UI_Staff_Hair_Detail, HairStaffKind> {
 public:
  std::vector<std::string>& Sprite_Hair = sprites_;
};

template <typename Kind>
struct Staff_Detail_Of;
template <>
struct Staff_Detail_Of<MassageStaffKind> {
  using type = UI_Staff_Massage_Detail;
};
template <>
struct Staff_Detail_Of<HairStaffKind> {
  using type = UI_Staff_Hair_Detail;
};
