/*
 * Runs the hire popup and the spot in the room that opens it. On waking, the popup fills in its
 * prices and the gift and locks the hire buttons until the delay begun in Start has passed. Both
 * buttons lead into Hire, which checks the tap, the shop, the churu and the place in that order,
 * has a candidate rolled, hands the price to the result card and closes this popup. The spot
 * splits a tap into press, release and exit, and opens the popup on release.
 */
#include "screens/UI_Staff_Employee.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "progression/TutorialManager.h"
#include "screens/UI_Staff_Employee_Kinds.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "services/ToolAdsManager.h"

namespace {

void Touch() { SoundManager::Play(SoundManager::Touch); }

// Without the game manager or the text table the message is dropped silently.
void Message(const char* key) {
  if (GameManager::instance && Json_TextData::instance)
    GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData(key));
}

// A tutorial table that is not there counts as not done, which makes Show_Price offer the massage
// hire for free.
bool Hire_Tutorial_Done() {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_EmployeeStaff);
}

Data_User* User() { return Json_UserData::instance ? Json_UserData::instance->UserData.get() : nullptr; }

}  // namespace

void UI_Staff_Employee::OnSingletonAwake() {
  Show_Banner();
  Show_Price();
  Check_FreeChuru();
  // Locked here rather than in Start, so that the buttons are already dead before the delay is
  // even scheduled.
  isDelay = true;
}

void UI_Staff_Employee::Start() {
  plat::Runtime::Current().tweens().Delay(kDelaySeconds, Guard([this] { OnDelay(); }));
}

void UI_Staff_Employee::Show_Banner() {
  auto* gm = GameManager::instance;
  // The banner is asked for only once start-up is over and no tutorial runs. The same loadBanner
  // flag goes to the hiding call.
  ToolAdsManager::Show_Screen_Banner(loadBanner, gm && gm->isGameInitialize && !gm->isTutorial);
}

void UI_Staff_Employee::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Staff_Employee::Show_Price() {
  // The massage hire is free until the hire tutorial is done; the hair hire costs 30 in either
  // case.
  massage_employee_price = Hire_Tutorial_Done() ? kPrice : 0;
  hair_employee_price = kPrice;
  auto show = [](plat::GameObject* label, int price) {
    if (!label || !label->label) return;
    // A price of 0 is shown as the word for free; if the text table is missing it falls back to
    // "0".
    label->label->text = price == 0 && Json_TextData::instance ? Json_TextData::instance->GetTextData("Restroom_Free")
                                                               : std::to_string(price);
  };
  show(massage_price_txt, massage_employee_price);
  show(hair_price_txt, hair_employee_price);
}

void UI_Staff_Employee::Check_FreeChuru() {
  const Data_User* user = User();
  // Without a user record the gift counts as taken, so none is offered that could not be recorded.
  const bool taken = !user || int(user->UserData_Free_Employee) != 0;
  if (Got_Churu) Got_Churu->SetActive(taken);
  if (Get_Churu) Get_Churu->SetActive(!taken);
  if (taken || !Churu_Icon) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // Stops whatever tween still runs on the icon, so that two loops do not pull at its scale.
  tweens.KillTarget(Churu_Icon);
  Churu_Icon->scale = {0.6f, 0.6f, 1};
  auto step = [&](float to, double seconds, plat::Ease ease) {
    auto tween = tweens.Scale(Churu_Icon, {to, to, 1}, seconds);
    tween->SetEase(ease);
    return tween;
  };
  // One round takes 0.3 + 0.6 + 0.2 = 1.1 seconds and goes 0.6, 0.5, 0.7, 0.6. It ends at the
  // scale it began with, so the repeat does not jump.
  tweens.NewSequence()
      ->Append(step(0.5f, 0.3, plat::Ease::Linear))
      .Append(step(0.7f, 0.6, plat::Ease::OutElastic))
      .Append(step(0.6f, 0.2, plat::Ease::Linear))
      .SetLoops(-1);
}

void UI_Staff_Employee::Get_FreeChuru() {
  Data_User* user = User();
  // A second tap stops here, because the first one has already set the flag.
  if (!user || int(user->UserData_Free_Employee) != 0) return;
  Touch();
  // Must be set before the credit, which does the saving; set afterwards, the flag would miss that
  // save.
  user->UserData_Free_Employee = 1;
  // The credit saves the user record, the taken gift with it.
  if (ResourcesManager::instance)
    ResourcesManager::instance->Update_Churu("+", kFreeChuru, 0);
  else if (Json_UserData::instance)
    Json_UserData::instance->Save_Json_UserData();
  // Redraws at once, so the offer gives way to the taken mark.
  Check_FreeChuru();
}

void UI_Staff_Employee::Employee_Staff_Massage(plat::GameObject* obj) {
  Hire(hire_kinds::kMassage, obj, staff_massage_inven, massage_employee_price);
}

