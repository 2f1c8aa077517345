/*
 * Builds the main menu popup: a grid of five buttons, each forwarding to a handler of the one
 * UI_Popup_Menu component, plus notice badges on two of them. The badge pointers are stored in the
 * component so that it can show or hide them.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

void RegisterMenu(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Menu::kPopup, [](GameObject& root) {
    Frame(root, {640, 560}, "Popup_Menu_Title");
    auto* menu = root.AddComponent<UI_Popup_Menu>();
    // Turns a member function into a click handler. The inner lambda copies menu and handler,
    // because it runs long after this builder's locals are gone.
    auto entry = [&](int cell, const char* name, const char* key, void (UI_Popup_Menu::*handler)()) {
      return TextButton(root, name, key, GridCell(cell, 150), kGridButton, kNeutral,
                        [menu, handler] { (menu->*handler)(); });
    };
    constexpr Vec3 kPoint{122, 30, 0};  // the badge on a button's top right corner
    menu->Dictionary_Point =
        Badge(*entry(0, "Btn_Dictionary", "Popup_Menu_Button_Dictionary", &UI_Popup_Menu::UI_Popup_Dictionary),
              "Notice_Point", kPoint, "Notice_Point");
    GameObject* quest = entry(1, "Btn_Quest", "Popup_Menu_Button_Quest", &UI_Popup_Menu::UI_Popup_Quest);
    menu->Achievement_Quest_Point = Badge(*quest, "Notice_Point", kPoint, "Notice_Point");
    // The quest button has two badges, so this one mirrors the first across the middle: {122, 30}
    // becomes {122, -30}, the bottom right corner.
    menu->Daily_Quest_Point = Badge(*quest, "Daily_Point", {kPoint.x, -kPoint.y, 0}, "Notice_Point");
    entry(2, "Btn_Rank", "Popup_Menu_Button_Rank", &UI_Popup_Menu::UI_Rank);
    entry(3, "Btn_Option", "Popup_Menu_Button_Option", &UI_Popup_Menu::UI_Option);
    entry(4, "Btn_Attendance", "Popup_Menu_Button_Attendance", &UI_Popup_Menu::UI_Popup_Attend);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", {0, -200, 0}, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Popup_Menu::kPopup); });
  });
}
