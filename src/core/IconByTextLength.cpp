/*
 * Places the icon at each fixed step from the text's preferred width and the icon's scaled width.
 */
#include "core/IconByTextLength.h"

#include <cmath>

#include "platform/log.h"

float IconByTextLength::Icon_X(float textWidth, float iconWidth) { return textWidth - kIconWidths * iconWidth; }

void IconByTextLength::FixedUpdate() {
  if (!icon || !text || !text->label) {
    // Once: the step would otherwise repeat it sixty times a second.
    if (!reported_) plat::Log::Error("IconByTextLength: " + gameObject()->name + " lacks its icon or its text label");
    reported_ = true;
    return;
  }
  // A mirrored icon has a negative x scale, hence the absolute value: size 0.4 at scale -1 is 40
  // pixels wide, and beside a 200 pixel text its x is 100.
  float iconWidth = icon->size * std::fabs(icon->scale.x) * kPixelsPerSize;
  icon->position.x = Icon_X(text->label->PreferredWidth(), iconWidth);
}
