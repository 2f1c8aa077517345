/*
 * Writes fixed text to an object's label, creating the label if needed.
 */
#include "services/Store_Labels.h"

namespace store_labels {

void Set(plat::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (!obj->label) obj->label.emplace();
  obj->label->localised = false;
  obj->label->text = text;
}

}  // namespace store_labels
