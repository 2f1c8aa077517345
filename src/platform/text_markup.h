#pragma once
// Coloured spans inside a label's text: "<color=#rrggbb>name</color>" draws
// `name` in that colour and the rest in the label's own. Anything else that
// looks like a tag is drawn as it stands.
#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace plat {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's colour
};

// The text's runs in order; a run never holds a tag.
std::vector<TextRun> ParseColorRuns(const std::string& text);
// The text as it reads, tags dropped.
std::string StripColorMarkup(const std::string& text);
// `text` wrapped in a colour span; "#ce2f13"-style colours only.
std::string ColorSpan(const std::string& hexColor, const std::string& text);

}  // namespace plat
