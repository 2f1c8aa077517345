// The notice of an unusable database: over the title at each visit, with the
// whole reason and path readable, closed by its button.
#include <gtest/gtest.h>

#include <string>

#include "app/common/data_folder_notice.h"
#include "app/common/scenes.h"
#include "platform/popup.h"
#include "support/GameFixture.h"

namespace {
class DataFolderNoticeTest : public GameFixture {
 protected:
  // Every line of the notice, joined without their breaks.
  std::string ShownText() {
    std::string text;
    plat::GameObject* popup = rt.popups().Visible(kDataFolderNotice);
    for (int i = 0; popup; ++i) {
      plat::GameObject* line = player.Find(std::string(kDataFolderNotice) + "/Label_Message_" + std::to_string(i));
      if (!line) break;
      text += line->label->text;
    }
    return text;
  }
};
}  // namespace

TEST_F(DataFolderNoticeTest, TheTitleShowsTheReasonAndPathAtEachVisit) {
  const std::string problem =
      "the game's database /home/someone/.local/share/snugshop/backend.sqlite3 is damaged (database disk image is "
      "malformed); a copy is kept at /home/someone/.local/share/snugshop/backend.sqlite3.damaged";
  ShowDataFolderProblem(rt, problem);
  StartGame(rt);
  RunFor(0.1);
  ASSERT_TRUE(rt.popups().IsVisible(kDataFolderNotice));
  std::string shown = ShownText();
  std::string unbroken;
  for (char c : shown)
    if (c != ' ') unbroken += c;
  std::string expected;
  for (char c : problem)
    if (c != ' ') expected += c;
  EXPECT_NE(unbroken.find(expected), std::string::npos) << shown;

  ASSERT_TRUE(player.Tap(std::string(kDataFolderNotice) + "/Button_Close"));
  RunFor(0.1);
  EXPECT_FALSE(rt.popups().IsVisible(kDataFolderNotice));

  rt.LoadScene(kTitleSceneIndex);
  RunFor(0.1);
  EXPECT_TRUE(rt.popups().IsVisible(kDataFolderNotice)) << "not shown again on the next visit of the title";
}
