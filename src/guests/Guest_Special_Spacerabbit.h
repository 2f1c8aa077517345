#pragma once
#include "guests/Guest_Special_Visit.h"

// The space rabbit: lowered by the spaceship, it tells its story and offers its
// quiz; whatever the quiz's end, the ship comes back and beams it up.
class Guest_Special_Spacerabbit : public Guest_Special_Visit<Guest_Special_Spacerabbit> {
 public:
  static constexpr float kLowering = 1.3f;   // units down its beam, at walking pace
  static constexpr float kBeamedUpY = 2.2f;  // back up to where it was let down from
  static constexpr double kBeamUpSeconds = 1.0;
  static constexpr int kDictionaryNumber = 10;
  static constexpr int kReport = 22;
  static constexpr const char* kOfferPopup = "UI-Popup_Special_SpaceRabbit";
  static constexpr const char* kReplayPopup = "UI-Popup_Special_SpaceRabbitToAD";

  int replay_game = 0;

  void Invite_Special_Guest() override;
  void Arrived_SpaceRabbit();
  void GetRand_Report_SpaceRabbit();
  void Start_Minigame();
  // The visit is over: recorded in the dictionary, or not.
  void Return_Spacerabbit();
  void Cancle_Spacerabbit();
  void Enter_UFO();
  void Activefalse_Spacerabbit();
  void After_Story(int id) override;
  // A quiz turn ended with that answer right or not.
  void Quiz_Answered(bool right);
  bool leaving() const { return leaving_; }

 protected:
  bool Tap_Gate() const override;
  void On_Tap() override;

 private:
  // Tells that story; a story that cannot be told ends the visit unrecorded.
  void Tell(const List<Data_Special_Story> Json_Special_Story::*story);
  // Shows the offer popup; one that cannot be had ends the visit as its cancel would.
  void Offer(const char* popup, void (Guest_Special_Spacerabbit::*cancel)());
  void Call_Ship();
  bool leaving_ = false;
};
