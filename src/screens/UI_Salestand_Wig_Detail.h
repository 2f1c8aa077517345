#pragma once
// A wig kind's detail: learned for apples, then its stock, its values now and
// at the next level, its experience toward a free level-up, and the way to the
// craft popup; while a batch is crafted, its time left.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/singleton.h"
#include "tables/Json_Hair_Wig.h"

class UI_Salestand_Wig_Detail : public plat::SceneSingleton<UI_Salestand_Wig_Detail> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Sale_Item_Detail";
  static constexpr const char* kCraftPopup = "UI-Popup_Sale_Craft_Item";
  static constexpr int kAchievementLearnWig = 14;
  static constexpr float kValueGap = 6;  // pixels between a line's icon and its value

  // A value line: its caption, the icon after it and the value after the icon.
  struct Field {
    plat::GameObject* Text = nullptr;
    plat::GameObject* Icon = nullptr;
    plat::GameObject* Value_Text = nullptr;
    double Value = 0;
  };
  // Where the lines' icons and values stand after their caption, in icon widths.
  struct Field_Layout {
    float icon, value;
  };
  static constexpr Field_Layout kFieldLayout[4] = {{-3.2f, -2.5f}, {-2.5f, -2.0f}, {-2.5f, -2.0f}, {-2.5f, -2.0f}};

  std::shared_ptr<Data_Wig> data_wig;
  int wig_num = 0;
  plat::GameObject* Wig_Icon = nullptr;
  plat::GameObject* Wig_Name = nullptr;
  plat::GameObject* Wig_Content = nullptr;
  std::array<Field, 4> Text_Field{};
  // Where a caption of no width would put x = 0 of the layout above, and the icons' width.
  float Field_Origin_X = 0, Field_Icon_Width = 40, Field_Value_Width = 120;
  plat::GameObject* Leanring_Price = nullptr;
  plat::GameObject* Field_Learning = nullptr;
  plat::GameObject* Field_Learnend = nullptr;
  plat::GameObject* Learnend_Item_Count = nullptr;
  std::array<plat::GameObject*, 4> Learned_Field{};
  plat::GameObject* Craft_Btn = nullptr;
  plat::GameObject* Crafting_Btn = nullptr;
  plat::GameObject* Crafting_Time = nullptr;
  plat::GameObject* Upgrade_Exp = nullptr;
  plat::GameObject* Upgrade_Btn_Image = nullptr;
  std::vector<std::string> Upgrade_Btn_Sprite;  // 0 not ready, 1 ready

  void Open_Wig_Detail(const std::shared_ptr<Data_Wig>& wig, int num);
  void Refresh();
  void GetName();
  void Show_Data();
  void Show_Data_Learnend();
  void Crafting();
  void Check_Crafting();

  void Button_Learing();
  void Button_Craft();
  void PriceUpgrade();

  void FixedUpdate() override;

  // A duration as the wig lines show it: whole seconds, in the craft popup's form ("45s", "2m").
  static std::string Seconds_Text(double seconds);

 private:
  void Place_Field(const Field& line, Field_Layout at) const;
  int shown_seconds_ = -1;
};
