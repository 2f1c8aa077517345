#pragma once
// Reward tokens: the apple, churu, honor or wool that flies from the button
// that granted a reward to its icon in the resource bar. The reward is booked
// when it is granted, before the claim that pays it is saved, so a game closed
// while a token is in the air loses nothing; the token only shows it arriving.
// When all ten tokens of a kind are in the air the reward lands at once.
#include "platform/object.h"

class Quest_Reward : public plat::Behaviour {
 public:
  enum class Kind { Apple, Churu, Honor, Wool };
  static constexpr double kFlightSeconds = 0.6;

  int quest_value = 0;  // the amount this token shows landing

  // Credits `value` of the kind now and sends a token from `from` (a point
  // of the rooms) to show it.
  static void Grant(Kind kind, int value, plat::Vec3 from);
  // The same, from where a screen object (a popup's button) stands.
  static void Grant_From(Kind kind, int value, const plat::GameObject* from);
  // Where a screen object stands as a point of the rooms.
  static plat::Vec3 Screen_Point(const plat::GameObject* obj);

  void Get_Quest_Reward(float x, float y);
  void Get_Complete();

 protected:
  virtual Kind kind() const = 0;

 private:
  // What a landing shows: the sound, the icon's pulse, the "+ amount" and,
  // for the attendance rewards, the attendance popup closing.
  static void Show_Landing(Kind kind, int value);
};

class Quest_Apple : public Quest_Reward {
  Kind kind() const override { return Kind::Apple; }
};
class Quest_Churu : public Quest_Reward {
  Kind kind() const override { return Kind::Churu; }
};
class Quest_Honor : public Quest_Reward {
  Kind kind() const override { return Kind::Honor; }
};
class Quest_Wool : public Quest_Reward {
  Kind kind() const override { return Kind::Wool; }
};
