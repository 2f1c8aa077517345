/*
 * Takes a typed shop name to the user record in two steps. Confirm_Name cleans the text, tests it
 * for forbidden words, length and emptiness in that order, and raises isDecision when it passes.
 * Decision_StoreName saves only while that flag is up. A refusal lowers the flag again, so a
 * failed second attempt also withdraws an earlier pass. The word list is filled in Awake and stays
 * empty when its resource cannot be read.
 */
#include "core/UI_Popup_Storename.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/resources.h"
#include "platform/utf8.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"

namespace {

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;

void Touch() { SoundManager::Play(SoundManager::Touch); }

// Hangul counts only as whole syllables: a lone letter such as U+3131 lies outside the range and
// makes the name invalid.
bool Allowed(char32_t c) {
  return c == U'^' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= kHangulFirst && c <= kHangulLast);
}

std::string Ascii_Lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // the bytes of Hangul would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

void UI_Popup_Storename::Awake() {
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(0);
  auto text = plat::Resources::LoadText(kFilterResource);
  auto parsed = text ? plat::ParseJson(*text) : std::nullopt;
  if (!parsed || !parsed->is_array()) {
    plat::Log::Error(std::string("word filter ") + kFilterResource + " is missing or not a JSON array");
    return;
  }
  readJson = std::move(*parsed);
  // Empty words are skipped because find("") matches at position 0 of every string, so a single
  // one would refuse every name.
  for (const auto& entry : readJson)
    if (entry.is_object() && entry.contains("filter") && entry["filter"].is_string())
      if (auto word = entry["filter"].get<std::string>(); !word.empty()) filtering.push_back(word);
}

std::string UI_Popup_Storename::Clean_Name(const std::string& typed) {
  std::string name;
  // Working on bytes is enough here, since no byte of a multi-byte UTF-8 character equals a blank.
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(name), [](char c) { return c != ' '; });
  auto points = plat::DecodeUtf8(name);
  if (!points || !std::all_of(points->begin(), points->end(), Allowed)) return "";
  return name;
}

// Only Hangul syllables pass the character test among the other letters.
bool UI_Popup_Storename::Has_Korean(const std::string& cleaned) {
  auto points = plat::DecodeUtf8(cleaned);
  return points &&
         std::any_of(points->begin(), points->end(), [](char32_t c) { return c >= kHangulFirst && c <= kHangulLast; });
}

// Latin letters compare without case, so a capitalised word is caught too.
bool UI_Popup_Storename::Has_Filtered_Word(const std::string& name) const {
  std::string lowered = Ascii_Lower(name);
  // A substring match: a listed word is also caught in the middle of a longer name.
  return std::any_of(filtering.begin(), filtering.end(),
                     [&](const std::string& word) { return lowered.find(Ascii_Lower(word)) != std::string::npos; });
}

void UI_Popup_Storename::Confirm_Name() {
  Touch();
  std::string typed = name_field && name_field->inputField ? name_field->inputField->text : "";
  store_name = Clean_Name(typed);
  // Judged by what is left after the character test, so an emptied name is
  // refused as empty rather than as too long.
  name_length = int(store_name.size());
  // The player sees the text that is being judged; one disallowed character empties the whole
  // field.
  Set_Field(store_name);
  if (!store_name.empty()) isKorean = Has_Korean(store_name);

  if (Has_Filtered_Word(store_name)) {
    store_name.clear();
    Set_Field("");
    Refuse(kBadWordMessage);
    return;
  }
  // Counts bytes, not characters: a syllable takes 3 bytes in UTF-8, so two syllables and one
  // Latin letter make 7. A single syllable is enough to apply the Korean limit to the whole name.
  if (name_length > (isKorean ? kKoreanByteLimit : kLatinByteLimit)) {
    Refuse(Json_TextData::Text(kTooLongKey));
    return;
  }
  if (name_length == 0) {
    Refuse(Json_TextData::Text(kInvalidKey));
    return;
  }
  isDecision = true;
  if (Btn_Confirm && Btn_Confirm->image) Btn_Confirm->image->sprite = Sprite_Confirm[1];
  if (Btn_Decision) Btn_Decision->SetActive(true);
}

void UI_Popup_Storename::Refuse(const std::string& message) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(message);
  Clear_Decision();
}

void UI_Popup_Storename::Clear_Decision() {
  isDecision = false;
  if (Btn_Confirm && Btn_Confirm->image) Btn_Confirm->image->sprite = Sprite_Confirm[0];
  if (Btn_Decision) Btn_Decision->SetActive(false);
}

void UI_Popup_Storename::Set_Field(const std::string& text) {
  if (name_field && name_field->inputField) name_field->inputField->text = text;
}

void UI_Popup_Storename::Decision_StoreName() {
  // Only a name that passed its confirmation is ever stored.
  if (!isDecision) return;
  Touch();
  if (auto* users = Json_UserData::instance; users && users->UserData) {
    // Saves the name as it was confirmed, not whatever the field holds by now.
    users->UserData->UserData_StoreName = store_name;
    users->Save_Json_UserData();
  }
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(2);
  plat::Runtime::Current().popups().Hide(kPopup);
}
