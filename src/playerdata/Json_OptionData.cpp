/*
 * Keeps the two sound switches and the language as one small JSON text. CheckJson is the way in:
 * it loads when a text exists, and otherwise makes defaults and saves them. Reading and writing
 * both ask FilePath where the text lives, and an empty path sends both to the same in-memory copy.
 */
#include "playerdata/Json_OptionData.h"

#include "platform/env.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

void Json_OptionData::OnSingletonAwake() { plat::Runtime::Current().DontDestroyOnLoad(gameObject()); }

std::filesystem::path Json_OptionData::FilePath() const {
  const auto& dir = plat::Env::Current().dataDir;
  return dir.empty() ? std::filesystem::path() : dir / kFileName;
}

std::optional<std::string> Json_OptionData::ReadText() const {
  auto path = FilePath();
  // Empty until the first save, so without a data folder the first CheckJson takes the defaults
  // branch.
  if (path.empty()) return memoryFile_;
  return plat::ReadFile(path);
}

void Json_OptionData::CheckJson() {
  // Tests only that a text exists; Load reads it again. A damaged text therefore goes to Load, not
  // to the branch that overwrites it.
  if (ReadText()) {
    Load_Json_OptionData();
  } else {
    Parsing_Json_OptionData();
    Save_Json_OptionData();
  }
}

void Json_OptionData::Load_Json_OptionData() {
  auto text = ReadText();
  auto parsed = text ? plat::ParseJson(*text) : std::nullopt;
  if (!parsed || !parsed->is_object()) {
    // Left as it is on disk: the next option change or periodic save rewrites it.
    plat::Log::Error("Options file is not a JSON object; default options are used");
    Parsing_Json_OptionData();
    return;
  }
  localJson = std::move(*parsed);
  // Starts from the defaults, so a key that is absent or refused keeps its default: a language of
  // 5 exceeds 4 and is not copied.
  auto rec = std::make_shared<Data_Option>();
  // Switches are 0 (on) or 1 (off); languages run from 0 Korean to 4 traditional Chinese.
  struct Option {
    const char* key;
    int Data_Option::*field;
    int max;
  };
  for (auto [key, field, max] :
       {Option{"Option_BGM", &Data_Option::Option_BGM, 1}, Option{"Option_SFX", &Data_Option::Option_SFX, 1},
        Option{"Option_Language", &Data_Option::Option_Language, 4}}) {
    if (!localJson.contains(key)) continue;
    auto v = plat::ParseInt32(plat::JsonText(localJson[key]));
    if (!v)
      plat::Log::Error(std::string("Options file ") + key + " does not parse; the default is used");
    else if (*v < 0 || *v > max)
      plat::Log::Error(std::string("Options file ") + key + " " + std::to_string(*v) + " is outside 0 to " +
                       std::to_string(max) + "; the default is used");
    else
      (*rec).*field = *v;
  }
  OptionData = rec;
  // Writes the accepted values back, which replaces refused ones and drops unknown keys.
  Save_Json_OptionData();
}

void Json_OptionData::Parsing_Json_OptionData() { OptionData = std::make_shared<Data_Option>(); }

void Json_OptionData::Save_Json_OptionData() {
  if (!OptionData) Parsing_Json_OptionData();
  plat::Json j = plat::Json::object();
  j["Option_BGM"] = OptionData->Option_BGM;
  j["Option_SFX"] = OptionData->Option_SFX;
  j["Option_Language"] = OptionData->Option_Language;
  std::string text = plat::WriteJson(j);
  auto path = FilePath();
  if (path.empty())
    memoryFile_ = text;
  else if (!plat::WriteFileAtomicIfChanged(path, text))
    plat::Log::Error("Options file could not be written: " + path.string());
}
