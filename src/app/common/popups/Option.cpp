/*
 * Builds the settings popup around one UI_Option component. Local helpers place captioned switches
 * and plain buttons on a numbered grid and bind each to a member function of the component. Status
 * lines below the grid start empty, and their pointers go to the component, as do those of the
 * switches, the Facebook button and the cheat button.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/CheatManager.h"
#include "core/UI_Option.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// A switch's cell: its words on the left, the switch on the right.
constexpr Vec3 kToggleCaption{-50, 0, 0};
// The caption reaches from -132.5 to 32.5 around the cell's centre and the switch from 35 to 135,
// so a wider caption box would run under the switch.
constexpr Size kToggleCaptionBox{165, 76};
constexpr Vec3 kToggleSwitch{85, 0, 0};
constexpr Size kToggleSwitchBox{100, 58};
}  // namespace

void RegisterOption(plat::Runtime& rt) {
  rt.popups().Register(UI_Option::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Option_Title");
    auto* option = root.AddComponent<UI_Option>();
    // Wraps a member function as a click handler. The inner lambda copies the component pointer
    // and the member pointer, so it stays usable after this builder returns.
    auto call = [option](void (UI_Option::*handler)()) { return [option, handler] { (option->*handler)(); }; };
    auto button = [&](const char* name, const char* key, int cell, void (UI_Option::*handler)()) {
      return TextButton(root, name, key, GridCell(cell), kGridButton, kNeutral, call(handler));
    };
    // A switch shows its state by its picture, so its words stand beside it, not on it.
    auto toggle = [&](const char* name, const char* key, int cell, void (UI_Option::*handler)()) {
      const Vec3 at = GridCell(cell);
      Text(root, std::string(name) + "_Caption", key, at + kToggleCaption, kToggleCaptionBox,
           TextStyle{}.Aligned(plat::TextAlign::Right));
      // Drawn as on at first, whatever the saved setting is; the component has the object and both
      // pictures to correct it.
      return Button(root, name, at + kToggleSwitch, kToggleSwitchBox, "Switch_On", call(handler));
    };
    option->Btn_BGM = toggle("Btn_BGM", "Popup_Option_Button_BGM", 0, &UI_Option::BGM_Switch);
    // The "on" picture comes first, and the sound effects switch below keeps the same order.
    option->Sprite_BGM = {"Switch_On", "Switch_Off"};
    option->Btn_SFX = toggle("Btn_SFX", "Popup_Option_Button_SFX", 1, &UI_Option::SFX_Switch);
    option->Sprite_SFX = {"Switch_On", "Switch_Off"};
    button("Btn_Language", "Popup_Option_Button_Language", 2, &UI_Option::Translation_Language);
    button("Btn_Rename", "Popup_Option_Button_Rename", 3, &UI_Option::Open_Rename);
    option->FB_Btn = button("FB_Btn", "Popup_Option_Button_Facebook", 4, &UI_Option::FB_Connect);
    button("Btn_Cloud", "Popup_Option_Button_Cloud", 5, &UI_Option::Cloud_Save);
    // Borrows just the height of cell 6 and centres a wide line there, which is why no button is
    // given cell 6 or 7.
    option->FB_Status = Label(root, "FB_Status", "", {0, GridCell(6).y, 0}, {560, 80}, TextStyle{}.Sized(24, 22));
    // Goes to CheatManager instead of UI_Option, so the button helper does not fit. The instance
    // is looked up at each click and may be null, in which case nothing happens.
    option->_cheat = TextButton(root, "Btn_Cheat", "Popup_Option_Button_Cheat", GridCell(8), kGridButton, kNeutral, [] {
      if (CheatManager::instnace) CheatManager::instnace->Open_Cheat();
    });
    const TextStyle small = TextStyle{}.Sized(24, 22);
    option->Text_StoreName = Label(root, "Text_StoreName", "", {0, -190, 0}, {560, 44}, small);
    option->Text_Dday = Label(root, "Text_Dday", "", {0, -240, 0}, {560, 44}, small);
    option->Text_GameVer = Label(root, "Text_GameVer", "", {0, -290, 0}, {560, 44}, small);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative, [option] {
      // The banner is hidden first, while the popup is still shown.
      option->Hide_Banner();
      plat::Runtime::Current().popups().Hide(UI_Option::kPopup);
    });
  });
}
