/*
 * Turns the ad service's offerwall events into stored earnings and pays them out as apples. SetUp
 * registers one listener and then connects; after that OnServiceEvent is the way in, and a
 * credited event leads through Earned to the preference store and the reward popup. Accepting the
 * popup calls PayCredits, which credits apples at once but lowers the stored amount only after a
 * later save. Between those two moments the static paying_ holds the difference, and
 * PendingCredits subtracts it.
 */
#include "services/TapJoyOfferwall.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "services/UI_Popup_OfferwallReward.h"
#include "tables/SaveWatch.h"

namespace {
plat::AdService* Service() { return plat::Env::HasCurrent() ? plat::Env::Current().ads.get() : nullptr; }
}  // namespace

void TapJoyOfferwall::Start() { StartCoroutine(SetUp(), "SetUp"); }

// The listener goes in one second before the connect call, so the connected event finds someone to
// hear it. The service is looked up again after the second wait because the coroutine keeps no
// pointer across it.
plat::Co TapJoyOfferwall::SetUp() {
  co_await plat::WaitRealtime(1);
  // A listener_ of 0 means none is registered; any other value blocks a second registration, which
  // would count each credit twice.
  if (plat::AdService* service = Service(); service && !listener_)
    listener_ = service->AddListener(Guard([this](const plat::AdEvent& event) { OnServiceEvent(event); }));
  co_await plat::WaitRealtime(1);
  plat::AdService* service = Service();
  if (service && !service->IsOfferwallConnected())
    service->ConnectOfferwall(plat::Env::Current().settings.GetString("offerwall_connect_key"));
  // An earning not taken before the game closed is offered again.
  if (PendingCredits() > 0 && !(GameManager::instance && GameManager::instance->isTutorial)) ShowRewardPopup();
}

// The listener calls into this object, so it must be taken off before the object goes. Setting 0
// afterwards makes a second call harmless.
void TapJoyOfferwall::OnSingletonDestroy() {
  if (plat::AdService* service = Service(); service && listener_) service->RemoveListener(listener_);
  listener_ = 0;
}

void TapJoyOfferwall::OnApplicationPause(bool paused) {
  if (!paused) RequestBalance();
}

// Does nothing until the offerwall is connected, so a resume during start-up is skipped; the
// connected event asks again.
void TapJoyOfferwall::RequestBalance() {
  if (plat::AdService* service = Service(); service && service->IsOfferwallConnected()) service->GetOfferwallCredits();
}

void TapJoyOfferwall::OnServiceEvent(const plat::AdEvent& event) {
  using K = plat::AdEventKind;
  switch (event.kind) {
    case K::OfferwallConnected:
      if (!event.available) {
        plat::Log::Info("Offerwall connect failed");
        break;
      }
      plat::Log::Info("Connect Success");
      RequestBalance();
      break;
    // The balance is only recorded under its own key. It never changes what waits to be paid; that
    // grows through OfferwallCredited alone.
    case K::OfferwallBalance:
      plat::Log::Info("Offerwall balance: " + std::to_string(event.amount));
      plat::Env::Current().prefs->SetInt(kBalanceKey, event.amount);
      break;
    case K::OfferwallCredited: Earned(event.currency, event.amount); break;
    case K::OfferwallOpened: plat::Log::Info("Offerwall content shown"); break;
    case K::OfferwallClosed:
      plat::Log::Info("Offerwall content dismissed");
      // Only a start or a failure clears videoCompleted, so the flag outlives this close.
      if (videoCompleted) RequestBalance();
      break;
    case K::OfferwallVideoStarted:
      plat::Log::Info("Offerwall video started");
      videoCompleted = false;
      break;
    case K::OfferwallVideoFailed:
      plat::Log::Info("Offerwall video failed: " + event.error);
      videoCompleted = false;
      break;
    case K::OfferwallVideoCompleted:
      plat::Log::Info("Offerwall video completed");
      videoCompleted = true;
      break;
    case K::OfferwallShowFailed:
    case K::OfferwallCreditsFailed: plat::Log::Info("Offerwall request failed: " + event.error); break;
    // Kinds that do not concern the offerwall reach this listener too and are passed over.
    default: break;
  }
}

