#pragma once
// The one waiting line of guests that found no free place: arrival order,
// head first, stood one above the other.
#include <vector>

#include "platform/singleton.h"

class WaitingManager : public plat::SceneSingleton<WaitingManager> {
 public:
  static constexpr float kHeadCheckSeconds = 30;
  static constexpr float kLineMinX = -1.75f, kLineMaxX = -1.65f;
  static constexpr float kJoinBaseY = 1.15f;  // a newcomer at place n (from 1) stands at this + kSpacing * n
  static constexpr float kMoveUpBaseY = 1.6f;  // after a move-up, place i (from 0) is at this + kSpacing * i
  static constexpr float kSpacing = 0.35f;

  std::vector<plat::GameObject*> List_Waiting;
  float waitingTime = 0;

  void Start() override;
  void FixedUpdate() override;

  void Enter_Waiting(plat::GameObject* guest);
  // Lets the head of the line go; call only while the line is not empty.
  void Next_Guest();

 private:
  void Move_Up(bool stopMoves);
};