void UI_Staff_Employee::Employee_Staff_Hair(plat::GameObject* obj) {
  Hire(hire_kinds::kHair, obj, staff_hair_inven, hair_employee_price);
}

// Takes the hire as far as the result card. Each check returns before anything is rolled, and the
// card alone charges the price, so an early return costs the player nothing.
void UI_Staff_Employee::Hire(const std::string& staff_class, plat::GameObject* obj, int named, int price) {
  if (isDelay) return;
  Touch();
  // The pressed object must be the one last stored through _SelectButton; another one gets the
  // touch sound but no hire.
  if (obj != selectBtn) return;
  const bool hair = staff_class == hire_kinds::kHair;
  if (hair) {
    const Data_User* user = User();
    // A missing user record counts as a closed hair shop.
    if (!user || int(user->UserData_Hair_Open) != 1) return Message("Popup_Hairshop_Message_01");
  }
  // At a price of 30, 29 churu are refused and 30 pass; the free tutorial hire passes with 0. This
  // test also guarantees the manager that is used without a check further down.
  if (!ResourcesManager::instance || int(ResourcesManager::instance->Value_Churu) < price)
    return Message("Popup_Churu_Message_00");
  // Nothing is paid here: the card takes the price when its candidate is kept.
  const int position = hire_kinds::Free_Position(staff_class, named);
  // Negative both when the named place cannot be used and when a search found no free one.
  if (position < 0) return Message("Popup_Employ_Message_00");
  if (!hire_kinds::Roll(staff_class, position)) {
    plat::Log::Error("No " + staff_class + " candidate could be rolled for place " + std::to_string(position));
    return;
  }
  if (hair)
    data_hair_inven = Json_Staff_Hair_Inven::instance->List_Hair_Inven[size_t(position)];
  else
    data_massage_inven = Json_Staff_Massage_Inven::instance->List_Massage_Inven[size_t(position)];

  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* card = popups.Show(UI_Staff_Employee_Result::kPopup);
  auto* result = card ? card->GetComponentInChildren<UI_Staff_Employee_Result>() : nullptr;
  // This popup stays open when the card cannot be shown, since it is hidden only after the card is
  // filled.
  if (!result) {
    plat::Log::Error(std::string("No ") + UI_Staff_Employee_Result::kPopup + " to show the candidate on");
    return;
  }
  // The card's Employee_Pick sets this layer to 2 when it closes.
  ResourcesManager::instance->SortLayer_Resources(0);
  // The card charges this amount, not a price of its own, so a hire offered for free is also kept
  // for free.
  result->employee_price = price;
  result->Show_StaffData();
  popups.Hide(kPopup);
  // Applies to the first massage hire only, while its tutorial is still open.
  if (!hair && !Hire_Tutorial_Done() && TutorialManager::instance && TutorialManager::instance->Tutorial_Alpha)
    TutorialManager::instance->Tutorial_Alpha->SetActive(false);
}

void UI_Employee_Staff_Select::Awake() {
  plat::GameObject* spot = gameObject();
  spot->onPress = [this] { Press(); };
  spot->onRelease = [this] { Release(); };
  spot->onPointerExit = [this] { Exit(); };
}

void UI_Employee_Staff_Select::Open_Employee_Staff() {
  plat::Runtime::Current().popups().Show(UI_Staff_Employee::kPopup);
}

void UI_Employee_Staff_Select::Press() {
  auto* gm = GameManager::instance;
  // Ignores a press while a popup is up or when this spot is already the selected one.
  if (!gm || plat::Runtime::Current().popups().IsAnyVisible() || gm->Select_Guest == gameObject()) return;
  gm->Select_Scale(gameObject());
}

void UI_Employee_Staff_Select::Release() {
  Touch();
  auto* gm = GameManager::instance;
  if (!gm) return;
  // The release counts only if this spot is still the selected one and no popup has come up since
  // the press.
  if (!plat::Runtime::Current().popups().IsAnyVisible() && gm->Select_Guest == gameObject()) {
    // Before start-up ends only the tutorial's hiring step may open it.
    auto* tutorial = TutorialManager::instance;
    if (gm->isGameInitialize) {
      Open_Employee_Staff();
    } else if (tutorial && tutorial->Tutorial_Employee_Staff) {
      Open_Employee_Staff();
      // The tutorial moves on after the popup has been opened, and not again once the hire
      // tutorial is done.
      if (!Hire_Tutorial_Done()) tutorial->Tutorial_Employee_Step3();
    }
  }
  // Undoes the press scaling even when the release opened nothing.
  gm->UnSelect_Scale(gameObject());
}

// A pointer that slides off takes the scaling back without opening the popup. The test keeps it
// from touching another object's selection.
void UI_Employee_Staff_Select::Exit() {
  auto* gm = GameManager::instance;
  if (gm && gm->Select_Guest == gameObject()) gm->UnSelect_Scale(gameObject());
}
