#pragma once
// In-app purchasing: a catalogue of products and a store sheet that buys one
// of them. Ours is a local stand-in (purchases_standin.h). The answer to a
// purchase comes later, on the loop, never inside the call, and only once.
//
// A completed purchase hands a receipt. The game grants goods only on a
// receipt that checks: an HMAC-SHA256 over its order text under the receipt
// key of the installation's settings, for the product that was asked for.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace plat {

struct Product {
  std::string id;
  std::string title;
  std::string priceLabel;  // as the store shows it, currency and all
};

struct PurchaseReceipt {
  std::string orderId, productId, purchaseTime;
  std::string signature;  // lower-case hex HMAC-SHA256 of OrderText()
  std::string OrderText() const;
};

struct PurchaseResult {
  bool completed = false;
  bool cancelled = false;  // the person closed the sheet
  std::string error;       // why it failed; empty when completed or cancelled
  PurchaseReceipt receipt;
};

class Purchasing {
 public:
  using Done = std::function<void(const PurchaseResult&)>;
  virtual ~Purchasing() = default;
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  // Opens the store sheet for the product; `done` hears the outcome once.
  virtual void Purchase(const std::string& productId, Done done) = 0;
};

// The settings key of the receipt key; the installation's, never built in.
inline constexpr const char* kReceiptKeySetting = "purchases_receipt_key";

// The signature of a receipt under the key.
std::string SignReceipt(const PurchaseReceipt& receipt, const std::string& key);

enum class ReceiptCheck { Valid, NoKey, BadSignature, WrongProduct, Incomplete };
// Whether the receipt is one of ours for that product. An empty key checks nothing.
ReceiptCheck CheckReceipt(const PurchaseReceipt& receipt, const std::string& expectedProduct, const std::string& key);
const char* Describe(ReceiptCheck check);

// The catalogue as the settings give it: "purchases_catalogue", a list of
// {"id", "title", "price"}; entries without an id are left out with a log line.
std::vector<Product> CatalogueFromSettings(const Settings& settings);

}  // namespace plat
