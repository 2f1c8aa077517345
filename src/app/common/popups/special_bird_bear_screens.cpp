/*
 * Registers the human bird's and the polar bear's offers through one template, which differs
 * between them only in controller type, popup name, picture, text keys and the two methods behind
 * the buttons. When a popup is built, its controller is added to the root and both buttons keep a
 * pointer to it.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "guests/UI_SpecialGuest_Humanbird.h"
#include "guests/UI_SpecialGuest_Polibear.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// The picture covers x from -265 to -115 and the message from -110 to 250, so they stand 5 apart
// and inside the small panel's 300 either side. Widening one means moving the other.
constexpr Vec3 kGuestAt{-190, 30, 0};
constexpr Size kGuestBox{150, 150};
constexpr Vec3 kOfferAt{70, 30, 0};
constexpr Size kOfferBox{360, 150};

// Text table keys, not the texts themselves. The struct holds bare pointers, so the strings must
// last as long as the registered popup; string literals do.
struct OfferTexts {
  const char* title;
  const char* message;
  const char* cancel;
  const char* watch;
};

// A special guest's offer: the guest's picture, what it offers, decline and watch.
template <typename Offer>
void RegisterOffer(plat::Runtime& rt, const char* popup, const char* sprite, const OfferTexts& texts,
                   void (Offer::*watch)(), void (Offer::*decline)()) {
  // Capturing by value copies the OfferTexts struct, although it came in by reference. This is
  // needed because the callers pass a temporary that is gone once the registration returns.
  rt.popups().Register(popup, [=](GameObject& root) {
    Frame(root, kSmallPanel, texts.title);
    Image(root, "Image_Guest", sprite, kGuestAt, kGuestBox);
    Text(root, "Label_Message", texts.message, kOfferAt, kOfferBox);
    auto* offer = root.AddComponent<Offer>();
    TextButton(root, "Btn_Cancle", texts.cancel, ButtonAt(-1), kButton, kNegative,
               [offer, decline] { (offer->*decline)(); });
    TextButton(root, "Btn_ViewAd", texts.watch, ButtonAt(1), kButton, kPositive, [offer, watch] { (offer->*watch)(); });
  });
}
}  // namespace

void RegisterBirdBearScreens(plat::Runtime& rt) {
  // The watch method comes first and the decline method second. Both have the same type, so
  // swapping them would still compile and would cross the two buttons.
  RegisterOffer<UI_SpecialGuest_Humanbird>(
      rt, Guest_Special_HumanBird::kPopup, "Special_HumanBird",
      {"Popup_Special_Humanbird_Title", "Popup_Special_Humanbird_Content", "Popup_Special_Humanbird_Button_Cancle",
       "Popup_Special_Humanbird_Button_Ad"},
      &UI_SpecialGuest_Humanbird::Special_Promote, &UI_SpecialGuest_Humanbird::Special_Cancle);
  RegisterOffer<UI_SpecialGuest_Polibear>(rt, Guest_Special_Polibear::kPopup, "Special_Polibear",
                                          {"Popup_Special_Polibear_Title", "Popup_Special_Polibear_Content",
                                           "Popup_Special_Polibear_Button_Cancle", "Popup_Special_Polibear_Button_Ad"},
                                          &UI_SpecialGuest_Polibear::Special_Polibear,
                                          &UI_SpecialGuest_Polibear::Special_Cancle);
}
