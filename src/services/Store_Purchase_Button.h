#pragma once
// A purchase button of the store: a tap opens the purchasing service's sheet
// for its product; a purchase whose receipt checks pays the grant that
// `offerGrant` gave at the tap; a sheet the player closed calls
// `onPurchaseCancelled`, any other outcome `onPurchaseFailed`.
// Its price label shows the catalogue's price, unless its item has written
// the label first. Goods are granted on nothing
// but a receipt that checks.
//
// The sheet may outlive the button (the store closed meanwhile): the answer is
// still settled, so a paid purchase is never lost; only the button's own state
// goes with it.
#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/purchases.h"

class Store_Purchase_Button : public plat::Behaviour {
 public:
  using Grant = std::function<void()>;

  std::string productId;                  // bound in the scene
  plat::GameObject* priceText = nullptr;  // shows the catalogue's price; may be null
  // Asked at the tap for what the offer gives then. The grant it returns and
  // `onPurchaseFailed` must hold nothing of the popup.
  std::function<Grant()> offerGrant;
  std::function<void()> onPurchaseFailed;
  std::function<void()> onPurchaseCancelled;  // unset: a cancel is reported as a failure

  void Start() override;
  void Purchase_Product();
  // Whether a purchase of this product is answered and not yet heard back.
  bool isPurchasing() const { return purchasing_; }
  // The outcome of a purchase of the offer as it shows now, as the service answers it.
  void On_Purchase_Result(const plat::PurchaseResult& result);

  struct Outcomes {
    Grant grant;
    std::function<void()> failed, cancelled;
  };
  // The outcome of a purchase of `product`: `grant` once on a receipt that
  // checks, `cancelled` when the player closed the sheet, `failed` on anything else.
  static void Settle(const std::string& product, const plat::PurchaseResult& result, const Outcomes& outcomes);

 private:
  Outcomes Outcomes_Now() const;
  bool purchasing_ = false;
};
