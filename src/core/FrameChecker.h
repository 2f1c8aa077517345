#pragma once
// A developer overlay: the smoothed step time, its rate, the worst rate of the
// last 15 s, the screen size and the build's name, on one cyan line at the top
// left of the screen.
#include <string>

#include "platform/coroutine.h"
#include "platform/object.h"

class FrameChecker : public plat::Behaviour {
 public:
  static constexpr double kWorstResetSeconds = 15;
  static constexpr float kWorstAfterReset = 100;
  static constexpr float kSmoothing = 0.1f;

  struct TextStyle {
    bool upperLeft = true;
    int fontSize = 0;
    plat::Color textColor{0, 1, 1, 1};
  };
  struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  void Awake() override;
  void FixedUpdate() override;

  // The line as drawn, from the smoothed step time and the worst rate.
  static std::string Format(float msec, float fps, float worstFps, int width, int height, const std::string& buildName);

 private:
  plat::Co worstReset();
  void OnGUI();
  void Draw();

  float deltaTime = 0;
  TextStyle style;
  ScreenRect rect;
  float msec = 0;
  float fps = 0;
  float worstFps = 0;
  std::string text;
  plat::GameObject* label_ = nullptr;
};
