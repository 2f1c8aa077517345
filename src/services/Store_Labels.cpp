#include "services/Store_Labels.h"

#include "playerdata/Json_TextData.h"

namespace store_labels {

void Set(plat::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (!obj->label) obj->label.emplace();
  obj->label->localised = false;
  obj->label->text = text;
}

std::string Of(const std::string& key) {
  return Json_TextData::Text(key);
}

}  // namespace store_labels
