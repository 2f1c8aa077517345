/*
 * Sells one product and settles the answer. Purchase_Product fixes the outcomes at the tap and
 * passes them to the service's callback; Settle, which is static, then calls at most one of them.
 * purchasing_ blocks a second tap until the answer comes.
 */
#include "services/Store_Purchase_Button.h"

#include <utility>

#include "platform/env.h"
#include "platform/log.h"
#include "services/Store_Labels.h"

void Store_Purchase_Button::Start() {
  auto& env = plat::Env::Current();
  if (!priceText || !env.purchases) return;
  // What the item already wrote there (sold out, a cool-down) outranks the catalogue.
  if (priceText->label && !priceText->label->text.empty()) return;
  if (auto product = env.purchases->FindProduct(productId)) store_labels::Set(priceText, product->priceLabel);
}

void Store_Purchase_Button::Purchase_Product() {
  if (purchasing_) return;
  auto& env = plat::Env::Current();
  if (!env.purchases) {
    plat::Log::Error("Purchase failed: no purchasing service");
    if (onPurchaseFailed) onPurchaseFailed();
    return;
  }
  // Set before the call, so that an answer arriving at once still clears it afterwards.
  purchasing_ = true;
  auto answered = Guard([this] { purchasing_ = false; });
  // Holds copies and no direct use of this button, so the answer can be settled after the button
  // is gone.
  env.purchases->Purchase(productId, [answered, product = productId, outcomes = Outcomes_Now(),
                                      settled = false](const plat::PurchaseResult& result) mutable {
    // exchange returns false for the first answer and true for a repeated one, which stops here.
    if (std::exchange(settled, true)) return;  // one sheet pays once
    answered();
    Settle(product, result, outcomes);
  });
}

void Store_Purchase_Button::On_Purchase_Result(const plat::PurchaseResult& result) {
  purchasing_ = false;
  Settle(productId, result, Outcomes_Now());
}

Store_Purchase_Button::Outcomes Store_Purchase_Button::Outcomes_Now() const {
  // offerGrant runs now, so a later change of the offer does not alter what this purchase pays.
  return {offerGrant ? offerGrant() : Grant{}, onPurchaseFailed, onPurchaseCancelled};
}

void Store_Purchase_Button::Settle(const std::string& product, const plat::PurchaseResult& result,
                                   const Outcomes& outcomes) {
  const auto& [grant, failed, cancelled] = outcomes;
  // A result flagged both cancelled and completed is not a cancel; it goes on to the receipt
  // check.
  if (result.cancelled && !result.completed) {
    plat::Log::Info("Purchase cancelled: " + product);
    if (cancelled)
      cancelled();
    else if (failed)
      failed();
    return;
  }
  if (!result.completed) {
    plat::Log::Info("Purchase failed: " + product + ", " + result.error);
    if (failed) failed();
    return;
  }
  const std::string key = plat::Env::Current().settings.GetString(plat::kReceiptKeySetting);
  // The receipt is checked against the product captured at the tap.
  const plat::ReceiptCheck check = plat::CheckReceipt(result.receipt, product, key);
  if (check != plat::ReceiptCheck::Valid) {
    plat::Log::Error("Purchase refused: the receipt of order " + result.receipt.orderId + " for " + product +
                     " does not check (" + plat::Describe(check) + ")");
    if (failed) failed();
    return;
  }
  plat::Log::Info("Purchase complete: " + product + ", order " + result.receipt.orderId);
  if (grant) grant();
}
