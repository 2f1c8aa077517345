/*
 * Signs and checks purchase receipts and reads the product catalogue out of the settings.
 * SignReceipt hashes the receipt's order text under a key, and CheckReceipt signs the same fields
 * again and compares, so both sides must build that text alike. Nothing here keeps state between
 * calls.
 */
#include "platform/purchases.h"

#include "platform/hashing.h"
#include "platform/log.h"

namespace plat {

// The signature itself is left out. A change to the field order or the separators makes receipts
// signed earlier fail their check.
std::string PurchaseReceipt::OrderText() const { return orderId + "\n" + productId + "\n" + purchaseTime; }

std::string SignReceipt(const PurchaseReceipt& receipt, const std::string& key) {
  return HmacSha256Hex(key, receipt.OrderText());
}

ReceiptCheck CheckReceipt(const PurchaseReceipt& receipt, const std::string& expectedProduct, const std::string& key) {
  if (key.empty()) return ReceiptCheck::NoKey;
  // purchaseTime may be empty here, though the signature still covers it.
  if (receipt.orderId.empty() || receipt.productId.empty() || receipt.signature.empty())
    return ReceiptCheck::Incomplete;
  if (!ConstantTimeEquals(receipt.signature, SignReceipt(receipt, key))) return ReceiptCheck::BadSignature;
  // Compared after the signature, so WrongProduct means a properly signed receipt for something
  // else.
  if (receipt.productId != expectedProduct) return ReceiptCheck::WrongProduct;
  return ReceiptCheck::Valid;
}

const char* Describe(ReceiptCheck check) {
  switch (check) {
    case ReceiptCheck::Valid: return "valid";
    case ReceiptCheck::NoKey: return "no receipt key is set";
    case ReceiptCheck::BadSignature: return "the signature does not match";
    case ReceiptCheck::WrongProduct: return "the receipt is for another product";
    case ReceiptCheck::Incomplete: return "the receipt is incomplete";
  }
  return "unknown";
}

std::vector<Product> CatalogueFromSettings(const Settings& settings) {
  std::vector<Product> products;
  const Json list = settings.GetJson("purchases_catalogue");
  if (list.is_null()) return products;
  if (!list.is_array()) {
    Log::Error("purchases: purchases_catalogue is not a list; no product can be bought");
    return products;
  }
  for (const Json& entry : list) {
    // A field that is missing or not a string reads as empty text. An entry that is not an object
    // therefore gets an empty id and is dropped below.
    auto text = [&entry](const char* field) {
      auto it = entry.is_object() ? entry.find(field) : entry.end();
      return entry.is_object() && it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    Product product{text("id"), text("title"), text("price")};
    if (product.id.empty()) {
      Log::Error("purchases: a catalogue entry without an id is left out");
      continue;
    }
    products.push_back(std::move(product));
  }
  return products;
}

}  // namespace plat
