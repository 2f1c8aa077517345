/*
 * Turns presses on hair-room objects into actions and runs the two popups that buy the sale-stand
 * field and shorten its build. Hairshop_Tap_Object wires press, release and pointer exit once in
 * Awake, and its subclasses supply Action: one goes straight to HairManager, the other two open a
 * popup. The popups' own button handlers then spend the apples or ask for the video, and hand the
 * result to HairManager or the ad dispatcher.
 */
#include "screens/UI_Hairshop_Opening.h"

#include "core/GetText.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "screens/Stand_Screens_Common.h"
#include "services/ADManager.h"
#include "shop/HairManager.h"
#include "shop/Room_Taps.h"

using namespace stand_screens;

namespace {
void Hide(const char* popup) { plat::Runtime::Current().popups().Hide(popup); }
}  // namespace

// ---- The room's objects ----

void Hairshop_Tap_Object::Awake() {
  plat::GameObject* self = gameObject();
  self->onPress = Guard([this] { room::Press_Select(gameObject()); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

void Hairshop_Tap_Object::Release() {
  On_Release();
  plat::GameObject* self = gameObject();
  // Read before the unselect below, which would otherwise clear the very selection this tests. A
  // pointer that left the object has already unselected it, so that release does nothing.
  const bool acts = !room::Popup_Visible() && room::Is_Selected(self);
  room::Unselect_If_Selected(self);
  if (acts) Action();
}

void UI_Buy_Hairshop::Start() {
  if (auto* text = buy_text ? buy_text->GetComponent<GetText>() : nullptr) text->Get_Text();
}

void UI_Buy_Hairshop::On_Release() { Touch(); }

void UI_Buy_Hairshop::Action() {
  if (HairManager::instance) HairManager::instance->Buy_Hairshop();
}

void UI_Buy_Salestand::Action() { plat::Runtime::Current().popups().Show(kPopup); }

void UI_Salestand_OpenTime::Action() { plat::Runtime::Current().popups().Show(kPopup); }

// ---- Buying the field ----

void UI_Salestand_Popup_Buy::Salestand_Buy() {
  Touch();
  auto* resources = ResourcesManager::instance;
  // Exactly 100000 apples is enough; 99999 gets the message instead. The popup closes either way.
  if (!resources || int(resources->Value_Apple) < kFieldApples) {
    Message("Popup_Apple_Message_00");
  } else if (resources->Update_Apple("-", kFieldApples, 0) && HairManager::instance) {
    HairManager::instance->Buy_Salestand_Field();
  }
  Hide(kPopup);
}

void UI_Salestand_Popup_Buy::Salestand_Cancle() {
  Touch();
  Hide(kPopup);
}

// ---- Shortening the build ----

void UI_Salestand_Popup_Ad::Active_Cancle() {
  if (!Btn_Cancle) return;
  // Shrunk to nothing, it takes no tap either.
  Btn_Cancle->scale = {0, 0, 1};
  if (Btn_Cancle->button) Btn_Cancle->button->interactable = false;
  StartCoroutine(Show_Cancle(), "Show_Cancle");
}

plat::Co UI_Salestand_Popup_Ad::Show_Cancle() {
  co_await plat::Wait(kCancleDelaySeconds);
  // Checked again because the button is read anew after the two-second wait.
  if (!Btn_Cancle) co_return;
  Btn_Cancle->scale = {1, 1, 1};
  if (Btn_Cancle->button) Btn_Cancle->button->interactable = true;
}

void UI_Salestand_Popup_Ad::Salestand_ViewAd() {
  Touch();
  // The dispatcher takes the build time off and closes this popup itself.
  if (ADManager::instance) ADManager::instance->ViewAD(ADType::Open_Salestand);
}

void UI_Salestand_Popup_Ad::Salestand_Cancle() {
  Touch();
  Hide(kPopup);
}
