#pragma once
// The one waiting line of guests that found no free place: arrival order,
// head first, stood one above the other. A column holds as many as stand on
// the floor below the wall; the line goes on in the next column to the right.
#include <vector>

#include "platform/singleton.h"

class WaitingManager : public plat::SceneSingleton<WaitingManager> {
 public:
  static constexpr float kHeadCheckSeconds = 30;
  static constexpr float kLineMinX = -1.75f, kLineMaxX = -1.65f;
  static constexpr float kJoinBaseY = 1.15f;   // a newcomer at place n (from 1) stands at this + kSpacing * n
  static constexpr float kMoveUpBaseY = 1.6f;  // after a move-up, place i (from 0) is at this + kSpacing * i
  static constexpr float kSpacing = 0.35f;
  static constexpr int kPlacesPerColumn = 5;   // the fifth still stands on the floor, below the wall
  static constexpr int kColumns = 6;           // the last one stays left of the counter
  static constexpr float kColumnStep = 0.55f;  // a guest's width apart, so neighbours' faces show
  static constexpr float kCrowdShift = 0.25f;  // a line longer than every column fills them again, shifted

  // Where place `place` (counted from 0, head first) stands: how far its column
  // lies right of the first one, and its height for a newcomer or after a move-up.
  static float ColumnOffset(size_t place);
  static float PlaceY(size_t place, bool joining);

  std::vector<plat::GameObject*> List_Waiting;
  float waitingTime = 0;

  void Start() override;
  void FixedUpdate() override;

  void Enter_Waiting(plat::GameObject* guest);
  // Lets the head of the line go; call only while the line is not empty.
  void Next_Guest();

 private:
  [[gnu::noinline]] void Check_Head();
  void Move_Up(bool stopMoves);
};
