/*
 * Runs a visit that turns the shop to night on arrival and back on departure. Invite_Special_Guest
 * starts the walk in, and its completion leads to Ready_Special_Guest, which opens the visitor to
 * taps. A tap tells the story until it has been heard; later taps light a spotlight owned by
 * NightManager. Exit_Special_Guest may be called repeatedly, but leaving_ lets it act once per
 * visit.
 */
#include "guests/Guest_Special_Cricket.h"

#include "core/GameManager.h"
#include "core/NightManager.h"

namespace {
// With no story table loaded this is false, so the point is still shown on arrival.
bool Story_Heard_Yet() {
  return Json_Special_Story::instance &&
         SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Cricket_Story);
}

plat::GameObject* Spotlight() {
  return NightManager::instance ? NightManager::instance->Special_Guest_Spotlight : nullptr;
}
}  // namespace

// Clearing leaving_ re-arms the exit for this visit. The collider stays off until the walk ends,
// so no tap arrives before the night has been set.
void Guest_Special_Cricket::Invite_Special_Guest() {
  leaving_ = false;
  Set_Collider(false);
  Face_Room(false);
  Sort("Room_Waiting", 0);
  AnimChange(0);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Path_Cricket : nullptr, 0, [this] { Ready_Special_Guest(); });
}

void Guest_Special_Cricket::AnimChange(int value) {
  if (body) body->SetBool("Active", value != 0);
}

void Guest_Special_Cricket::Ready_Special_Guest() {
  Enter_Sound();
  Sort("Room_Main", 1);
  AnimChange(1);
  if (GameManager::instance) GameManager::instance->ChangeNightTime(0);
  Set_Collider(true);
  Show_Point(!Story_Heard_Yet());
}

void Guest_Special_Cricket::On_Tap() {
  if (Story_Heard_Yet()) {
    Active_SpotLight();
    return;
  }
  if (Json_Special_Story::instance) Tell_Story(Json_Special_Story::instance->List_Special_Cricket_Story);
  Show_Point(false);
}

void Guest_Special_Cricket::Active_SpotLight() {
  Sound(kSoundTouch);
  plat::GameObject* light = Spotlight();
  // A light that is already on starts no second coroutine, so tapping again during the ten seconds
  // neither extends the time nor leaves two timers competing to switch it off.
  if (light && !light->activeSelf()) StartCoroutine(On_SpotLight(), "On_SpotLight");
}

plat::Co Guest_Special_Cricket::On_SpotLight() {
  if (plat::GameObject* light = Spotlight()) light->SetActive(true);
  co_await plat::Wait(kSpotlightSeconds);
  // The light is looked up afresh after the wait, because the manager may have gone in the
  // meantime.
  if (plat::GameObject* light = Spotlight()) light->SetActive(false);
}

void Guest_Special_Cricket::Exit_Special_Guest() {
  // Without this check a repeated request would change the time of day and start the walk out
  // again.
  if (leaving_) return;
  leaving_ = true;
  if (GameManager::instance) GameManager::instance->ChangeNightTime(1);
  Face_Room(true);
  AnimChange(0);
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Cricket : nullptr, 1, 2);
}

void Guest_Special_Cricket::OnDisable() {
  SpecialGuest::OnDisable();
  // A spotlight lit for a cricket that has gone would burn on in an empty shop.
  if (plat::GameObject* light = Spotlight(); light && light->activeSelf()) light->SetActive(false);
}
