#pragma once
// Small things the report book, the dictionary and the skill screens share.
#include <string>
#include <vector>

#include "platform/object.h"

namespace book_ui {

// The key's text in the current language (the key itself before the text table is read).
std::string Text(const std::string& key);
void Set_Text(plat::GameObject* obj, const std::string& text);
// A picture in full colour, or black as a silhouette of what is not known yet.
void Reveal(plat::GameObject* obj, bool revealed);
// A picture drawn gray, for what is known but not owned.
void Gray(plat::GameObject* obj, bool gray);
// The shop name of the user record, in place of the text's placeholder.
std::string With_Shop_Name(std::string text);
// Entry n of a sprite list, empty past its end.
std::string Sprite_At(const std::vector<std::string>& sprites, int n);

}  // namespace book_ui
