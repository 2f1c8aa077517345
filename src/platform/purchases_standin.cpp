/*
 * Plays a store's purchase from request to answer. Purchase notes the product and callback and,
 * after a delay, shows a sheet built from game objects; Pay or Cancel, called by its buttons, a
 * timer or a caller, makes the result, and Answer closes the purchase and hands the result over
 * through Later. One purchase runs at a time: done_ holds its callback and also marks it as under
 * way, while purchase_ numbers it so that timers left from an earlier one can tell they are out of
 * date.
 */
#include "platform/purchases_standin.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/standin_answer.h"

namespace plat {
namespace {
constexpr float kPixelsPerSize = 100;
constexpr int kSheetOrder = 1000;  // over every popup, the fade and the tutorial
constexpr Color kInk{0.353f, 0.251f, 0.251f, 1};

GameObject* Box(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float w, float h) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->image.emplace();
  obj->image->sprite = sprite;
  obj->size = 1;
  // The size of 1 is scaled up to the wanted pixels: a 680 by 420 panel gets the scale 6.8 by 4.2.
  obj->scale = {w / kPixelsPerSize, h / kPixelsPerSize, 1};
  return obj;
}

// A fixed text on the sheet: the product and price come from the catalogue as they stand.
void Caption(GameObject& parent, const std::string& name, const std::string& text, Vec3 at, float w, int size,
             Color color = kInk) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->label.emplace();
  obj->label->text = text;
  obj->label->localised = false;
  obj->label->fontSize = size;
  obj->label->boxWidth = w;
  obj->label->textColor = color;
}

// Draws from std::random_device and not from the seeded engine of Random, so fixing the seed does
// not fix order ids, and making one uses up no draw of the game's.
std::string RandomHex() {
  std::random_device rd;
  char buf[20];
  // Two numbers of eight hex digits and the closing zero take 17 of the 20 bytes.
  std::snprintf(buf, sizeof buf, "%08x%08x", unsigned(rd()), unsigned(rd()));
  return buf;
}
}  // namespace

std::optional<PurchaseOutcome> PurchasesStandinConfig::ParseOutcome(const std::string& text) {
  if (text == "completed") return PurchaseOutcome::Completed;
  if (text == "failed") return PurchaseOutcome::Failed;
  if (text == "bad_receipt") return PurchaseOutcome::BadReceipt;
  return std::nullopt;
}

PurchasesStandinConfig PurchasesStandinConfig::FromSettings(const Settings& s) {
  PurchasesStandinConfig c;
  const std::string outcome = s.GetString("purchases_standin_outcome", "completed");
  if (auto parsed = ParseOutcome(outcome)) {
    c.outcome = *parsed;
  } else {
    // A misspelt outcome turns into failed purchases, not completed ones, so it cannot hand out
    // goods.
    Log::Error("purchases stand-in: unknown purchases_standin_outcome \"" + outcome + "\"; purchases fail");
    c.outcome = PurchaseOutcome::Failed;
  }
  // Keeps the wait between 0 and 60 seconds: -5 becomes 0, which leaves the sheet open until it is
  // answered, and 90 becomes 60.
  c.sheetSeconds = std::clamp(s.GetDouble("purchases_standin_sheet_seconds", c.sheetSeconds), 0.0, 60.0);
  c.receiptKey = s.GetString(kReceiptKeySetting);
  c.catalogue = CatalogueFromSettings(s);
  return c;
}

PurchasesStandin::PurchasesStandin(PurchasesStandinConfig config) : config_(std::move(config)) {}

PurchasesStandin::PurchasesStandin(const Settings& live)
    : config_(PurchasesStandinConfig::FromSettings(live)), live_(&live) {}

PurchasesStandin::~PurchasesStandin() { HideSheet(); }

void PurchasesStandin::Later(double seconds, std::function<void()> fn) {
  AnswerLater(alive_, seconds, std::move(fn), "purchases stand-in");
}

std::optional<Product> PurchasesStandin::FindProduct(const std::string& id) const {
  auto it =
      std::find_if(config_.catalogue.begin(), config_.catalogue.end(), [&id](const Product& p) { return p.id == id; });
  if (it == config_.catalogue.end()) return std::nullopt;
  return *it;
}

void PurchasesStandin::Purchase(const std::string& productId, Done done) {
  // A refusal goes to the callback it was given and leaves done_ and pending_ alone, so a purchase
  // already under way carries on undisturbed.
  auto failLater = [this](Done d, std::string why) {
    Later(config_.latencySeconds, [d = std::move(d), why = std::move(why)] {
      PurchaseResult result;
      result.error = why;
      if (d) d(result);
    });
  };
  if (done_) {
    failLater(std::move(done), "another purchase is under way");
    return;
  }
  // Read only after the check for a purchase under way, so this refresh does not change the
  // outcome or key of an open one. It replaces the whole configuration: changes made through
  // config() are lost here, and latencySeconds, which FromSettings does not read, returns to its
  // default.
  if (live_) config_ = PurchasesStandinConfig::FromSettings(*live_);
  auto product = FindProduct(productId);
  if (!product) {
    Log::Error("purchases stand-in: no product \"" + productId + "\" in the catalogue");
    failLater(std::move(done), "the product is not available");
    return;
  }
  // Answer raises the number too. If a purchase numbered 1 is cancelled, the counter goes to 2 and
  // the next purchase is 3, so a timer still holding 1 matches nothing and cannot pay for the new
  // one.
  const uint64_t purchase = ++purchase_;
  pending_ = *product;
  done_ = std::move(done);
  Later(config_.latencySeconds, [this, purchase] {
    if (purchase != purchase_ || !done_) return;
    ShowSheet(pending_);
    if (config_.sheetSeconds > 0)
      Later(config_.sheetSeconds, [this, purchase] {
        if (purchase == purchase_ && done_) Pay();
      });
  });
}

