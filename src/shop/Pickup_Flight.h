#pragma once
// What every pickup shares: the flight to its HUD icon when collected, and the
// way back into its pool on arrival. A pickup already on its way is no longer
// collectable, so a second tap or a collect-all during a flight cannot count
// it twice.
#include "platform/object.h"

class Pickup_Flight : public plat::Behaviour {
 public:
  static constexpr double kFlightSeconds = 0.6;
  static constexpr int kTutorialRecollect = 160;

  int count = 0;  // its number in the collection under way; number 0 credits the collection

  // Where a HUD icon shows, as a point of the rooms: the HUD is a canvas, so
  // its icons stand in pixels from the screen's centre.
  static plat::Vec3 HUD_Point(const plat::GameObject* icon);

  // Lying in the room, waiting to be collected.
  bool Collectable() const;
  bool isFlying() const { return flying_; }

  // Fly as part of a group collection (a tap), and its arrival.
  void GetItem();
  void Get_Complete();
  // Fly as part of a collect-all, and its arrival.
  void GetAll_Item();
  void GetAll_Complete();

  void Awake() override;

 protected:
  virtual plat::GameObject* Icon() const = 0;
  virtual plat::GameObject* Panel() const = 0;
  // A press (or, where CollectsOnRelease, a release) on the item while no popup shows.
  virtual void Collect_Group() {}
  // The emperor's pickups are taken on the tap's release, the others on its press.
  virtual bool CollectsOnRelease() const { return false; }
  // The arrival operations of the item numbered 0.
  virtual void Credit_Group() {}
  virtual void Credit_All() = 0;
  // Runs once the group flight has started.
  virtual void On_Group_Flight() {}
  // The first collection while the working tutorial is pending also collects
  // the other kind (`collect_other`) and ends that tutorial.
  static void Finish_Working_Tutorial(void (*collect_other)());

 private:
  void Fly(void (Pickup_Flight::*arrival)());
  void Land();
  void Press();
  bool flying_ = false;
};
