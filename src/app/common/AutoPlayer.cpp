#include "app/common/AutoPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "progression/UI_Tutorial.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_Train.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/Data_Trash.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/Pickup_Flight.h"
#include "shop/RestManager.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"

namespace {
// The buttons by which a person leaves a popup without choosing anything else.
const std::vector<std::string> kCloseButtons = {"Button_Close", "Button_Cancle", "Button_Exit_Popup"};
const std::string kSpeechPopup = Data_Rest_Cushion_Speech::kSpeechPopup;
// The popups that pay something out, and the button that takes it without an ad.
const std::vector<std::string> kRewardPopups = {Data_Counter::kPopup, Data_Hair_Train::kRewardPopup};
const std::string kTakeButton = "Btn_Reward";
// A player reading a card keeps it to themselves: share buttons are never pressed.
const std::vector<std::string> kShareButtons = {"Button_Share", "Btn_Share"};

// The first member a guest's service would turn down as tired (hired, idle, as
// tired as they can carry), by row; -1 when nobody is.
template <typename Row>
int First_Tired(const List<Row>& rows, MaskedInt Row::*get, MaskedInt Row::*work, MaskedInt Row::*tired,
                MaskedInt Row::*hp) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = *rows[i];
    if (int(row.*get) == 1 && int(row.*work) == 0 && int(row.*tired) >= int(row.*hp)) return int(i);
  }
  return -1;
}
}  // namespace

