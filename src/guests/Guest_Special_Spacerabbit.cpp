/*
 * Takes the space rabbit through a visit driven by story ids: a tap tells a story, After_Story
 * turns its id into a popup or an ending, and the quiz answer picks the next story. Each ending
 * goes through Call_Ship, and the ship then calls Enter_UFO to lift the rabbit out. The ship also
 * keeps the count of special guests for the pair, so the rabbit touches it only when no ship can
 * come. Steps that cannot be shown end the visit, because nothing else would move the rabbit on.
 */
#include "guests/Guest_Special_Spacerabbit.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "shop/ReportManager.h"

using Story = Json_Special_Story;

// The ship has already placed the rabbit, and the lowering is measured from there: from y 2.2 it
// comes down 1.3 to 0.9. There is no Count here, as the ship's own invitation counted the visit.
void Guest_Special_Spacerabbit::Invite_Special_Guest() {
  replay_game = 0;
  leaving_ = false;
  Show_Point(false);
  Sort("Room_Waiting", 2);
  Set_Collider(false);
  plat::GameObject* obj = gameObject();
  plat::Vec3 down = obj->WorldPosition();
  down.y -= kLowering;
  plat::Runtime::Current()
      .tweens()
      .Move(obj, down, kLowering / kWalkSpeed)
      ->SetEase(plat::Ease::Linear)
      .OnComplete(Guard([this] { Arrived_SpaceRabbit(); }));
}

void Guest_Special_Spacerabbit::Arrived_SpaceRabbit() {
  Enter_Sound();
  GetRand_Report_SpaceRabbit();
  // The ship hovers with its beam on until this call; sent off any earlier, it would leave the
  // rabbit in mid-air.
  if (Guest_Special_Spaceship::instance) Guest_Special_Spaceship::instance->Return_UFO();
  Set_Collider(true);
  Show_Point(true);
}

void Guest_Special_Spacerabbit::GetRand_Report_SpaceRabbit() { ReportManager::Get_Report_By_Chance(kReport); }

// Replaces the base gate instead of adding to it, so the tutorial step that other guests wait for
// is not asked for here.
bool Guest_Special_Spacerabbit::Tap_Gate() const {
  return GameManager::instance && GameManager::instance->isGameInitialize;
}

// One tap is all a visit takes: the handlers go off here and only an arrival turns them on, so
// from now on stories and popups must carry the visit.
void Guest_Special_Spacerabbit::On_Tap() {
  Show_Point(false);
  Set_Collider(false);
  const bool heard = Story::instance && Story_Heard(Story::instance->List_Special_SpaceRabbit_Story);
  Tell(heard ? &Story::List_Special_SpaceRabbit_Start : &Story::List_Special_SpaceRabbit_Story);
}

// Tell_Story returns silently when it has nothing to tell, and After_Story would then never come.
// Everything it needs is therefore checked first. The list arrives as a member pointer so that
// callers can name it before Story::instance is known to exist.
void Guest_Special_Spacerabbit::Tell(const List<Data_Special_Story> Json_Special_Story::*story) {
  auto* manager = SpecialGuestManager::instance;
  if (!Story::instance || (Story::instance->*story).empty() || !manager || !manager->SpecialStory_Canvas) {
    plat::Log::Error("The space rabbit's story cannot be told; it is fetched");
    Cancle_Spacerabbit();
    return;
  }
  Tell_Story(Story::instance->*story);
}

// 5100 and 5200 lead to a popup, 5300 and 5400 end the visit and record it, and 5300 also gives
// the reward. Other ids change nothing.
void Guest_Special_Spacerabbit::After_Story(int id) {
  switch (id) {
    case 5100: Offer(kOfferPopup, &Guest_Special_Spacerabbit::Cancle_Spacerabbit); break;
    case 5200: Offer(kReplayPopup, &Guest_Special_Spacerabbit::Return_Spacerabbit); break;
    case 5300:
      Return_Spacerabbit();
      if (ResourcesManager::instance) ResourcesManager::instance->Get_MinigameReward();
      break;
    case 5400: Return_Spacerabbit(); break;
    default: break;
  }
}

