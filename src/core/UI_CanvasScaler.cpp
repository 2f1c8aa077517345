/*
 * Sets the canvas scaler to width matching (0) when the device's width and height both equal the
 * matched size; a missing scaler is logged and nothing changes.
 */
#include "core/UI_CanvasScaler.h"

#include "platform/canvas_scaler.h"
#include "platform/env.h"
#include "platform/log.h"

void UI_CanvasScaler::Awake() {
  const auto& device = plat::Env::Current().device;
  if (device.screenWidth != kMatchedWidth || device.screenHeight != kMatchedHeight) return;
  auto* scaler = gameObject()->GetComponent<plat::CanvasScaler>();
  if (!scaler) {
    plat::Log::Error("UI_CanvasScaler: " + gameObject()->name + " has no canvas scaler to match to the width");
    return;
  }
  scaler->matchWidthOrHeight = 0;
}
