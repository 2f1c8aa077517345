#pragma once
// The options popup: version line, music and effects switches (written to the
// options file at once), the language chooser, the shop-name change, the
// Facebook and cloud-data entries, and the developer menu's button, offered
// only where the developer setting is on.
#include <array>
#include <string>

#include "platform/coroutine.h"
#include "platform/singleton.h"

class UI_Option : public plat::SceneSingleton<UI_Option> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Option";
  static constexpr const char* kDeveloperSetting = "developer_menu";
  static constexpr double kBannerDelaySeconds = 0.5;

  plat::GameObject* Text_StoreName = nullptr;
  plat::GameObject* Text_Dday = nullptr;
  plat::GameObject* Text_GameVer = nullptr;
  plat::GameObject* Btn_BGM = nullptr;
  std::array<std::string, 2> Sprite_BGM;  // 0 on, 1 off
  plat::GameObject* Btn_SFX = nullptr;
  std::array<std::string, 2> Sprite_SFX;
  plat::GameObject* FB_Btn = nullptr;
  plat::GameObject* FB_Status = nullptr;
  bool loadBanner = false;
  plat::GameObject* _cheat = nullptr;

  // Whether this installation offers the developer menu.
  static bool Developer_Enabled();

  void Open_Option();
  void BGM_Switch();
  void SFX_Switch();
  void Translation_Language();
  void Open_Rename();
  void FB_Connect();
  void Cloud_Save();
  void Show_Banner();
  void Hide_Banner();
  void Show_FB_Login();

 protected:
  void OnSingletonAwake() override;

 private:
  plat::Co Banner_Later();
  void Show_Switches();
};
