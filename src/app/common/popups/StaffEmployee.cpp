/*
 * Registers the popup for hiring staff, with a massage column and a hair column around the centre
 * and a churu gift below. Both columns come from one helper, which takes the component method to
 * call as a member pointer and returns the price label through an out parameter. The component
 * gets the root as its UI, and the gift button calls it directly.
 */
#include "app/common/popups/hire_screens.h"
#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Employee.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kPanel{640, 800};
constexpr Size kPortrait{200, 200};
constexpr Size kPriceIcon{48, 48};
constexpr Size kPriceLabel{140, 48};
constexpr Size kCaption{260, 48};
constexpr float kColumn = 150;
constexpr float kGiftY = -200;

// One kind's column: its picture, caption, price and hire button.
GameObject* Hire_Column(GameObject& root, UI_Staff_Employee* hire, float x, const char* kind, const char* portrait,
                        const char* captionKey, GameObject** price, void (UI_Staff_Employee::*handler)(GameObject*)) {
  const std::string name = std::string("Employee_") + kind;
  Image(root, name + "_Portrait", portrait, {x, 200, 0}, kPortrait);
  Text(root, name + "_Caption", captionKey, {x, 70, 0}, kCaption);
  Image(root, name + "_Churu", "Icon_Churu", {x - 50, 10, 0}, kPriceIcon);
  *price = Label(root, name + "_Price", "", {x + 40, 10, 0}, kPriceLabel, TextStyle{}.Aligned(plat::TextAlign::Left));
  // The button is made with an empty handler because the real one must pass the button itself, and
  // that pointer exists only once TextButton has returned.
  GameObject* button =
      TextButton(root, "Btn_" + name, "Popup_Employee_Button_Hire", {x, -70, 0}, kButton, kPositive, {});
  button->button->AddListener([hire, button, handler] { (hire->*handler)(button); });
  // Pressing reports the button through onPress, separately from the hire call, which hangs on the
  // button's own listener. Both name the same button, so the component can tell the columns apart.
  button->onPress = [hire, button] { hire->_SelectButton(button); };
  return button;
}
}  // namespace

void RegisterStaffEmployee(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff_Employee::kPopup, [](GameObject& root) {
    Frame(root, kPanel, "Popup_Employee_Title");
    auto* hire = root.AddComponent<UI_Staff_Employee>();
    hire->UI = &root;
    Hire_Column(root, hire, -kColumn, "Massage", "Massage_Staff_Portrait_0", "Popup_Employee_Caption_Massage",
                &hire->massage_price_txt, &UI_Staff_Employee::Employee_Staff_Massage);
    Hire_Column(root, hire, kColumn, "Hair", "Hair_Staff_Portrait_0", "Popup_Employee_Caption_Hair",
                &hire->hair_price_txt, &UI_Staff_Employee::Employee_Staff_Hair);

    hire->Churu_Icon = Image(root, "Churu_Icon", "Item_Churu", {-170, kGiftY, 0}, {120, 120});
    hire->Get_Churu = TextButton(root, "Get_Churu", "Popup_Employee_Button_Gift", {60, kGiftY, 0}, kWideButton,
                                 kNeutral, [hire] { hire->Get_FreeChuru(); });
    // Takes the same place as the Get_Churu button, at 60, -200. Neither is switched off here; the
    // component holds both pointers for that choice.
    hire->Got_Churu = Text(root, "Got_Churu", "Popup_Employee_Gift_Got", {60, kGiftY, 0}, {300, 60});
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", {0, -330, 0}, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Staff_Employee::kPopup); });
  });
}
