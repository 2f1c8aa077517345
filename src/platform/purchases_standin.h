#pragma once
// The purchasing stand-in: what a store's purchase sheet does in the ways the
// game can observe. Buying a product shows a sheet over the window (the
// product, its price, a pay and a cancel button); paying completes or fails
// as its settings or a test choose, and a completed purchase hands a receipt
// signed with the installation's receipt key. Every answer comes a little
// later on the loop.
//
//   plat::PurchasesStandin purchases(plat::PurchasesStandinConfig::FromSettings(env.settings));
//   purchases.config().outcome = plat::PurchaseOutcome::Failed;  // a test picks the next outcome
//   plat::PurchasesStandin live(env.settings);  // the game's: settings read at each purchase
//
// Settings (defaults in resources/settings_default.json):
//   "purchases_standin_outcome"        "completed" | "failed" | "bad_receipt"
//   "purchases_standin_sheet_seconds"  0: the sheet waits for the person; more: it pays by itself after that long
//   "purchases_receipt_key"            the key receipts are signed and checked with
//   "purchases_catalogue"              [{"id", "title", "price"}, ...]
#include <memory>
#include <optional>
#include <vector>

#include "platform/object.h"
#include "platform/purchases.h"
#include "platform/settings.h"

namespace plat {

// bad_receipt: the purchase completes, but its receipt is not signed with the key.
enum class PurchaseOutcome { Completed, Failed, BadReceipt };

struct PurchasesStandinConfig {
  PurchaseOutcome outcome = PurchaseOutcome::Completed;
  double sheetSeconds = 0;
  std::string receiptKey;
  std::vector<Product> catalogue;
  double latencySeconds = 0.05;  // loop seconds before the sheet shows, and after it closes

  static PurchasesStandinConfig FromSettings(const Settings& settings);
  static std::optional<PurchaseOutcome> ParseOutcome(const std::string& text);
};

class PurchasesStandin : public Purchasing {
 public:
  static constexpr const char* kSheet = "PurchaseSheet";
  static constexpr const char* kPayButton = "PurchaseSheet_Pay";
  static constexpr const char* kCancelButton = "PurchaseSheet_Cancel";

  explicit PurchasesStandin(PurchasesStandinConfig config = {});
  // Reads its configuration from the settings again at every purchase, so a
  // setting changed while the game runs holds from the next purchase on.
  explicit PurchasesStandin(const Settings& live);
  ~PurchasesStandin() override;
  PurchasesStandin(const PurchasesStandin&) = delete;
  PurchasesStandin& operator=(const PurchasesStandin&) = delete;

  PurchasesStandinConfig& config() { return config_; }
  bool IsSheetShown() const { return bool(sheet_); }
  // The person's answers on the sheet.
  void Pay();
  void Cancel();

  std::optional<Product> FindProduct(const std::string& id) const override;
  void Purchase(const std::string& productId, Done done) override;

 private:
  void Later(double seconds, std::function<void()> fn);
  void Answer(PurchaseResult result);
  void ShowSheet(const Product& product);
  void HideSheet();

  PurchasesStandinConfig config_;
  const Settings* live_ = nullptr;
  Product pending_;
  Done done_;
  uint64_t purchase_ = 0, orders_ = 0;
  ObjRef sheet_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
