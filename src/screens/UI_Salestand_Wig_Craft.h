#pragma once
// The craft order of one wig kind: a slider picks how many (more with the wig
// business staff member hired), and the order's time, wool and apples follow.
#include <memory>
#include <string>

#include "platform/object.h"
#include "tables/BusinessRole.h"
#include "tables/Json_Hair_Wig.h"

class UI_Salestand_Wig_Craft : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Sale_Craft_Item";
  static constexpr int kBaseMaximum = 3;
  static constexpr int kWigStaffRow = business_role::kWig;
  static constexpr double kTutorialCraftSeconds = 0.5;
  static constexpr int kAchievementCraft = 15;
  static constexpr int kDailyQuestCraft = 8;

  std::shared_ptr<Data_Wig> data_wig;
  plat::GameObject* Craft_Slider = nullptr;
  plat::GameObject* Craft_Count = nullptr;
  plat::GameObject* Craft_Time = nullptr;
  plat::GameObject* Craft_Material = nullptr;
  plat::GameObject* Craft_Price = nullptr;
  int craft_count = 1;
  double craft_time = 0;
  int craft_material = 0;
  int craft_price = 0;

  void Awake() override { Check_Maximum(); }
  void FixedUpdate() override;

  void Check_Maximum();
  void Button_Min();
  void Button_Max();
  void Button_Craft();

  // The order's time: hours and minutes, minutes and seconds, or seconds.
  static std::string Time_Text(double seconds);

 private:
  void Update_Values();
  int Slider_Count() const;
  int shown_count_ = -1;
  bool shown_free_ = false;
  const Data_Wig* shown_wig_ = nullptr;
};
