#include "app/common/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/ResourcesManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "progression/UI_Achievement_Quest.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Popup_Attendance.h"
#include "progression/UI_Report_Result.h"
#include "services/UI_Popup_StorePage.h"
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
#include "screens/Staff_Screen_Kinds.h"
#include "tables/Json_Staff_Massage.h"

namespace {
// The buttons by which a person leaves a popup without choosing anything else.
// An offer's cancel is a way out too (the boost's, once its video did not come).
const std::vector<std::string> kCloseButtons = {"Button_Close", "Btn_Close", "Button_Cancle", "Btn_Cancle",
                                                "Button_Exit_Popup"};
const std::string kSpeechPopup = Data_Rest_Cushion_Speech::kSpeechPopup;
// The questions a player answers "not now": a review of the game, an update of it.
const std::vector<std::string> kNotNowPopups = {UI_Popup_Review::kPopup, UI_Popup_Update::kPopup};
constexpr const char* kNotNowButton = "Btn_Cancle";
// A player reading a card keeps it to themselves: share buttons are never pressed.
const std::vector<std::string> kShareButtons = {"Button_Share", "Btn_Share"};
// The cards that give something: the button that takes it, and the video that
// doubles it when the card offers one (a player takes the video; when it does
// not come, the plain reward).
struct Take {
  std::string popup, button, video, feature;
};
const std::vector<Take> kTakes = {
    {Data_Counter::kPopup, "Btn_Reward", "Btn_ADReward", "counter video"},
    {Data_Hair_Train::kRewardPopup, "Btn_Reward", "Btn_ADReward", "train video"},
    {UI_Popup_Attendance::kPopup, "Btn_Claim", "", "attendance claim"},
    {UI_Report_Result::kPopup, "Button_Confirm", "", "report"},
    {UI_Popup_AchievementBonus::kPopup, "Btn_Cancle", "Btn_Show_Ad", "bonus video"},
};

void Collect_Buttons(plat::GameObject* obj, std::vector<plat::GameObject*>& out) {
  if (!obj->activeInHierarchy()) return;
  if (obj->button && obj->button->interactable) out.push_back(obj);
  for (const auto& child : obj->children()) Collect_Buttons(child.get(), out);
}

}  // namespace

std::vector<plat::GameObject*> AutoPlayer::Buttons_Under(plat::GameObject* root) {
  std::vector<plat::GameObject*> buttons;
  if (root) Collect_Buttons(root, buttons);
  return buttons;
}

