// Every popup the code names has a builder in some scene: a show call of a name
// nobody registered opens nothing, a screen the player can never reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/popup.h"
#include "platform/resources.h"
#include "support/GameFixture.h"

namespace {

// The tests read the shipped resources from the source tree, beside the sources.
std::filesystem::path Sources() { return plat::Resources::Root().parent_path() / "src"; }

// Every popup name written in the sources ("UI-..."), with where it first appears.
std::map<std::string, std::string> PopupNamesInSources() {
  const std::filesystem::path kSources = Sources();
  static const std::regex name(R"re("(UI-[A-Za-z0-9_-]+)")re");
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      for (auto m = std::sregex_iterator(line.begin(), line.end(), name); m != std::sregex_iterator(); ++m)
        found.emplace((*m)[1].str(),
                      std::filesystem::relative(entry.path(), kSources).string() + ":" + std::to_string(number));
  }
  return found;
}

class PopupNames : public GameFixture {
 protected:
  void Collect() {
    for (const std::string& n : rt.popups().Names()) registered.insert(n);
  }
  std::set<std::string> registered;
};

TEST_F(PopupNames, EveryPopupTheCodeNamesHasABuilder) {
  const auto named = PopupNamesInSources();
  ASSERT_GT(named.size(), 50u) << "the scan found too few names in " << Sources();
  ASSERT_TRUE(BootToMain());
  Collect();
  // Every other scene, the title, the loading scene and the developer's prototypes
  // (an index without a scene keeps the one before, which adds nothing).
  for (int index = 0; index < 40; ++index) {
    rt.LoadScene(index);
    rt.Step();
    Collect();
  }
  for (const auto& [name, where] : named)
    EXPECT_TRUE(registered.count(name)) << name << " (" << where << ") is named but no scene registers its builder";
}

}  // namespace
