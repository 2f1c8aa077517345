/*
 * Keeps a label showing the smoothed step time, the rate it gives, the worst rate, the screen size
 * and the build name. Awake builds the label and starts the coroutine that resets the worst rate;
 * FixedUpdate then refreshes the numbers and the text.
 */
#include "core/FrameChecker.h"

#include <cstdio>

#include "platform/env.h"
#include "platform/runtime.h"
#include "services/PlayfabFacebookAuth.h"

void FrameChecker::Awake() {
  const auto& device = plat::Env::Current().device;
  // Whole-number percentages: a height of 1280 gives a strip 51 high and a font size of 25.
  rect = {0, 0, device.screenWidth, device.screenHeight * 4 / 100};
  style.fontSize = device.screenHeight * 2 / 100;
  // Drawn on a screen canvas of its own, so the label sits in reference pixels
  // from the screen's centre: its rectangle's centre is placed there.
  label_ = gameObject()->AddChild("Canvas_FrameCheck")->AddChild("Text_FrameCheck");
  label_->label.emplace();
  label_->label->localised = false;
  label_->label->fontSize = style.fontSize;
  label_->color = style.textColor;
  // Turns a top-left origin with y down into a centre origin with y up. On 720 x 1280 the strip's
  // centre lands at (0, 615).
  label_->position = {float(rect.x + rect.width / 2 - device.screenWidth / 2),
                      float(device.screenHeight / 2 - rect.y - rect.height / 2), 0};
  label_->scale = {rect.width / 100.0f, rect.height / 100.0f, 1};
  StartCoroutine(worstReset(), "worstReset");
}

// OnGUI only ever lowers worstFps, so without this reset one slow moment would stay on show.
plat::Co FrameChecker::worstReset() {
  while (true) {
    co_await plat::Wait(kWorstResetSeconds);
    worstFps = kWorstAfterReset;
  }
}

void FrameChecker::FixedUpdate() {
  deltaTime += (float(plat::Runtime::Current().deltaTime()) - deltaTime) * kSmoothing;
  OnGUI();
}

// Our loop has no separate drawing pass: the line is drawn once per step.
void FrameChecker::OnGUI() {
  msec = deltaTime * 1000.0f;
  // A deltaTime of 0.02 reads as 20.0ms and 50.0.
  fps = 1.0f / deltaTime;
  if (worstFps > fps) worstFps = fps;
  std::string build = PlayfabFacebookAuth::instance ? std::string(PlayfabFacebookAuth::instance->buildName) : "";
  const auto& device = plat::Env::Current().device;
  text = Format(msec, fps, worstFps, device.screenWidth, device.screenHeight, build);
  Draw();
}

void FrameChecker::Draw() {
  if (label_ && label_->label) label_->label->text = text;
}

std::string FrameChecker::Format(float msec, float fps, float worstFps, int width, int height,
                                 const std::string& buildName) {
  char head[96];
  std::snprintf(head, sizeof head, "%.1fms (%.1f) // worst : %.1f", msec, fps, worstFps);
  return std::string(head) + "\nWidth : " + std::to_string(width) + " / Height : " + std::to_string(height) +
         "\nBuild Name : " + buildName;
}
