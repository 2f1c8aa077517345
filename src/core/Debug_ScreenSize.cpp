/*
 * Writes the device's screen size into a label once, on Awake, such as "width : 720 / height :
 * 1280".
 */
#include "core/Debug_ScreenSize.h"

#include "platform/env.h"
#include "platform/log.h"

std::string Debug_ScreenSize::Text_For(int width, int height) {
  return "width : " + std::to_string(width) + " / height : " + std::to_string(height);
}

void Debug_ScreenSize::Awake() {
  const auto& device = plat::Env::Current().device;
  // The object is assigned from outside; without it or its label, Awake only logs.
  if (!content || !content->label) {
    plat::Log::Error("Debug_ScreenSize: no label to print the screen size into");
    return;
  }
  content->label->localised = false;  // a measurement, not a text key
  content->label->text = Text_For(device.screenWidth, device.screenHeight);
}
