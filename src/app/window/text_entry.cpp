/*
 * Edits one input field at a time, directly in that field's text. A click focuses the field and
 * switches SDL text input on; Handle then takes typed text and key presses until the edit ends.
 * The other methods ask focused() for the field, and it also lets go of one that is gone or
 * hidden.
 */
#include "app/window/text_entry.h"

#include <cstring>
#include <string>

#include "platform/log.h"
#include "platform/utf8.h"

namespace snugwin {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the others counts characters:
// "é" is C3 A9 and counts 1.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

}  // namespace

// SDL starts text input with the video on desktops; it stays off until a field asks.
TextEntry::TextEntry() { SDL_StopTextInput(); }

TextEntry::~TextEntry() {
  if (field_) SDL_StopTextInput();
}

plat::GameObject* TextEntry::focused() {
  plat::GameObject* o = field_.get();
  if (o && o->inputField && o->activeInHierarchy()) return o;
  if (field_) {
    field_ = {};
    SDL_StopTextInput();
  }
  return nullptr;
}

void TextEntry::PressedOn(const plat::GameObject* target) {
  if (plat::GameObject* o = focused(); o && o != target) End();
}

void TextEntry::Clicked(plat::GameObject* clicked) {
  if (clicked && clicked->inputField && clicked->activeInHierarchy()) Focus(clicked);
}

void TextEntry::Focus(plat::GameObject* field) {
  // Clicking the field already being edited must not end the edit, or its handler would run
  // midway.
  if (focused() == field) return;
  if (focused()) End();
  field_ = field->Ref();
  SDL_StartTextInput();
}

void TextEntry::End() {
  plat::GameObject* o = focused();
  // Cleared before the handler runs, so a call back into this class finds no edit under way.
  field_ = {};
  SDL_StopTextInput();
  if (!o || !o->inputField->onEndEdit) return;
  // Copies: the handler may change the field or close its popup.
  auto onEndEdit = o->inputField->onEndEdit;
  std::string text = o->inputField->text;
  onEndEdit(text);
}

bool TextEntry::Handle(const SDL_Event& e) {
  if (e.type != SDL_TEXTINPUT && e.type != SDL_KEYDOWN) return false;
  plat::GameObject* o = focused();
  if (!o) return false;
  if (e.type == SDL_TEXTINPUT) {
    Append(*o->inputField, std::string_view(e.text.text, strnlen(e.text.text, sizeof e.text.text)));
    return true;
  }
  switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE: EraseLast(*o->inputField); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      // Repeats of a held key arriving after the end are no longer taken here; the window ignores
      // repeats itself.
      if (!e.key.repeat) End();
      break;
    default: break;
  }
  return true;
}

// Whole code points only, so the limit never cuts a character in two.
void TextEntry::Append(plat::UiInputField& field, std::string_view typed) {
  if (!plat::IsWellFormedUtf8(typed)) {
    plat::Log::Error("Window: typed text that is not UTF-8 was dropped");
    return;
  }
  size_t count = CodePoints(field.text);
  // A limit of 0 or less means none. With limit 5 and 4 characters present, typing "ab" adds only
  // the "a".
  while (!typed.empty() && (field.characterLimit <= 0 || count < size_t(field.characterLimit))) {
    size_t n = plat::Utf8CodePointBytes(typed);
    field.text.append(typed.substr(0, n));
    typed.remove_prefix(n);
    ++count;
  }
}

void TextEntry::EraseLast(plat::UiInputField& field) {
  std::string& t = field.text;
  if (t.empty()) return;
  // Steps back from the last byte to the start of its character: in "aé" (61 C3 A9) start goes
  // from 2 to 1, leaving "a".
  size_t start = t.size() - 1;
  while (start > 0 && t.size() - start < 4 && IsContinuation(t[start])) --start;
  t.erase(start);
}

}  // namespace snugwin
