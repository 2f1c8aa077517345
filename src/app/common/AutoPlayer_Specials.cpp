#include "app/common/AutoPlayer.h"

#include <string>

#include "core/GameManager.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "services/ToolAdsManager.h"
#include "shop/Room_Taps.h"

namespace {
// The special guests' offers and the button that takes each up.
struct Offer {
  const char* popup;
  const char* button;
};
constexpr Offer kOffers[] = {
    {Guest_Special_HumanBird::kPopup, "Btn_ViewAd"},
    {Guest_Special_Polibear::kPopup, "Btn_ViewAd"},
    {Guest_Special_Spacerabbit::kOfferPopup, "Btn_Minigame"},
    {Guest_Special_Spacerabbit::kReplayPopup, "Btn_ViewAd"},
};
constexpr int kQuizAnswers = 3;
}  // namespace

bool AutoPlayer::Meet_Specials() {
  // A video plays over everything: a person watches it through.
  if (ToolAdsManager::instance && ToolAdsManager::instance->IsVideoInFlight()) return true;
  auto* specials = SpecialGuestManager::instance;
  if (plat::GameObject* story = specials ? specials->SpecialStory_Canvas : nullptr; story && story->activeSelf()) {
    if (plat::GameObject* next = story->Find("Btn_Story_Next"); Pressable(next)) Tap(next);
    return true;
  }
  // Most beats show no popup: the offers and the quiz are not looked for by name then.
  if (auto& popups = rt_.popups(); popups.IsAnyVisible()) {
    for (const Offer& offer : kOffers)
      if (plat::GameObject* popup = popups.Visible(offer.popup)) {
        // An offer whose video was asked for and did not come is declined.
        const bool asked = offerAsked_.get() == popup;
        plat::GameObject* button = First_Pressable(popup, asked ? "Btn_Cancle" : offer.button);
        if (!button) return false;  // not yet: its button comes after a moment, or the close is left to Close_Popup
        offerAsked_ = popup->Ref();
        Tap(button);
        return true;
      }
    if (plat::GameObject* quiz = popups.Visible(UI_Minigame_SpaceRabbit::kPopup)) {
      // The answers wait for the countdown; a player who cannot tell the pictures apart guesses.
      const std::string answer = "Answer_" + std::to_string(plat::Random::Range(0, kQuizAnswers));
      if (plat::GameObject* button = First_Pressable(quiz, answer)) Tap(button);
      return true;
    }
  }
  if (rt_.time() < nextSpecialTap_ || room::Popup_Visible()) return false;
  auto* pool = Pooling_Guest::instance;
  auto* gm = GameManager::instance;
  if (!pool || !gm || !gm->isGameInitialize || gm->isTutorial || gm->isStory) return false;
  for (plat::GameObject* guest :
       {pool->Special_Guest_HumanBird, pool->Special_Guest_EmperorNyang, pool->Special_Guest_Hotdog,
        pool->Special_Guest_Giraffe, pool->Special_Guest_SpaceRabbit, pool->Special_Guest_Polibear,
        pool->Special_Guest_Cricket}) {
    if (!guest || !guest->activeInHierarchy() || !guest->onRelease) continue;
    nextSpecialTap_ = rt_.time() + kSpecialTapSeconds;
    Tap(guest);
    return true;
  }
  return false;
}
