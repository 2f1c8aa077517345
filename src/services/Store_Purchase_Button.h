#pragma once
// A purchase button of the store: a tap opens the purchasing service's sheet
// for its product; a purchase whose receipt checks calls `onPurchaseComplete`,
// any other outcome `onPurchaseFailed`. Its price label shows the catalogue's
// price. Goods are granted on nothing but a receipt that checks.
#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/purchases.h"

class Store_Purchase_Button : public plat::Behaviour {
 public:
  std::string productId;                // bound in the scene
  plat::GameObject* priceText = nullptr;  // shows the catalogue's price; may be null
  std::function<void()> onPurchaseComplete, onPurchaseFailed;

  void Start() override;
  void Purchase_Product();
  // Whether a purchase of this product is answered and not yet heard back.
  bool isPurchasing() const { return purchasing_; }
  // The outcome of a purchase, as the service answers it.
  void On_Purchase_Result(const plat::PurchaseResult& result);

 private:
  bool purchasing_ = false;
};
