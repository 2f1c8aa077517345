#pragma once
// What every special guest shares: walking in along its route, the tap
// protocol (press selects, a release over it acts, leaving unselects), its
// story on the first tap, and the way out through the shop door. Each guest's
// own class says only what is its own: its gate, its action, its routes.
#include <functional>
#include <memory>
#include <string>

#include "guests/PathManager.h"
#include "platform/object.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Special_Story.h"

class SpecialGuest : public plat::Behaviour {
 public:
  static constexpr double kWalkSpeed = 1.0;
  static constexpr int kSoundTouch = 0;
  static constexpr int kSoundVisit = 28;

  std::shared_ptr<Data_Guest> data_special;
  plat::GameObject* body = nullptr;   // the drawn figure; mirrored to face the room
  plat::GameObject* point = nullptr;  // the story marker: a tap is awaited

  // A guest without a visit of its own yet looks in and leaves at once, so
  // its pool object is free for the next invitation.
  virtual void Invite_Special_Guest();
  void Enter_Sound();
  // The last walk, through the shop door, then back to the pool.
  void Door_Exit();
  void Exit_Complete();

  // The story this guest told has ended (after its first hearing was recorded).
  virtual void After_Story(int /*id*/) {}

  void OnPress();
  void OnRelease();
  void OnPointerExit();
  void Set_Collider(bool on);

  void OnDisable() override;

  // True once the story's first line is marked seen.
  static bool Story_Heard(const List<Data_Special_Story>& story);

 protected:
  // Whether a release may act: by default, once the learn-skill lesson is done.
  virtual bool Tap_Gate() const;
  // Whether an acting release plays the touch sound first.
  virtual bool Touch_Sound() const { return true; }
  // A release over the guest that passed every check (the touch sound has played).
  virtual void On_Tap() {}

  void Sort(const std::string& layer, int order);
  void Face_Room(bool mirrored);
  void Show_Point(bool shown);
  // Walks that route at the special guests' pace; a missing route is logged and skipped.
  void Walk(const PathManager::Routes* routes, int element, std::function<void()> next, double speed = kWalkSpeed);
  // Leaves by that route, then through the door.
  void Walk_Out(const PathManager::Routes* routes, int element, int outOrder);
  static void Tell_Story(const List<Data_Special_Story>& story);
  static PathManager* Paths();
  static void Sound(int id);
  // The special-guest count of the game manager, by one.
  static void Count(int by);
};
