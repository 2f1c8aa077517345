/*
 * Holds what the special guests share: taps, drawing order, walking and leaving. A tap needs a
 * press that selects the guest in GameManager and a release while it is still selected; then
 * Tap_Gate decides and On_Tap acts. Leaving runs from Walk_Out through Door_Exit to Exit_Complete,
 * whose deactivation leads to the clean-up in OnDisable.
 */
#include "guests/SpecialGuest.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "guests/Data_Path.h"
#include "guests/SpecialGuestManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Tutorial.h"

// The default for a guest with no visit of its own: it is switched off again at once and so is
// free in the pool. It never enters the count. The log shows -1 when no data is set.
void SpecialGuest::Invite_Special_Guest() {
  plat::Log::Info("Special guest " + std::to_string(data_special ? int(data_special->index) : -1) +
                  " looked in and left");
  gameObject()->SetActive(false);
}

void SpecialGuest::Enter_Sound() { Sound(kSoundVisit); }

void SpecialGuest::Door_Exit() {
  Sort("Room_Waiting", 0);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Door_Exit : nullptr, 0, [this] { Exit_Complete(); });
}

void SpecialGuest::Exit_Complete() { gameObject()->SetActive(false); }

void SpecialGuest::OnPress() {
  auto* gm = GameManager::instance;
  if (!gm || gm->Select_Guest == gameObject()) return;
  // A press during a popup, story or tutorial selects nothing, so its release is no tap either.
  if (plat::Runtime::Current().popups().IsAnyVisible() || gm->isStory || gm->isTutorial) return;
  gm->Select_Scale(gameObject());
}

void SpecialGuest::OnRelease() {
  auto* gm = GameManager::instance;
  if (!gm) return;
  // Read first, so that the result does not depend on what UnSelect_Scale does to Select_Guest.
  // Popups are checked again below because one may have opened since the press.
  const bool selected = gm->Select_Guest == gameObject();
  gm->UnSelect_Scale(gameObject());
  if (selected && !plat::Runtime::Current().popups().IsAnyVisible() && Tap_Gate()) {
    if (Touch_Sound()) Sound(kSoundTouch);
    On_Tap();
  }
}

void SpecialGuest::OnPointerExit() {
  if (GameManager::instance && GameManager::instance->Select_Guest == gameObject())
    GameManager::instance->UnSelect_Scale(gameObject());
}

// Being tappable means having these three handlers; turning it off replaces them with empty
// functions. Repeated calls do no harm.
void SpecialGuest::Set_Collider(bool on) {
  plat::GameObject* obj = gameObject();
  obj->onPress = on ? Guard([this] { OnPress(); }) : std::function<void()>();
  obj->onRelease = on ? Guard([this] { OnRelease(); }) : std::function<void()>();
  obj->onPointerExit = on ? Guard([this] { OnPointerExit(); }) : std::function<void()>();
}

void SpecialGuest::OnDisable() {
  // Back in the pool: nothing of this visit may move or call the next step.
  auto& tweens = plat::Runtime::Current().tweens();
  tweens.KillTarget(gameObject());
  if (body) tweens.KillTarget(body);
  StopAllCoroutines();
  Set_Collider(false);
  // The handlers are gone by now, so no release will come to clear the selection.
  if (GameManager::instance && GameManager::instance->Select_Guest == gameObject())
    GameManager::instance->Select_Guest = nullptr;
}

// Only the first entry's Story_Get counts, and an empty list is taken as unheard.
bool SpecialGuest::Story_Heard(const List<Data_Special_Story>& story) {
  return !story.empty() && int(story.front()->Story_Get) != 0;
}

bool SpecialGuest::Tap_Gate() const {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_LearnSkill);
}

void SpecialGuest::Sort(const std::string& layer, int order) {
  plat::GameObject* drawn = body ? body : gameObject();
  drawn->sortingLayer = layer;
  drawn->sortingOrder = order;
}

void SpecialGuest::Face_Room(bool mirrored) {
  plat::GameObject* drawn = body ? body : gameObject();
  // The sign is dropped first, so repeated calls do not flip the guest back: -1.5 stays -1.5 when
  // mirrored and becomes 1.5 when not.
  const float x = std::abs(drawn->scale.x);
  drawn->scale.x = mirrored ? -x : x;
}

void SpecialGuest::Show_Point(bool shown) {
  if (point) point->SetActive(shown);
}

// A missing list, element or path must not strand the guest, so `next` is then run before Walk
// returns. Callers should have their state set before they call. With two routes, element 2 counts
// as missing.
void SpecialGuest::Walk(const PathManager::Routes* routes, int element, std::function<void()> next, double speed) {
  plat::GameObject* route = routes && element >= 0 && element < int(routes->size()) ? (*routes)[element] : nullptr;
  auto* data = route ? route->GetComponent<Data_Path>() : nullptr;
  if (!data || data->path.empty()) {
    plat::Log::Error("Special guest route missing (element " + std::to_string(element) + "); the walk is skipped");
    if (next) next();
    return;
  }
  plat::Runtime::Current()
      .tweens()
      .Path(gameObject(), data->path, speed)
      ->SetEase(plat::Ease::Linear)
      .OnComplete(Guard([next] {
        if (next) next();
      }));
}

void SpecialGuest::Walk_Out(const PathManager::Routes* routes, int element, int outOrder) {
  Set_Collider(false);
  Show_Point(false);
  // Has to come before Walk below, or it would kill the exit walk too.
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  Sort("Room_Waiting", outOrder);
  Walk(routes, element, [this] { Door_Exit(); });
}

// Does nothing without a story or a manager, and no After_Story follows from it then; a guest that
// depends on one must check beforehand.
void SpecialGuest::Tell_Story(const List<Data_Special_Story>& story) {
  if (story.empty() || !SpecialGuestManager::instance) return;
  SpecialGuestManager::instance->Show_SpecialStory(int(story.front()->index));
}

PathManager* SpecialGuest::Paths() { return PathManager::instance; }

void SpecialGuest::Sound(int id) { SoundManager::Play(id); }

// Nothing here limits the total, so each +1 of a visit needs exactly one -1.
void SpecialGuest::Count(int by) {
  if (GameManager::instance) GameManager::instance->SpecialGuest_Count += by;
}
