#pragma once
// Texts of the store's screens: a label's shown text, not a text-table key
// that a language change would redraw.
#include <string>

#include "platform/object.h"

namespace store_labels {
void Set(plat::GameObject* obj, const std::string& text);
}  // namespace store_labels
