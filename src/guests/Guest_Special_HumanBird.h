#pragma once
#include "guests/Guest_Special_Visit.h"

// The human bird: it tells its story, then offers a promotion that a watched
// video buys. While the promotion runs it stands with its partner and cannot
// be tapped; then both leave, and the bird stays away a while.
class Guest_Special_HumanBird : public Guest_Special_Visit<Guest_Special_HumanBird> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Special_Humanbird";
  static constexpr float kCoolSeconds = 180;
  static constexpr int kLoopStory = 1100;

  void Invite_Special_Guest() override;
  void AnimChange(int value);
  void Ready_Special_Guest();
  void Popup_Special_Promote();
  // The promotion has been bought: the marker goes and the bird starts promoting.
  void Start_Promote();
  void Exit_Special_Guest();
  void After_Story(int id) override;

 protected:
  void On_Tap() override;

 private:
  bool leaving_ = false;  // the promotion's end and a cancel must not both count the bird out
};
