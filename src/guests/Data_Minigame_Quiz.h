#pragma once
// The space rabbit's quiz questions, shipped in resources/: a picture, the name
// that answers it and two names that do not, each in Korean and English.
#include <optional>
#include <string>
#include <vector>

struct Data_Minigame_Quiz {
  struct Words {
    std::string kr, en;
    const std::string& In(int language) const { return language == 0 ? kr : en; }
  };
  std::string picture;  // the sprite shown as the question
  Words answer;
  Words wrong[2];

  static constexpr const char* kResource = "00_Json/Minigame_SpaceRabbit_Quiz";
  // Every well-formed question of the shipped file; a broken one is logged and left out.
  static const std::vector<Data_Minigame_Quiz>& All();
  // Reads questions from the file's text (exposed so a broken file can be tried).
  static std::vector<Data_Minigame_Quiz> Parse(const std::optional<std::string>& text);
};
