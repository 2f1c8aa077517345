/*
 * Small display helpers that accept a missing object or record, so screens can call them before
 * everything is wired up. A setter given a null object does nothing.
 */
#include "progression/book_ui.h"

#include <vector>

#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "shop/Room_Taps.h"

namespace book_ui {

std::string Text(const std::string& key) { return Json_TextData::Text(key); }

void Set_Text(plat::GameObject* obj, const std::string& text) {
  if (obj) room::Label(*obj).text = text;
}

// Only the tint changes; the sprite stays, so black leaves its outline.
void Reveal(plat::GameObject* obj, bool revealed) {
  if (obj) obj->color = revealed ? plat::Color{1, 1, 1, 1} : plat::Color{0, 0, 0, 1};
}

void Gray(plat::GameObject* obj, bool gray) {
  if (obj) obj->color = gray ? plat::Color{0.55f, 0.55f, 0.55f, 1} : plat::Color{1, 1, 1, 1};
}

std::string With_Shop_Name(std::string text) {
  Data_User* user = room::User();
  const std::string name = user ? std::string(user->UserData_StoreName) : std::string();
  // Just the first "{0}" is replaced, 3 being its length. Without a user record it becomes empty
  // text.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

std::string Sprite_At(const std::vector<std::string>& sprites, int n) {
  return n >= 0 && n < int(sprites.size()) ? sprites[size_t(n)] : std::string();
}

}  // namespace book_ui
