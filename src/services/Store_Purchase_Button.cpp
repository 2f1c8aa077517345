#include "services/Store_Purchase_Button.h"

#include "platform/env.h"
#include "platform/log.h"

void Store_Purchase_Button::Start() {
  auto& env = plat::Env::Current();
  if (!priceText || !env.purchases) return;
  if (auto product = env.purchases->FindProduct(productId)) {
    if (!priceText->label) priceText->label.emplace();
    priceText->label->localised = false;
    priceText->label->text = product->priceLabel;
  }
}

void Store_Purchase_Button::Purchase_Product() {
  if (purchasing_) return;
  auto& env = plat::Env::Current();
  if (!env.purchases) {
    plat::Log::Error("Purchase failed: no purchasing service");
    if (onPurchaseFailed) onPurchaseFailed();
    return;
  }
  purchasing_ = true;
  env.purchases->Purchase(productId, Guard([this](const plat::PurchaseResult& result) { On_Purchase_Result(result); }));
}

void Store_Purchase_Button::On_Purchase_Result(const plat::PurchaseResult& result) {
  purchasing_ = false;
  if (!result.completed) {
    plat::Log::Info("Purchase failed: " + productId + ", " + result.error);
    if (onPurchaseFailed) onPurchaseFailed();
    return;
  }
  const std::string key = plat::Env::Current().settings.GetString(plat::kReceiptKeySetting);
  const plat::ReceiptCheck check = plat::CheckReceipt(result.receipt, productId, key);
  if (check != plat::ReceiptCheck::Valid) {
    plat::Log::Error("Purchase refused: the receipt of order " + result.receipt.orderId + " for " + productId +
                     " does not check (" + plat::Describe(check) + ")");
    if (onPurchaseFailed) onPurchaseFailed();
    return;
  }
  plat::Log::Info("Purchase complete: " + productId + ", order " + result.receipt.orderId);
  if (onPurchaseComplete) onPurchaseComplete();
}
