/*
 * Flies the ship on three routes: in with the rabbit, away, and back to fetch it. Between flights
 * it hovers with the beam on and has no timer, so the rabbit must call Return_UFO to release it.
 * One visit raises the guest count on the way in and lowers it when the ship is called back, or at
 * once when there is no rabbit to lower.
 */
#include "guests/Guest_Special_Spaceship.h"

#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/Pooling_Guest.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace {
// Indexes into List_Special_Path_Spaceship, whose routes must stand in this order.
constexpr int kPathIn = 0, kPathAway = 1, kPathFetch = 2;
}

void Guest_Special_Spaceship::Invite_Special_Guest() {
  Count(+1);
  Show_Beam(false);
  Sort("Room_Waiting", kSortOrder);
  Fly(kPathIn, [this] { Spawn_SpaceRabbit(); });
}

void Guest_Special_Spaceship::Spawn_SpaceRabbit() {
  Show_Beam(true);
  plat::GameObject* obj = Pooling_Guest::instance ? Pooling_Guest::instance->Get_Special_SpaceRabbit() : nullptr;
  auto* rabbit = obj ? obj->GetComponent<Guest_Special_Spacerabbit>() : nullptr;
  if (!rabbit) {
    // Nobody to lower: the ship leaves and frees its place among the specials.
    plat::Log::Error("The spaceship came with no space rabbit free; it flies off empty");
    Count(-1);
    Return_UFO();
    return;
  }
  // Placed before the invitation, because the rabbit measures its way down from where it stands.
  obj->SetWorldPosition(kRabbitAt);
  obj->SetActive(true);
  rabbit->data_special = data_special;
  rabbit->Invite_Special_Guest();
}

void Guest_Special_Spaceship::Return_UFO() {
  Show_Beam(false);
  Fly(kPathAway, [this] { Activefalse_UFO(); });
}

void Guest_Special_Spaceship::Activefalse_UFO() { gameObject()->SetActive(false); }

void Guest_Special_Spaceship::Call_UFO() {
  Count(-1);
  // The ship may still be flying away. Its old flight would end in Activefalse_UFO and switch the
  // ship off in the middle of the fetch.
  plat::Runtime::Current().tweens().KillTarget(gameObject());
  Sort("Room_Waiting", kSortOrder);
  Fly(kPathFetch, [this] { Call_SpaceRabbit(); });
}

// If the rabbit is already gone, nobody would release the ship, so it leaves by itself.
void Guest_Special_Spaceship::Call_SpaceRabbit() {
  Show_Beam(true);
  if (Guest_Special_Spacerabbit::instance && Guest_Special_Spacerabbit::instance->gameObject()->activeSelf())
    Guest_Special_Spacerabbit::instance->Enter_UFO();
  else
    Return_UFO();
}

// Walk runs `next` at once when the route is missing, so the visit goes on even without a flight.
void Guest_Special_Spaceship::Fly(int element, std::function<void()> next) {
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Path_Spaceship : nullptr, element, std::move(next), kFlySpeed);
}

void Guest_Special_Spaceship::Show_Beam(bool shown) {
  if (UFO_Beam) UFO_Beam->SetActive(shown);
}