// The priority, first to last; one tap a beat, the first that finds something to do:
//  1. the tutorial, then whatever chain of taps is under way;
//  2. what is already happening: a video, a special guest's story or offer, a card's reward (its video first);
//     then any other popup is closed (one with no way out it knows is waited on, never pressed back over);
//  3. what keeps the shop serving: pickups (the emperor's too), a member resting at the bracket that
//     pays (tired past half, not fully), a seated guest a member can serve, the rest bubble, counter, train;
//  4. claims: quests and the guide quest;
//  5. spending, thought over only when the purse moved enough to matter (or a minute passed): the next room and its
//     stand, the rooms' next places, furnishings and upgrades, skills and their levels, business staff,
//     hiring, the churu gift, a lesser member dismissed (then hired again), training; apples the next
//     room needs are held back;
//  6. the free extras: the boost's and instant rest's videos, the report book's honor;
//  7. now and then: the store, its daily wool and the offerwall, the menu's screens in turn (and the back
//     key's exit popup), a share in a window;
//  8. the floor's trash, and the promote button while the line is short.
void AutoPlayer::Beat() {
  nextBeat_ = rt_.time() + kBeatSeconds;
  if (started_ < 0) {
    started_ = rt_.time();
    // The extras wait until the shop has run a while: the first minutes are for the rooms.
    nextErrand_[kMenu] = started_ + 600;
    nextErrand_[kStore] = started_ + 1800;
    nextErrand_[kStoreWool] = started_ + 2700;
    nextErrand_[kOfferwall] = nextErrand_[kDismiss] = started_ + 3600;
  }
  // A soak's log is read hour by hour: each game hour of play starts with a line.
  if (rt_.time() - started_ >= hoursLogged_ * 3600.0) {
    const auto* purse = ResourcesManager::instance;
    plat::Log::Info("Automatic player: game hour " + std::to_string(hoursLogged_) + " begins, " +
                    std::to_string(purse ? int(purse->Value_Apple) : 0) + " apples");
    ++hoursLogged_;
  }
  if (rt_.activeScene() != "Main") {
    errand_.clear();
    return;
  }
  Note_Screens();
  Note_Claims();
  if (Follow_Tutorial()) return;
  if (Run_Errand()) return;
  if (Meet_Specials()) return;
  if (Take_Reward()) return;
  if (Close_Popup()) return;
  if (Tap_Dropped_Item()) return;
  if (Rest_Tired_Staff()) return;
  if (Tap_Seated_Guest()) return;
  if (Tap_Rest_Speech()) return;
  if (Tap_Counter()) return;
  if (Tap_Train()) return;
  if (Claim_Quest() || Claim_Guide_Quest()) return;
  if (Plan_Spending()) {
    if (Buy_Salestand() || Shorten_Salestand_Build() || Stock_Salestand()) return;
    if (Buy_Next_Place() || Open_Hair_Shop() || Upgrade_Facility() || Learn_Skill() || Level_Skill()) return;
    if (Grow_Business_Staff() || Hire_Staff() || Take_Churu_Gift() || Dismiss_Lesser_Staff() || Train_Staff()) return;
    Plan_Fruitless();
  }
  if (Take_Boost() || Instant_Rest() || Collect_Report_Honor()) return;
  if (Visit_Store() || Visit_Menu()) return;
  if (Tap_Trash()) return;
  Promote_Guests();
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

bool AutoPlayer::Take_Reward() {
  auto& popups = rt_.popups();
  if (!popups.IsAnyVisible()) return false;
  for (const Take& take : kTakes) {
    plat::GameObject* popup = popups.Visible(take.popup);
    if (!popup) continue;
    plat::GameObject* button = popup->Find(take.button);
    if (!button || !button->activeInHierarchy() || !button->button || !button->button->interactable) continue;
    // A card's button that is still growing in is waited for, not pressed past.
    if (!Settled(button, popup)) return true;
    plat::GameObject* video = take.video.empty() ? nullptr : First_Pressable(popup, take.video);
    if (video && videoAsked_.get() != popup) {
      videoAsked_ = popup->Ref();
      Note(take.feature);
      Tap(video);
      return true;
    }
    Tap(button);
    return true;
  }
  return false;
}

bool AutoPlayer::Close_Popup() {
  auto& popups = rt_.popups();
  for (const std::string& name : kNotNowPopups)
    if (plat::GameObject* popup = popups.Visible(name))
      if (plat::GameObject* button = First_Pressable(popup, kNotNowButton)) {
        Tap(button);
        return true;
      }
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
  if (!popups.IsAnyVisible()) {
    stuck_.clear();
    return false;
  }
  // A popup with no way out the player knows. The back key would close nothing (over a popup
  // it only saves every table), so it is not pressed: the player waits, and once the popup has
  // kept it waiting a while the summary names it, for a soak to fail on.
  std::map<std::string, int> still;
  for (const std::string& name : popups.VisibleNames()) {
    const int beats = stuck_.count(name) ? stuck_[name] + 1 : 1;
    if (beats == kStuckBeats) {
      plat::Log::Info("Automatic player: no way out of " + name);
      Note("no way out of " + name);
    }
    still[name] = beats;
  }
  stuck_ = std::move(still);
  return true;
}

// ---- Chains of taps ----

namespace {
// How long after starting an errand the same errand is thought of again.
constexpr std::array<double, 23> kErrandPause = {
    20,     // buying a place
    60,     // opening the hair shop
    60,     // the sale stand
    120,    // a video off the stand's build
    60,     // the stand's wigs
    20,     // hiring
    600,    // the daily churu
    45,     // training
    30,     // a skill
    3,      // seating a tired member
    20,     // a quest
    30,     // the guide quest
    1800,   // the report book
    20,     // a facility item
    60,     // business staff
    60,     // a skill's level
    21600,  // dismissing a lesser member
    300,    // the boost (as long as it lasts)
    300,    // an instant rest
    7200,   // the store
    21600,  // the offerwall
    1200,   // a screen of the menu
    3600,   // the store's daily wool
};
}  // namespace

bool AutoPlayer::Start(Errand errand, std::vector<Step> steps) {
  static_assert(kErrandPause.size() == kErrands, "a pause for every errand");
  if (!Ready(errand) || !errand_.empty()) return false;
  nextErrand_[size_t(errand)] = rt_.time() + kErrandPause[size_t(errand)];
  errand_.assign(steps.begin(), steps.end());
  patience_ = 0;
  return Run_Errand();
}

bool AutoPlayer::Run_Errand() {
  while (!errand_.empty()) {
    switch (errand_.front()()) {
      case Outcome::Tapped:
        errand_.pop_front();
        patience_ = 0;
        return true;
      case Outcome::Again: patience_ = 0; return true;
      case Outcome::Skipped:
        errand_.pop_front();
        patience_ = 0;
        continue;
      case Outcome::Waiting:
        if (++patience_ <= kPatienceBeats) return true;
        break;
      case Outcome::Gone: break;
    }
    // Whatever the chain left open is closed by the rest of the beat.
    errand_.clear();
    patience_ = 0;
  }
  return false;
}

bool AutoPlayer::Tappable(plat::GameObject* obj) {
  auto* gm = GameManager::instance;
  if (!obj || !obj->activeInHierarchy() || obj->destroyPending() || !obj->onRelease) return false;
  return gm && gm->isGameInitialize && !gm->isTutorial && !gm->isStory && !room::Popup_Visible() &&
         !room::Story_Shown();
}

bool AutoPlayer::Pressable(plat::GameObject* obj) {
  if (!obj || !obj->activeInHierarchy() || obj->destroyPending()) return false;
  return obj->button ? obj->button->interactable : bool(obj->onRelease);
}

bool AutoPlayer::Settled(plat::GameObject* obj, const plat::GameObject* root) {
  float size = 1;
  for (const plat::GameObject* at = obj; at && at != root; at = at->parent()) size *= at->scale.x * at->scale.y;
  if (settling_.object.get() != obj) settling_ = {obj->Ref(), -1, 0};
  // One that never keeps still (a pulsing button) is pressed after a person's patience.
  const bool still = settling_.size == size || ++settling_.beats > kPatienceBeats;
  settling_.size = size;
  return still && size > 0;
}

AutoPlayer::Step AutoPlayer::Done(std::string feature) {
  return [this, feature = std::move(feature)] {
    Note(feature);
    return Outcome::Skipped;
  };
}

AutoPlayer::Step AutoPlayer::Tap_Paged(std::string popup, std::string path) {
  return [this, popup = std::move(popup), path = std::move(path), turned = 0]() mutable {
    plat::GameObject* root = rt_.popups().Visible(popup);
    if (!root) return Outcome::Waiting;
    if (plat::GameObject* cell = root->Find(path); Pressable(cell)) {
      Tap(cell);
      return Outcome::Tapped;
    }
    auto* pages = root->GetComponentInChildren<UI_Book_Pages>();
    plat::GameObject* next = First_Pressable(root, "Btn_Page_Next");
    if (!pages || !next || ++turned >= pages->Pages()) return Outcome::Gone;
    Tap(next);
    return Outcome::Again;
  };
}

AutoPlayer::Step AutoPlayer::Tap_Object(plat::GameObject* obj) {
  return [this, ref = obj ? obj->Ref() : plat::ObjRef()] {
    plat::GameObject* target = ref.get();
    if (!Tappable(target)) return Outcome::Gone;
    Tap(target);
    return Outcome::Tapped;
  };
}

AutoPlayer::Outcome AutoPlayer::Try_Tap(const std::string& popup, const std::string& path, bool optional) {
  plat::GameObject* root = rt_.popups().Visible(popup);
  plat::GameObject* target = root ? root->Find(path) : nullptr;
  if (!Pressable(target)) {
    if (optional) return Outcome::Skipped;
    return Outcome::Waiting;
  }
  Tap(target);
  return Outcome::Tapped;
}

AutoPlayer::Step AutoPlayer::Tap_In(std::string popup, std::string path) {
  return [this, popup = std::move(popup), path = std::move(path)] { return Try_Tap(popup, path, false); };
}

AutoPlayer::Step AutoPlayer::Tap_If_Shown(std::string popup, std::string path) {
  return [this, popup = std::move(popup), path = std::move(path)] { return Try_Tap(popup, path, true); };
}

plat::GameObject* AutoPlayer::First_Pressable(plat::GameObject* root, const std::string& name) {
  std::vector<plat::GameObject*> buttons;
  Collect_Buttons(root, buttons);
  for (plat::GameObject* button : buttons)
    if (button->name == name && Pressable(button)) return button;
  return nullptr;
}

AutoPlayer::Step AutoPlayer::Tap_First(std::string popup, std::string name) {
  return [this, popup = std::move(popup), name = std::move(name)] {
    plat::GameObject* root = rt_.popups().Visible(popup);
    if (!root) return Outcome::Waiting;
    plat::GameObject* button = First_Pressable(root, name);
    if (!button) return Outcome::Gone;
    Tap(button);
    return Outcome::Tapped;
  };
}

bool AutoPlayer::Tap_Dropped_Item() {
  auto* pool = Pooling_Item::instance;
  if (!pool) return false;
  for (auto* list :
       {&pool->List_Item_Apple, &pool->List_Item_Churu, &pool->List_Item_Wool, &pool->List_Item_Honor,
        &pool->List_Item_AppleOfflineSaleWig, &pool->List_Item_AppleByEmperor, &pool->List_Item_HonorByEmperor}) {
    // Past the pool's reach lie only objects never handed out.
    for (size_t i = 0, reach = pool->Reach(*list); i < reach; ++i) {
      plat::GameObject* item = (*list)[i];
      if (!item->activeInHierarchy()) continue;
      auto* pickup = item->GetComponent<Pickup_Flight>();
      if (!pickup || !pickup->Collectable()) continue;
      // The emperor's pickups are taken on the release, and only while no popup holds the tap.
      const bool emperor = list == &pool->List_Item_AppleByEmperor || list == &pool->List_Item_HonorByEmperor;
      if (emperor && !Tappable(item)) continue;
      if (emperor) Note("emperor pickup");
      Tap(item);
      return true;
    }
  }
  return false;
}

namespace {
// A hired member idle and not worn out: who a seated guest's tap would bring.
template <typename Kind>
bool Ready_Member() {
  const auto* staff = Kind::Staff_List();
  if (!staff) return false;
  for (const auto& member : *staff)
    if (int(Kind::Get(*member)) == 1 && int(Kind::Work(*member)) == kStaffIdle &&
        int(Kind::Tired(*member)) < int(Kind::Hp(*member)))
      return true;
  return false;
}
bool Someone_Can_Serve(bool massage) {
  return massage ? Ready_Member<Massage_Staff_Kind>() : Ready_Member<Hair_Staff_Kind>();
}
}  // namespace

bool AutoPlayer::Tap_Seated_Guest() {
  auto* pool = Pooling_Guest::instance;
  if (!pool) return false;
  guestTrees_.resize(pool->List_Guest.size());
  // Whether a room has someone to serve, asked once a beat: nothing changes before the tap.
  std::optional<bool> can_serve[2];
  for (size_t i = 0; i < pool->List_Guest.size(); ++i) {
    plat::GameObject* guest = pool->List_Guest[i];
    // The cheap reads first: most of the pool is idle, and few guests sit waiting.
    if (!guest->activeSelf()) continue;
    auto* tree = guestTrees_[i].Of(guest);
    if (!tree || (tree->GS != Guest_State::Massage_Prepared && tree->GS != Guest_State::Hair_Prepared)) continue;
    if (!tree->colliderEnabled() || !guest->activeInHierarchy()) continue;
    // A tap nobody can answer only makes the guest refuse.
    const bool massage = tree->GS == Guest_State::Massage_Prepared;
    std::optional<bool>& serves = can_serve[massage ? 0 : 1];
    if (!serves) serves = Someone_Can_Serve(massage);
    if (!*serves) continue;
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

bool AutoPlayer::Tap_Rest_Speech() {
  for (const CushionSpot& spot : Cushions()) {
    if (!spot.object) continue;
    plat::GameObject* bubble = spot.cushion->Speech;
    if (!bubble || !bubble->activeInHierarchy()) continue;
    // Without its popup the bubble only waits there; tapping it would do nothing. Asked only
    // once a bubble shows: a lookup by name among every popup.
    if (!rt_.popups().Has(kSpeechPopup)) return false;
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

bool AutoPlayer::Tap_Counter() {
  Data_User* user = room::User();
  if (!user || int(user->UserData_Counter_Apple) <= 0 || rt_.time() < nextCounter_) return false;
  // Without its payout popup the tap would only leave the counter selected.
  if (!rt_.popups().Has(Data_Counter::kPopup)) return false;
  auto* room = MassageManager::instance;
  Data_Counter* counter = Held(counter_, room ? room->Object_Counter : nullptr);
  if (!counter || !Tappable(counter->gameObject())) return false;
  nextCounter_ = rt_.time() + kCounterSeconds;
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