// With 50 stored and 50 being paid this gives 0. A negative stored value is logged and read as 0,
// so callers never see an amount below zero.
int TapJoyOfferwall::PendingCredits() {
  auto& prefs = *plat::Env::Current().prefs;
  const int pending = prefs.GetInt(kPendingKey, 0);
  if (pending >= 0) return std::max(0, pending - paying_);
  plat::Log::Error("The offerwall's waiting amount read back as " + std::to_string(pending) +
                   "; nothing is paid for it");
  return 0;
}

void TapJoyOfferwall::Earned(const std::string& currency, int amount) {
  plat::Log::Info("Offerwall earned " + std::to_string(amount) + " " + currency);
  if (amount <= 0) return;
  const int pending = PendingCredits();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Comparing against kMax - amount avoids overflow in the sum; amount is above zero here, so the
  // subtraction is in range. With 2147483600 waiting and 100 earned, the limit is 2147483547 and
  // the total is held at 2147483647.
  if (pending > kMax - amount)
    plat::Log::Error("The offerwall's waiting amount is held at " + std::to_string(kMax) + "; the rest is not kept");
  plat::Env::Current().prefs->SetInt(kPendingKey, pending > kMax - amount ? kMax : pending + amount);
  ShowRewardPopup();
}

void TapJoyOfferwall::ShowRewardPopup() {
  auto& popups = plat::Runtime::Current().popups();
  // One reward popup shows everything that waits.
  for (const auto& name : popups.VisibleNames())
    if (name == kRewardPopup) popups.Hide(kRewardPopup);
  plat::GameObject* popup = popups.Show(kRewardPopup);
  if (!popup) return;
  if (auto* reward = popup->GetComponent<UI_Popup_OfferwallReward>()) reward->Show_Reward();
}

void TapJoyOfferwall::ShowOfferwallPopUp() { plat::Runtime::Current().popups().Show(kOfferPopup); }

void TapJoyOfferwall::ShowOfferwall() {
  plat::AdService* service = Service();
  // Once a placement exists it is reused without asking whether the offerwall is connected; only
  // the first opening makes that check.
  if (offerwallPlacement && service) {
    service->ShowOfferwall(*offerwallPlacement);
    plat::Log::Info("OPEN OFFERWALL 1");
    return;
  }
  if (!service || !service->IsOfferwallConnected()) {
    plat::Log::Info("CANT CONNECT TO OFFERWALL");
    return;
  }
  offerwallPlacement = kPlacement;
  service->ShowOfferwall(*offerwallPlacement);
  plat::Log::Info("OPEN OFFERWALL 2");
}

void TapJoyOfferwall::PayCredits() {
  const int pending = PendingCredits();
  plat::Log::Info("Paying:" + std::to_string(pending));
  if (pending <= 0) {
    plat::Env::Current().prefs->SetInt(kPendingKey, 0);
    return;
  }
  // Taken off what waits once the apples are stored: a crash before that pays
  // them again, never loses them. Asked for before the apples' own save is sent.
  auto paid = std::make_shared<bool>(false);
  // The flag is shared because the callback runs after this method has returned. It stays false
  // when the crediting fails, and the callback then takes nothing off.
  SaveWatch::AfterNextStored(Json_UserData::kKey, Guard([pending, paid] {
                               if (!*paid) return;
                               paying_ -= pending;
                               auto& prefs = *plat::Env::Current().prefs;
                               prefs.SetInt(kPendingKey, std::max(0, prefs.GetInt(kPendingKey, 0) - pending));
                               plat::Log::Info("Offerwall payment of " + std::to_string(pending) + " stored");
                             }));
  // A failure here leaves paying_ and the store untouched, so the full amount can be accepted
  // again.
  if (!ResourcesManager::instance || !ResourcesManager::instance->Update_Apple("+", pending, 1)) {
    plat::Log::Error("The offerwall's apples could not be credited; they keep waiting");
    return;
  }
  *paid = true;
  // Until the callback runs, 30 stored less 30 being paid reads as 0, so a second accept cannot
  // credit the same apples.
  paying_ += pending;
}
