#include "app/common/AutoPlayer.h"

#include <string>
#include <vector>

#include "core/Pooling_Item.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "platform/popup.h"
#include "shop/Pickup_Flight.h"

namespace {
// The buttons by which a person leaves a popup without choosing anything else.
const std::vector<std::string> kCloseButtons = {"Button_Close", "Button_Cancle", "Button_Exit_Popup"};
}  // namespace

void AutoPlayer::Update() {
  if (rt_.time() < nextBeat_) return;
  nextBeat_ = rt_.time() + kBeatSeconds;
  if (rt_.activeScene() != "Main") return;
  if (Close_Popup()) return;
  if (Tap_Dropped_Item()) return;
  Tap_Seated_Guest();
}

void AutoPlayer::PlayFor(double seconds) {
  const double end = rt_.time() + seconds;
  while (rt_.time() < end && !rt_.quitRequested()) {
    rt_.Step();
    Update();
  }
}

void AutoPlayer::Tap(plat::GameObject* obj) {
  rt_.Tap(obj);
  ++taps_;
}

bool AutoPlayer::Close_Popup() {
  auto& popups = rt_.popups();
  for (const std::string& name : popups.VisibleNames()) {
    plat::GameObject* popup = popups.Visible(name);
    if (!popup) continue;
    for (const std::string& button : kCloseButtons) {
      plat::GameObject* close = popup->Find(button);
      if (close && close->activeInHierarchy()) {
        Tap(close);
        return true;
      }
    }
  }
  if (!popups.IsAnyVisible()) return false;
  Press_Back();
  return true;
}

bool AutoPlayer::Tap_Dropped_Item() {
  auto* pool = Pooling_Item::instance;
  if (!pool) return false;
  for (auto* list : {&pool->List_Item_Apple, &pool->List_Item_Churu, &pool->List_Item_Wool}) {
    for (plat::GameObject* item : *list) {
      if (!item->activeInHierarchy()) continue;
      auto* pickup = item->GetComponent<Pickup_Flight>();
      if (!pickup || !pickup->Collectable()) continue;
      Tap(item);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::Tap_Seated_Guest() {
  auto* pool = Pooling_Guest::instance;
  if (!pool) return false;
  for (plat::GameObject* guest : pool->List_Guest) {
    if (!guest->activeInHierarchy()) continue;
    auto* tree = guest->GetComponent<Guest_BehaviourTree>();
    if (!tree || !tree->colliderEnabled()) continue;
    if (tree->GS != Guest_State::Massage_Prepared && tree->GS != Guest_State::Hair_Prepared) continue;
    auto last = lastGuestTap_.find(guest);
    if (last != lastGuestTap_.end() && rt_.time() - last->second < kRetryGuestSeconds) continue;
    lastGuestTap_[guest] = rt_.time();
    Tap(guest);
    return true;
  }
  return false;
}

void AutoPlayer::Press_Back() {
  rt_.PressKey(plat::Key::Escape);
  ++taps_;
}
