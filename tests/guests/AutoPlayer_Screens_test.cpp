// The soak's list of features names every screen the title, loading and main scenes register,
// each as one the player must show or one it cannot reach, with why: a new
// popup nobody plays fails here before a soak is ever run.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/common/scenes.h"
#include "platform/popup.h"
#include "platform/resources.h"
#include "support/GameFixture.h"

namespace {

struct Soak_List {
  std::set<std::string> screens, unreached;
  int features = 0;
};

Soak_List Read_Soak_List() {
  const auto file = plat::Resources::Root().parent_path() / "tests" / "guests" / "autoplay_features.txt";
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  Soak_List list;
  const std::string screen = "screen ", unreached = "not reached ";
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with(unreached)) {
      const auto colon = line.find(": ");
      EXPECT_NE(colon, std::string::npos) << "no reason given: " << line;
      list.unreached.insert(line.substr(unreached.size(), colon - unreached.size()));
      continue;
    }
    ++list.features;
    if (line.starts_with(screen)) list.screens.insert(line.substr(screen.size()));
  }
  return list;
}

class AutoPlayerScreens : public GameFixture {};

TEST_F(AutoPlayerScreens, EveryScreenOfTheGameIsOnTheSoaksListOrSaysWhyItIsNot) {
  const Soak_List list = Read_Soak_List();
  ASSERT_GT(list.features, 50);
  ASSERT_TRUE(BootToMain());
  const auto main_names = rt.popups().Names();
  ASSERT_GT(main_names.size(), 50u);
  std::set<std::string> registered(main_names.begin(), main_names.end());
  // The title's and the loading scene's screens show on the way in.
  for (int scene : {kTitleSceneIndex, kLoadingSceneIndex}) {
    rt.LoadScene(scene);
    rt.Step();
    for (const std::string& name : rt.popups().Names()) registered.insert(name);
  }
  for (const std::string& name : registered)
    EXPECT_TRUE(list.screens.count(name) + list.unreached.count(name) == 1)
        << name << " is neither a screen of the soak's list nor one it explains it cannot reach";
  // A name on the list that no builder has is a typo that could never be shown.
  for (const auto* names_of : {&list.screens, &list.unreached})
    for (const std::string& name : *names_of)
      EXPECT_TRUE(registered.count(name)) << name << " is on the soak's list but no scene has such a screen";
}

}  // namespace