void AutoPlayer::Update() {
  if (rt_.time() < nextBeat_) return;
  nextBeat_ = rt_.time() + kBeatSeconds;
  if (rt_.activeScene() != "Main") return;
  if (Follow_Tutorial()) return;
  if (Take_Reward()) return;
  if (Close_Popup()) return;
  if (Skip_Tutorial()) return;
  if (Tap_Dropped_Item()) return;
  if (Rest_Tired_Staff()) return;
  if (Tap_Seated_Guest()) return;
  if (Tap_Rest_Speech()) return;
  if (Tap_Counter()) return;
  if (Tap_Train()) return;
  Tap_Trash();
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

namespace {
void Collect_Buttons(plat::GameObject* obj, std::vector<plat::GameObject*>& out) {
  if (!obj->activeInHierarchy()) return;
  if (obj->button && obj->button->interactable) out.push_back(obj);
  for (const auto& child : obj->children()) Collect_Buttons(child.get(), out);
}
}  // namespace

bool AutoPlayer::Take_Reward() {
  auto& popups = rt_.popups();
  for (const std::string& name : kRewardPopups) {
    plat::GameObject* popup = popups.Visible(name);
    if (!popup) continue;
    std::vector<plat::GameObject*> buttons;
    Collect_Buttons(popup, buttons);
    for (plat::GameObject* button : buttons) {
      if (button->name != kTakeButton) continue;
      Tap(button);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::Close_Popup() {
  auto& popups = rt_.popups();
  for (plat::GameObject* popup : popups.VisibleObjects()) {
    std::vector<plat::GameObject*> buttons;
    Collect_Buttons(popup, buttons);
    std::erase_if(buttons, [](plat::GameObject* b) {
      return std::find(kShareButtons.begin(), kShareButtons.end(), b->name) != kShareButtons.end();
    });
    for (plat::GameObject* button : buttons) {
      if (std::find(kCloseButtons.begin(), kCloseButtons.end(), button->name) == kCloseButtons.end()) continue;
      Tap(button);
      return true;
    }
    // A card with a single button (a report, a notice) is read and dismissed with it.
    if (buttons.size() == 1) {
      Tap(buttons.front());
      return true;
    }
  }
  if (!popups.IsAnyVisible()) return false;
  Press_Back();
  return true;
}

bool AutoPlayer::Skip_Tutorial() {
  auto* dialogue = UI_Tutorial::instance;
  if (!dialogue || !dialogue->gameObject()->activeInHierarchy()) return false;
  // The dialogue's skip button is looked for once per dialogue, not at every beat.
  if (skipDialogue_.get() != dialogue->gameObject() || !skipButton_) {
    skipDialogue_ = dialogue->gameObject()->Ref();
    plat::GameObject* found = dialogue->gameObject()->Find(kSkipButton);
    skipButton_ = found ? found->Ref() : plat::ObjRef();
  }
  plat::GameObject* skip = skipButton_.get();
  if (!skip || !skip->activeInHierarchy() || skip->destroyPending()) return false;
  Tap(skip);
  return true;
}

bool AutoPlayer::Tap_Dropped_Item() {
  auto* pool = Pooling_Item::instance;
  if (!pool) return false;
  for (auto* list : {&pool->List_Item_Apple, &pool->List_Item_Churu, &pool->List_Item_Wool, &pool->List_Item_Honor,
                     &pool->List_Item_AppleOfflineSaleWig}) {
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

const std::vector<AutoPlayer::CushionSpot>& AutoPlayer::Cushions() {
  auto* room = RestManager::instance;
  if (!room) {
    cushions_.clear();
    restRoom_ = {};
    return cushions_;
  }
  if (restRoom_.get() == room->gameObject()) return cushions_;
  restRoom_ = room->gameObject()->Ref();
  cushions_.clear();
  for (plat::GameObject* spot : room->List_Cushions) {
    auto* cushion = spot ? spot->GetComponent<Data_Rest_Cushion>() : nullptr;
    if (cushion) cushions_.push_back({spot->Ref(), cushion});
  }
  return cushions_;
}

Data_Rest_Cushion* AutoPlayer::Free_Cushion() {
  for (const CushionSpot& spot : Cushions()) {
    plat::GameObject* obj = spot.object.get();
    if (!obj || !obj->activeInHierarchy() || obj->destroyPending()) continue;
    if (spot.cushion->isEnable && spot.cushion->isEmpty) return spot.cushion;
  }
  return nullptr;
}

bool AutoPlayer::Rest_Tired_Staff() {
  // The chooser opens only from a tap on the cushion, which the tutorial and stories hold back.
  if (auto* gm = GameManager::instance; gm && (gm->isTutorial || gm->isStory)) return false;
  auto* massage = Json_Staff_Massage::instance;
  auto* hair = Json_Staff_Hair::instance;
  const int massageRow = massage ? First_Tired(massage->List_Massage_Staff, &Data_Staff_Massage::Staff_Massage_get,
                                               &Data_Staff_Massage::Staff_Massage_work,
                                               &Data_Staff_Massage::Staff_Massage_tired,
                                               &Data_Staff_Massage::Staff_Massage_hp)
                                 : -1;
  const int hairRow = massageRow < 0 && hair ? First_Tired(hair->List_Staff_Hair, &Data_Staff_Hair::Staff_Hair_get,
                                                           &Data_Staff_Hair::Staff_Hair_work,
                                                           &Data_Staff_Hair::Staff_Hair_tired,
                                                           &Data_Staff_Hair::Staff_Hair_hp)
                                             : -1;
  if (massageRow < 0 && hairRow < 0) return false;
  Data_Rest_Cushion* cushion = Free_Cushion();
  if (!cushion) return false;
  if (massageRow >= 0)
    cushion->Rest_Staff_Massage(massageRow);
  else
    cushion->Rest_Staff_Hair(hairRow);
  ++taps_;
  return true;
}

bool AutoPlayer::Tap_Rest_Speech() {
  // Without its popup the bubble only waits there; tapping it would do nothing.
  if (!rt_.popups().Has(kSpeechPopup)) return false;
  for (const CushionSpot& spot : Cushions()) {
    if (!spot.object) continue;
    plat::GameObject* bubble = spot.cushion->Speech;
    if (!bubble || !bubble->activeInHierarchy()) continue;
    Tap(bubble);
    return true;
  }
  return false;
}

bool AutoPlayer::Tap_Trash() {
  auto* pool = Pooling_Item::instance;
  if (!pool) return false;
  for (plat::GameObject* piece : pool->List_Item_Trash) {
    if (!piece->activeInHierarchy() || piece->destroyPending() || !piece->GetComponent<Data_Trash>()) continue;
    Tap(piece);
    return true;
  }
  return false;
}

void AutoPlayer::Press_Back() {
  rt_.PressKey(plat::Key::Escape);
  ++taps_;
}

template <typename Part>
Part* AutoPlayer::Held(Spot<Part>& spot, plat::GameObject* current) {
  if (!current) return nullptr;
  if (spot.object.get() != current) {
    Part* part = current->GetComponent<Part>();
    spot = part ? Spot<Part>{current->Ref(), part} : Spot<Part>{};
  }
  return spot.object ? spot.part : nullptr;
}

namespace {
// What a person's tap on a room object needs: it is on screen, takes taps, and
// nothing (a popup, the tutorial, a story) holds the tap back.
bool Tappable(plat::GameObject* obj) {
  auto* gm = GameManager::instance;
  if (!obj || !obj->activeInHierarchy() || obj->destroyPending() || !obj->onRelease) return false;
  return gm && !gm->isTutorial && !gm->isStory && !room::Popup_Visible() && !room::Story_Shown();
}
}  // namespace

bool AutoPlayer::Tap_Counter() {
  Data_User* user = room::User();
  if (!user || int(user->UserData_Counter_Apple) <= 0) return false;
  // Without its payout popup the tap would only leave the counter selected.
  if (!rt_.popups().Has(Data_Counter::kPopup)) return false;
  auto* room = MassageManager::instance;
  Data_Counter* counter = Held(counter_, room ? room->Object_Counter : nullptr);
  if (!counter || !Tappable(counter->gameObject())) return false;
  Tap(counter->gameObject());
  return true;
}

bool AutoPlayer::Tap_Train() {
  Data_User* user = room::User();
  if (!user || int(user->UserData_Hair_Open) != 1) return false;
  auto* room = HairManager::instance;
  Data_Hair_Train* train = Held(train_, room ? room->Object_Hair_Train : nullptr);
  if (!train || train->isAction || !Tappable(train->gameObject())) return false;
  if (int(user->UserData_TrainAdventure_Reward) != 0) {
    // Without its reward popup the tap leaves the reward waiting and the train selected.
    if (!rt_.popups().Has(Data_Hair_Train::kRewardPopup)) return false;
  } else if (double(user->UserData_TrainAdventure_Time) > 0) {
    return false;
  }
  Tap(train->gameObject());
  return true;
}
