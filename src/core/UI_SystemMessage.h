#pragma once
// The system message banner: shows a text (or the honor message) for 2 s, then
// fades out and switches its canvas off. A new message replaces the old one.
#include <string>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/tween.h"

class UI_SystemMessage : public plat::Behaviour {
 public:
  static constexpr double kShowSeconds = 2.0;
  static constexpr double kFadeSeconds = 0.75;
  static constexpr double kAlphaStepSeconds = 0.1;
  static constexpr float kAlphaStep = 0.15f;
  static constexpr float kPanelAlpha = 0.8f;
  static constexpr const char* kHonorKey = "Popup_Honor_Message_00";
  // The banner's canvas layer: drawn over everything, it lets taps through.
  static constexpr const char* kLayer = "Message";

  plat::GameObject* panel = nullptr;
  plat::GameObject* message = nullptr;  // its renderer opacity is the object's group alpha
  plat::GameObject* icon = nullptr;
  plat::GameObject* icon_Apple = nullptr;
  plat::GameObject* icon_Honor = nullptr;
  float alpha = 1;
  bool isCoroutine = false;

  void ShowText(const std::string& text);
  void TextAlignment_Honor(int honor);
  void FadeOut_Resources();
  void FadeOut_Simple();
  plat::Co ChangeAlpha();
  void Complete_Message();

 private:
  void Restart_ChangeAlpha();
  void Kill_Fades();
  void Start_Fade(plat::GameObject* faded);
  plat::TweenPtr labelFade_;  // the label's colour fade of FadeOut_Simple
};
