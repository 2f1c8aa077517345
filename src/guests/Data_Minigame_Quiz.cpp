/*
 * Turns the quiz JSON into checked questions, level by level: the root and its list, then each
 * question, then each pair of names. A fault inside a question drops that question alone, while a
 * bad root or list gives an empty result. The shipped file is parsed once and the result shared.
 */
#include "guests/Data_Minigame_Quiz.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
// Both languages must be non-empty, since In may return either one to be shown.
std::optional<Data_Minigame_Quiz::Words> Read_Words(const plat::Json& node) {
  if (!node.is_object()) return std::nullopt;
  auto kr = node.find("kr"), en = node.find("en");
  if (kr == node.end() || en == node.end() || !kr->is_string() || !en->is_string()) return std::nullopt;
  Data_Minigame_Quiz::Words words{kr->get<std::string>(), en->get<std::string>()};
  if (words.kr.empty() || words.en.empty()) return std::nullopt;
  return words;
}

std::optional<Data_Minigame_Quiz> Read_Question(const plat::Json& node) {
  if (!node.is_object()) return std::nullopt;
  auto picture = node.find("picture"), answer = node.find("answer"), wrong = node.find("wrong");
  // The end() tests must stay ahead of the dereferences. The size test makes the later reads of
  // wrong names 0 and 1 valid.
  if (picture == node.end() || !picture->is_string() || answer == node.end() || wrong == node.end() ||
      !wrong->is_array() || wrong->size() != 2)
    return std::nullopt;
  Data_Minigame_Quiz quiz;
  quiz.picture = picture->get<std::string>();
  auto right = Read_Words(*answer), first = Read_Words((*wrong)[0]), second = Read_Words((*wrong)[1]);
  if (quiz.picture.empty() || !right || !first || !second) return std::nullopt;
  quiz.answer = *right;
  quiz.wrong[0] = *first;
  quiz.wrong[1] = *second;
  return quiz;
}
}  // namespace

std::vector<Data_Minigame_Quiz> Data_Minigame_Quiz::Parse(const std::optional<std::string>& text) {
  std::vector<Data_Minigame_Quiz> questions;
  std::optional<plat::Json> root = text ? plat::ParseJson(*text) : std::nullopt;
  auto list = root && root->is_object() ? root->find("questions") : plat::Json::iterator{};
  // The root is tested first because list is only a default iterator when there is no root object,
  // and must not be compared then.
  if (!root || !root->is_object() || list == root->end() || !list->is_array()) {
    plat::Log::Error(std::string("The quiz file ") + kResource + " is missing or not a list of questions; no quiz");
    return questions;
  }
  // The logged number is the place in the file, from 0. If question 1 of three is dropped,
  // question 2 ends up at index 1 of the result.
  for (size_t i = 0; i < list->size(); ++i) {
    if (auto quiz = Read_Question((*list)[i]))
      questions.push_back(std::move(*quiz));
    else
      plat::Log::Error("Quiz question " + std::to_string(i) + " is incomplete and left out");
  }
  return questions;
}

const std::vector<Data_Minigame_Quiz>& Data_Minigame_Quiz::All() {
  // Initialised on the first call only, so an empty result from a failed load is kept as well and
  // not tried again.
  static const std::vector<Data_Minigame_Quiz> all = Parse(plat::Resources::LoadText(kResource));
  return all;
}