// Needs a purchase under way but not a visible sheet, so a test can pay without tapping. A second
// call finds done_ empty and does nothing.
void PurchasesStandin::Pay() {
  if (!done_) return;
  PurchaseResult result;
  if (config_.outcome == PurchaseOutcome::Failed) {
    result.error = "the payment was declined";
  } else {
    result.completed = true;
    PurchaseReceipt& receipt = result.receipt;
    // orders_ counts completed purchases only, since a failed one does not get here.
    receipt.orderId = "standin-" + std::to_string(++orders_) + "-" + RandomHex();
    receipt.productId = pending_.id;
    // Set before signing, because the time is part of the signed text. Without a current Env it
    // stays empty, which CheckReceipt accepts.
    if (Env::HasCurrent()) receipt.purchaseTime = Env::Current().device.Now().ToString();
    // Without a key the stand-in cannot sign; a bad receipt is a signed one with its signature spoilt.
    if (!config_.receiptKey.empty()) receipt.signature = SignReceipt(receipt, config_.receiptKey);
    // Swaps the first digit for a different one: '0' becomes '1' and anything else becomes '0'.
    // The signature keeps its length and still looks like hex, so the check ends in BadSignature
    // and not in Incomplete.
    if (config_.outcome == PurchaseOutcome::BadReceipt && !receipt.signature.empty())
      receipt.signature[0] = receipt.signature[0] == '0' ? '1' : '0';
  }
  Answer(std::move(result));
}

void PurchasesStandin::Cancel() {
  if (!done_) return;
  PurchaseResult result;
  result.cancelled = true;  // the person's choice, not a failure: no error
  Answer(std::move(result));
}

// Ends the purchase before its callback is handed on: the sheet goes, done_ is emptied and
// purchase_ moves on. By the time the callback runs it can start another purchase without being
// told that one is under way.
void PurchasesStandin::Answer(PurchaseResult result) {
  HideSheet();
  Done done = std::move(done_);
  // A moved-from std::function may still hold something, so it is emptied explicitly; Purchase,
  // Pay and Cancel all test it.
  done_ = nullptr;
  ++purchase_;
  Log::Info(std::string("purchases stand-in: ") + pending_.id + " " +
            (result.completed   ? "completed"
             : result.cancelled ? "cancelled"
                                : result.error));
  Later(config_.latencySeconds, [done = std::move(done), result = std::move(result)] {
    if (done) done(result);
  });
}

void PurchasesStandin::ShowSheet(const Product& product) {
  HideSheet();
  // Without a runtime there is nothing to draw on. The purchase stays open and Pay or Cancel can
  // still answer it.
  if (!Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  GameObject* canvas = rt.CreateObject(kSheet);
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kSheetOrder;
  GameObject* dim = Box(*canvas, "PurchaseSheet_Dim", "Solid", {}, 720, 1280);
  dim->color = {0.05f, 0.04f, 0.06f, 0.6f};
  dim->onRelease = [] {};  // the sheet takes every tap beside its buttons
  Box(*canvas, "PurchaseSheet_Panel", "Popup_Panel", {0, -400, 0}, 680, 420);
  Caption(*canvas, "PurchaseSheet_Title", product.title.empty() ? product.id : product.title, {0, -260, 0}, 600, 30);
  Caption(*canvas, "PurchaseSheet_Price", product.priceLabel, {0, -330, 0}, 600, 40);
  Caption(*canvas, "PurchaseSheet_Note", "Test purchase: nothing is charged", {0, -390, 0}, 600, 20);
  // The listeners hold a raw this, and the sheet's objects can outlast it because Destroy only
  // queues them. They look at this weak pointer first and do nothing once the owner has gone.
  std::weak_ptr<int> alive = alive_;
  auto button = [&](const char* name, const char* sprite, float x, const char* caption,
                    void (PurchasesStandin::*act)()) {
    constexpr float kW = 240, kH = 84;
    GameObject* b = Box(*canvas, name, sprite, {x, -500, 0}, kW, kH);
    b->button.emplace();
    b->button->AddListener([this, alive, act] {
      if (!alive.expired()) (this->*act)();
    });
    // Under the button, so that a tap on the caption is the button's; its scale undoes the button's.
    GameObject* inside = b->AddChild(std::string(name) + "_Inside");
    // The button is scaled by 2.4 across, and 100 / 240 inside it brings that back to 1. Without
    // this the caption would be stretched along with the button.
    inside->scale = {kPixelsPerSize / kW, kPixelsPerSize / kH, 1};
    Caption(*inside, std::string(name) + "_Caption", caption, {}, kW - 20, 28, {1, 1, 1, 1});
  };
  button(kCancelButton, "Popup_Button_Negative", -140, "Cancel", &PurchasesStandin::Cancel);
  button(kPayButton, "Popup_Button_Positive", 140, "Pay", &PurchasesStandin::Pay);
  sheet_ = canvas->Ref();
}

void PurchasesStandin::HideSheet() {
  // The objects go when the runtime next flushes its queue, but the reference is cleared at once,
  // so IsSheetShown is false straight away.
  if (sheet_ && Runtime::HasCurrent()) Runtime::Current().Destroy(sheet_.get());
  sheet_ = ObjRef();
}

}  // namespace plat
