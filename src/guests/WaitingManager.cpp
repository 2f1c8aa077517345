#include "guests/WaitingManager.h"

#include "core/GameManager.h"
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

void WaitingManager::Start() { List_Waiting.clear(); }

void WaitingManager::Enter_Waiting(plat::GameObject* guest) {
  if (!guest) return;
  List_Waiting.push_back(guest);
  if (auto* tree = guest->GetComponent<Guest_BehaviourTree>(); tree && GameManager::instance)
    GameManager::instance->Sprite_Sort_Group(tree->guest_sprite, "Room_Waiting", 0);
  const float x = plat::Random::Range(kLineMinX, kLineMaxX);
  const float y = kJoinBaseY + kSpacing * float(List_Waiting.size());
  Walk_Straight(guest, {x, y, 0});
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
    to.y = kMoveUpBaseY + kSpacing * float(i);
    Walk_Straight(guest, to);
  }
}

void WaitingManager::FixedUpdate() {
  if (List_Waiting.empty()) return;
  waitingTime += float(plat::Runtime::Current().deltaTime());
  if (waitingTime < kHeadCheckSeconds) return;
  plat::GameObject* head = List_Waiting.front();
  bool placed = false;
  if (auto* tree = head->GetComponent<Guest_BehaviourTree>()) placed = tree->Check_Empty_Place();
  else if (auto* giraffe = head->GetComponent<Guest_Special_Giraffe>()) placed = giraffe->Check_Empty_Place();
  if (placed) {
    List_Waiting.erase(List_Waiting.begin());
    Move_Up(false);
  }
  waitingTime = 0;
}
