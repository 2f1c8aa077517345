#pragma once
// The store: the seven-day booster pack above two tabs, apples and wool, of
// five offers each. A live instance means the store's popup is up.
//
// A video or a purchase sheet may outlive the popup, so their grants are the
// static Grant_* calls, bound at the tap to what the offer showed: they credit
// and save whether or not the store is still open, and redraw it only if it is.
#include <array>
#include <string>
#include <vector>

#include "platform/singleton.h"

class UI_Store_Item_Apple;
class UI_Store_Item_Wool;
class UI_Store_Item_BoosterPack;

class UI_Store : public plat::SceneSingleton<UI_Store> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Store";
  static constexpr const char* kConfirmPopup = "UI-Popup_Confirm_Store";
  static constexpr const char* kFailedPopup = "UI-Popup_Purchase_Failed";
  static constexpr const char* kCancelledKey = "Popup_Purchase_Cancelled_Message";
  static constexpr double kAdCooltime = 300;
  static constexpr double kBoosterPackSeconds = 604800;

  plat::GameObject* Store_BoostPack = nullptr;
  plat::GameObject* Menu_Apple = nullptr;
  plat::GameObject* Menu_Wool = nullptr;
  plat::GameObject* Button_Apple = nullptr;
  plat::GameObject* Button_Wool = nullptr;
  std::array<std::string, 2> Menu_Apple_Sprite, Menu_Wool_Sprite;  // 0 unselected, 1 selected
  std::vector<UI_Store_Item_Apple*> List_Store_Apple;
  std::vector<UI_Store_Item_Wool*> List_Store_Wool;
  plat::GameObject* Apple_Ad_Point = nullptr;
  plat::GameObject* Wool_Ad_Point = nullptr;
  bool isOpen = false;

  void Open_Store();
  void SelectMenu(int id);
  void Close_Popup();
  // type -1 the booster pack, 0 apples, 1 wool.
  static void Confirm_Buy(int type, int value);
  // The player closed the purchase sheet: nothing went wrong, so no failure popup, only a word.
  static void Purchase_Cancelled();
  void FixedUpdate() override;

  // Offer `id` of a tab bought for `value`: the resource credited, the
  // purchase counted on the offer's row (the video offer's cool-down started)
  // and the shop table saved; nothing for a position the tab does not have.
  static void Grant_Apple(int id, int value);
  static void Grant_Wool(int id, int value);
  static void Grant_BoosterPack();

 private:
  // After a grant of `type` (as Confirm_Buy): the table saved, an open store redrawn, the confirmation shown.
  static void Granted(int type, int value);
  void Refresh_Apples();
  void Refresh_Wool();
};
