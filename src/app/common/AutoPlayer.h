#pragma once
// Plays the game as a patient person would, so that it can be soaked without
// a window: closes what pops up, skips the tutorial, collects what guests drop,
// starts the service of seated guests, rests tired staff on a free cushion, opens a resting
// member's bubble, empties the counter, sends the train off and takes what it brings back,
// picks up the sale stand's apple piles, sweeps up trash, and otherwise waits. One action
// per beat of game time.
#include <map>
#include <vector>

#include "platform/runtime.h"

class Data_Counter;
class Data_Hair_Train;
class Data_Rest_Cushion;

class AutoPlayer {
 public:
  static constexpr double kBeatSeconds = 1.0;       // a person's pace between two taps
  static constexpr double kRetryGuestSeconds = 8.0;  // before tapping a guest that refused again

  explicit AutoPlayer(plat::Runtime& rt) : rt_(rt) {}

  // Call once after every step of the runtime; acts when a beat has passed.
  void Update();
  // Runs the game for that long with this player at the controls.
  void PlayFor(double seconds);

  // The single actions; each is false when there was nothing to do.
  // Takes what a reward popup (the counter's, the train's) offers rather than closing it.
  bool Take_Reward();
  bool Close_Popup();
  // A newcomer who would rather play than be taught presses the tutorial's skip-all.
  bool Skip_Tutorial();
  bool Follow_Tutorial();
  bool Tap_Dropped_Item();
  bool Tap_Seated_Guest();
  // Seats a tired massage (or else hair) staff member on a bought, empty cushion,
  // as the rest chooser's confirm does.
  bool Rest_Tired_Staff();
  // Opens a resting member's bubble; its popup's close is what drops the honor.
  bool Tap_Rest_Speech();
  // Sweeps a piece of trash off the floor when there is nothing else to do:
  // past a few pieces, guests refuse service.
  bool Tap_Trash();
  // Taps the counter while it holds apples, which opens its payout.
  bool Tap_Counter();
  // Taps the train at home: off on a trip when it is empty, its reward offered when it is back with one.
  bool Tap_Train();
  void Press_Back();

  int taps() const { return taps_; }

 private:
  void Tap(plat::GameObject* obj);
  // The rest room's cushions, taken once per rest room: each entry's object goes
  // null when the scene that built it goes, and the list is then taken again.
  struct CushionSpot {
    plat::ObjRef object;
    Data_Rest_Cushion* cushion = nullptr;
  };
  const std::vector<CushionSpot>& Cushions();
  Data_Rest_Cushion* Free_Cushion();
  // A room object and its component, taken once per scene like the cushions.
  template <typename Part>
  struct Spot {
    plat::ObjRef object;
    Part* part = nullptr;
  };
  template <typename Part>
  static Part* Held(Spot<Part>& spot, plat::GameObject* current);
  static constexpr const char* kSkipButton = "Btn_Allskip";

  plat::Runtime& rt_;
  double nextBeat_ = 0;
  int taps_ = 0;
  std::map<plat::GameObject*, double> lastGuestTap_;
  plat::ObjRef skipDialogue_, skipButton_;
  plat::ObjRef restRoom_;
  std::vector<CushionSpot> cushions_;
  Spot<Data_Counter> counter_;
  Spot<Data_Hair_Train> train_;
};
