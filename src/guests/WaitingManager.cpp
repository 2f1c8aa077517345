#include "guests/WaitingManager.h"

#include <algorithm>

#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Giraffe.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace {
void Walk_Straight(plat::GameObject* guest, plat::Vec3 to) {
  plat::Runtime::Current().tweens().Path(guest, {to}, 1.0)->SetEase(plat::Ease::Linear);
}
}  // namespace

float WaitingManager::ColumnOffset(size_t place) {
  const size_t column = place / kPlacesPerColumn;
  return kColumnStep * float(column % kColumns) + kCrowdShift * float(column / kColumns);
}

float WaitingManager::PlaceY(size_t place, bool joining) {
  const float row = float(place % kPlacesPerColumn);
  return joining ? kJoinBaseY + kSpacing * (row + 1) : kMoveUpBaseY + kSpacing * row;
}

void WaitingManager::Start() { List_Waiting.clear(); }

void WaitingManager::Enter_Waiting(plat::GameObject* guest) {
  if (!guest) return;
  List_Waiting.push_back(guest);
  if (auto* tree = guest->GetComponent<Guest_BehaviourTree>()) tree->Sort("Room_Waiting", 0);
  const size_t place = List_Waiting.size() - 1;
  const float x = plat::Random::Range(kLineMinX, kLineMaxX) + ColumnOffset(place);
  Walk_Straight(guest, {x, PlaceY(place, true), 0});
}

void WaitingManager::Next_Guest() {
  if (List_Waiting.empty()) return;
  plat::GameObject* head = List_Waiting.front();
  if (auto* tree = head->GetComponent<Guest_BehaviourTree>()) {
    tree->Decide_Behaviour();
  } else if (auto* giraffe = head->GetComponent<Guest_Special_Giraffe>()) {
    giraffe->Move_Special_Guest();
  }
  // The head may have joined the line again at its end; only its first entry goes.
  List_Waiting.erase(List_Waiting.begin());
  Move_Up(true);
}

void WaitingManager::Move_Up(bool stopMoves) {
  auto& tweens = plat::Runtime::Current().tweens();
  for (size_t i = 0; i < List_Waiting.size(); ++i) {
    plat::GameObject* guest = List_Waiting[i];
    if (stopMoves) tweens.KillTarget(guest);
    plat::Vec3 to = guest->WorldPosition();
    // Within its column a guest keeps its x; one that steps into the column
    // before keeps its own sway from the column's line.
    const float from = ColumnOffset(i + 1), into = ColumnOffset(i);
    if (from != into) to.x = std::clamp(to.x - from, kLineMinX, kLineMaxX) + into;
    to.y = PlaceY(i, false);
    Walk_Straight(guest, to);
  }
}

void WaitingManager::FixedUpdate() {
  if (List_Waiting.empty()) return;
  waitingTime += float(plat::Runtime::Current().deltaTime());
  if (waitingTime >= kHeadCheckSeconds) Check_Head();
}

// Apart from the step's own few instructions, so that the step that only counts stays cheap.
void WaitingManager::Check_Head() {
  plat::GameObject* head = List_Waiting.front();
  bool placed = false;
  if (auto* tree = head->GetComponent<Guest_BehaviourTree>())
    placed = tree->Check_Empty_Place();
  else if (auto* giraffe = head->GetComponent<Guest_Special_Giraffe>())
    placed = giraffe->Check_Empty_Place();
  if (placed) {
    List_Waiting.erase(List_Waiting.begin());
    Move_Up(false);
  }
  waitingTime = 0;
}
