#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "guests/Guest_Special_Visit.h"
#include "guests/Special_TapBar.h"
#include "platform/tween.h"

class Data_MassageTable;

// The polar-bear guard: it waits to be asked, and for a watched video guards
// the shop, striking the hot dog and then the sleeping giraffe (each blow
// counts four of the hits that drive them out) and patrolling otherwise.
class Guest_Special_Polibear : public Guest_Special_Visit<Guest_Special_Polibear> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Special_Polibear";
  static constexpr int kDictionaryNumber = 12;
  static constexpr int kLoopStory = 6100;
  static constexpr int kWakeHits = Special_TapBar::kHitsToDriveOut;  // the giraffe is awake at this many hits
  static constexpr double kChaseSpeed = 1.0, kPatrolSpeed = 0.8;
  static constexpr double kBlowSeconds = 0.5;  // there, and as long back
  static constexpr float kPatrolWaitMin = 1.0f, kPatrolWaitMax = 1.5f;

  bool isActive = false;  // guarding
  plat::SequencePtr Attack;
  Data_MassageTable* target_table = nullptr;
  std::vector<plat::Vec3> Waiting_Pos;  // where it waits before the guard

  void Invite_Special_Guest() override;
  void Ready_Special_Guest();
  void Move_Polibear();
  void Active_Polibear();
  void Attack_Hotdog();
  void Check_AttackCount();
  void Attack_Giraffe();
  void Check_AttackCount_Giraffe();
  void Popup_Special_Polibeaer();
  void Exit_Special_Guest();
  void After_Story(int id) override;
  void OnDisable() override;

 protected:
  bool Tap_Gate() const override { return !isActive && SpecialGuest::Tap_Gate(); }
  void On_Tap() override;

 private:
  // Moves straight to a point, then does `next` (unless the bear has been stopped since).
  void Go(plat::Vec3 to, double speed, double after, std::function<void()> next);
  // One blow from bear spot 0 at the point struck, then `landed`; with no point it moves on.
  void Strike(std::optional<plat::Vec3> at, void (Guest_Special_Polibear::*landed)());
  void Patrol();
  void Stop_Moves();
  bool leaving_ = false;
  unsigned moves_ = 0;  // a move's follow-up runs only while no stop came after it
};
