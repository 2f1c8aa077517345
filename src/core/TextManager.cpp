#include "core/TextManager.h"

// Labels are refreshed by language once the text issue lands.
void TextManager::Refresh_Text() {}

void TextManager::TextValueSize(plat::UiLabel& label) {
  if (label.text.size() <= 10) label.fontSize = 28;
}
