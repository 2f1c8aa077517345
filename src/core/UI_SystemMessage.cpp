/*
 * Runs the banner on two clocks started together: a coroutine lowers the message's group alpha in
 * steps, while tweens fade the panel and the icon or label colour. Both ways of showing a message
 * restart both clocks, so an earlier message cannot fade the new one. The end of the panel's
 * tween, not of the coroutine, switches the canvas off.
 */
#include "core/UI_SystemMessage.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"

namespace {
constexpr const char* kChangeAlpha = "ChangeAlpha";
constexpr plat::Vec3 kHonorTextPosition{60, 0, 0};

// Replaces the first {0} only; a text without one comes back unchanged.
std::string Fill_Placeholder(std::string text, const std::string& value) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
}  // namespace

void UI_SystemMessage::Restart_ChangeAlpha() {
  // Two running copies would both lower the same alpha and fade the text too fast.
  if (isCoroutine) StopCoroutine(kChangeAlpha);
  StartCoroutine(ChangeAlpha(), kChangeAlpha);
}

void UI_SystemMessage::ShowText(const std::string& text) {
  if (icon) icon->SetActive(false);
  Restart_ChangeAlpha();
  if (message) {
    if (message->label) message->label->text = text;
    message->position = {0, 0, 0};
  }
  alpha = 1;
  if (message) message->groupAlpha = 1.0f;
  FadeOut_Resources();
}

void UI_SystemMessage::TextAlignment_Honor(int honor) {
  icon = icon_Honor;
  if (icon) icon->SetActive(true);
  std::string format = Json_TextData::Text(kHonorKey);
  std::string text = Fill_Placeholder(format, std::to_string(honor));
  int n = TextManager::Utf16_Length(text);
  plat::Log::Info("text length   " + std::to_string(n));
  if (message) {
    if (message->label) message->label->text = text;
    message->position = kHonorTextPosition;
  }
  // Moves the icon 3 units further left for each UTF-16 unit of the filled-in text: 20 units give
  // x = -111. A Hangul syllable counts as one.
  if (icon) icon->position = {-3.0f * float(n) - 51.0f, 5, 0};
  Restart_ChangeAlpha();
  FadeOut_Resources();
}

void UI_SystemMessage::Kill_Fades() {
  auto& tweens = plat::Runtime::Current().tweens();
  for (plat::GameObject* o : {panel, message, icon})
    if (o) tweens.KillTarget(o);
  // The label's fade is a value tween started without a target object, so it is kept in its own
  // handle and killed through that.
  if (labelFade_) labelFade_->Kill();
  labelFade_.reset();
}

void UI_SystemMessage::Start_Fade(plat::GameObject* faded) {
  auto& tweens = plat::Runtime::Current().tweens();
  if (panel) {
    // Colours are reset first because a killed fade leaves them wherever it stopped. The panel
    // then holds for 2 s and fades for 0.75 s, so the canvas goes off after about 2.75 s.
    panel->color.a = kPanelAlpha;
    tweens.Fade(panel, 0.0f, kFadeSeconds)->SetDelay(kShowSeconds).SetEase(plat::Ease::Linear).OnComplete(Guard([this] {
      Complete_Message();
    }));
  }
  if (message) message->color.a = 1.0f;
  if (!faded) return;
  faded->color.a = 1.0f;
  if (faded == message) {
    // The label's group alpha is its renderer opacity, so its colour is faded by value.
    labelFade_ = tweens.Value(1.0f, 0.0f, kFadeSeconds, [ref = faded->Ref()](float a) {
      if (ref) ref->color.a = a;
    });
    labelFade_->SetDelay(kShowSeconds).SetEase(plat::Ease::Linear);
  } else {
    tweens.Fade(faded, 0.0f, kFadeSeconds)->SetDelay(kShowSeconds).SetEase(plat::Ease::Linear);
  }
}

void UI_SystemMessage::FadeOut_Resources() {
  Kill_Fades();
  Start_Fade(icon);
}

void UI_SystemMessage::FadeOut_Simple() {
  Kill_Fades();
  Start_Fade(message);
}

plat::Co UI_SystemMessage::ChangeAlpha() {
  alpha = 1;
  if (message) message->groupAlpha = 1.0f;
  isCoroutine = true;
  co_await plat::Wait(kShowSeconds);
  // From 1, steps of 0.15 need seven rounds to reach zero or below, about 0.7 s, so the text is
  // gone just before the panel. Clearing isCoroutine also ends the loop.
  while (alpha > 0 && isCoroutine) {
    co_await plat::Wait(kAlphaStepSeconds);
    alpha -= kAlphaStep;
    if (message) message->groupAlpha = alpha;
  }
  isCoroutine = false;
}

void UI_SystemMessage::Complete_Message() {
  if (GameManager::instance && GameManager::instance->Canvas_SystemMessage)
    GameManager::instance->Canvas_SystemMessage->SetActive(false);
}