// With no popup there is no button to press, so the cancel step is run at once: unrecorded for the
// first offer, recorded for the replay offer.
void Guest_Special_Spacerabbit::Offer(const char* popup, void (Guest_Special_Spacerabbit::*cancel)()) {
  if (plat::Runtime::Current().popups().Show(popup)) return;
  plat::Log::Error(std::string("No popup ") + popup + "; the space rabbit leaves as if it were declined");
  (this->*cancel)();
}

void Guest_Special_Spacerabbit::Start_Minigame() {
  plat::GameObject* popup = plat::Runtime::Current().popups().Show(UI_Minigame_SpaceRabbit::kPopup);
  auto* quiz = popup ? popup->GetComponent<UI_Minigame_SpaceRabbit>() : nullptr;
  if (!quiz) {
    plat::Log::Error("No quiz popup; the space rabbit leaves as if the quiz were closed");
    // A popup left open without its quiz would also block taps on the special guests, which are
    // ignored while any popup is visible.
    if (popup) plat::Runtime::Current().popups().Hide(UI_Minigame_SpaceRabbit::kPopup);
    Cancle_Spacerabbit();
    return;
  }
  quiz->Prepare_Minigame();
}

// replay_game allows one second try. The first wrong answer finds 0, raises it to 1 and tells the
// replay story; a second wrong answer finds 1 and tells the Win story. A right answer does not
// look at it.
void Guest_Special_Spacerabbit::Quiz_Answered(bool right) {
  if (right)
    Tell(&Story::List_Special_SpaceRabbit_Lose);
  else if (replay_game != 0)
    Tell(&Story::List_Special_SpaceRabbit_Win);
  else {
    ++replay_game;
    Tell(&Story::List_Special_SpaceRabbit_Replay);
  }
}

void Guest_Special_Spacerabbit::Return_Spacerabbit() {
  // Tested before the dictionary entry, so a visit already ending is neither recorded again nor
  // given a second ship.
  if (leaving_) return;
  if (SpecialGuestManager::instance) SpecialGuestManager::instance->GetDictionary_SpecialGuest(kDictionaryNumber);
  Call_Ship();
}

void Guest_Special_Spacerabbit::Cancle_Spacerabbit() {
  if (leaving_) return;
  Call_Ship();
}

// The pool hands out the ship only while it is inactive. If it is still flying off, the running
// one is called back instead. In both cases Call_UFO takes the visit off the count; only the last
// branch has to do that itself.
void Guest_Special_Spacerabbit::Call_Ship() {
  leaving_ = true;
  Set_Collider(false);
  Show_Point(false);
  plat::GameObject* free = Pooling_Guest::instance ? Pooling_Guest::instance->Get_Special_SpaceShip() : nullptr;
  if (auto* ship = free ? free->GetComponent<Guest_Special_Spaceship>() : nullptr) {
    free->position = Guest_Special_Spaceship::kSpawnAt;
    free->SetActive(true);
    ship->data_special = data_special;
    ship->Call_UFO();
  } else if (Guest_Special_Spaceship::instance && Guest_Special_Spaceship::instance->gameObject()->activeSelf()) {
    // Still on its way out from bringing the rabbit: it turns back.
    Guest_Special_Spaceship::instance->Call_UFO();
  } else {
    // The ship that counted this visit cannot be called, so the rabbit gives its place back.
    plat::Log::Error("No spaceship to fetch the space rabbit; it leaves on its own");
    Count(-1);
    Activefalse_Spacerabbit();
  }
}

// Called by the ship once it is overhead with its beam on. Only the height changes, over one
// second, and then the rabbit goes back to the pool.
void Guest_Special_Spacerabbit::Enter_UFO() {
  plat::GameObject* obj = gameObject();
  plat::Vec3 up = obj->position;
  up.y = kBeamedUpY;
  plat::Runtime::Current().tweens().MoveLocal(obj, up, kBeamUpSeconds)->OnComplete(Guard([this] {
    Activefalse_Spacerabbit();
  }));
}

void Guest_Special_Spacerabbit::Activefalse_Spacerabbit() {
  // The ship waits for this call after the beaming up. When the rabbit leaves on its own there is
  // no active ship, and it just disappears.
  if (Guest_Special_Spaceship::instance && Guest_Special_Spaceship::instance->gameObject()->activeSelf())
    Guest_Special_Spaceship::instance->Return_UFO();
  gameObject()->SetActive(false);
}
