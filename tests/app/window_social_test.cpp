// The social login in the window: a guest's ranking button offers it, the
// mouse connects, and the ranking then shows the board with the player's row.
#include <gtest/gtest.h>

#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "services/List_RankData.h"
#include "services/UI_Popup_FB_Login.h"
#include "services/UI_Popup_Ranking.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// Plays one path twice, in Korean and in English: a guest opens the ranking from the menu, meets
// the login offer, connects, and takes the same path again to reach the board. Two seeded
// neighbours and the player's own honor fix the expected order before the first click. The steps
// depend on each other, so an ASSERT guards the clicks and popups the rest needs.
class WindowSocialTest : public WindowHarness, public ::testing::WithParamInterface<SystemLanguage> {};

TEST_P(WindowSocialTest, AGuestsRankingOffersTheLoginAndThenShowsTheBoard) {
  // Keeps the two runs apart: the suffix goes into both the game folder and the picture names, as
  // in social_offer_kr.png.
  const std::string language = GetParam() == SystemLanguage::Korean ? "kr" : "en";
  GameOnDisk game(TempFile("game_social_" + language), GetParam());
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // The cast is unchecked, so this needs the game's backend to be a LocalBackend.
  auto* backend = static_cast<LocalBackend*>(game.env.backend.get());
  backend->AddPlayer("neighbour-1", "Mochi", "", {{UI_Popup_Ranking::kStatistic, 900}});
  backend->AddPlayer("neighbour-2", "Tofu", "", {{UI_Popup_Ranking::kStatistic, 3}});
  // Puts the player between the neighbours: 900, 40, 3. That makes the expected rank 2, which
  // neither a first nor a last place could give by accident.
  Json_UserData::instance->UserData->UserData_Honor = 40;
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path, 12); };
  // Each look is kept in the test's folder, for a person to see, and must draw only real art.
  auto look = [&](const std::string& what) {
    fe.Frame(0);
    for (const DrawItem& item : fe.layout().items()) EXPECT_FALSE(item.placeholder) << what << ": " << item.sprite;
    ExpectPainted(fe, ("social_" + what + "_" + language + ".png").c_str());
  };

  ASSERT_TRUE(click("Btn_Menu"));
  ASSERT_TRUE(click(std::string(UI_Popup_Menu::kPopup) + "/Btn_Rank"));
  ASSERT_TRUE(game.rt.popups().IsVisible(UI_Popup_FB_Login::kByRank)) << "a guest is offered the login";
  look("offer");
  GameObject* offer = game.rt.popups().Visible(UI_Popup_FB_Login::kByRank);
  for (const char* part : {"Label_Message", "Button_FB_Connect", "Button_Close", "Icon_Social_Friends"})
    EXPECT_TRUE(OnScreen(fe.layout().Find(offer->Find(part)))) << part;

  ASSERT_TRUE(click(std::string(UI_Popup_FB_Login::kByRank) + "/Button_FB_Connect"));
  // Game time has to pass before the login is checked; the click alone is not taken as proof of
  // it.
  game.rt.RunFor(2);
  ASSERT_TRUE(game.env.social->IsLoggedIn());
  ASSERT_FALSE(game.rt.popups().IsVisible(UI_Popup_FB_Login::kByRank));
  // Clears what the login left open, so that the second trip starts from the bare HUD like the
  // first.
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  game.rt.RunFor(3);  // the login's greeting fades
  Settle(fe);

  ASSERT_TRUE(click("Btn_Menu"));
  ASSERT_TRUE(click(std::string(UI_Popup_Menu::kPopup) + "/Btn_Rank"));
  game.rt.RunFor(2);
  GameObject* rank = game.rt.popups().Visible(UI_Popup_Ranking::kPopup);
  ASSERT_TRUE(rank) << "the logged-in player's ranking shows the board";
  auto* board = rank->GetComponentInChildren<UI_Popup_Ranking>();
  // Two neighbours and the player make three rows; a missing player would give two.
  ASSERT_EQ(board->List_RankData_Global.size(), 3u);
  look("board");
  EXPECT_EQ(board->RankData_Global_MyRanking->rank_no, 2);
  EXPECT_EQ(board->RankData_Global_MyRanking->rank_name, game.env.social->DisplayName());
  for (const auto& row : board->List_RankData_Global) {
    auto* data = row->GetComponentInChildren<List_RankData>();
    EXPECT_TRUE(OnScreen(fe.layout().Find(data->T_Rank_name))) << data->rank_name;
  }
  // The player's own row is held apart from the list, so the loop above does not cover it.
  EXPECT_TRUE(OnScreen(fe.layout().Find(board->RankData_Global_MyRanking->T_Rank_name)));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowSocialTest,
                         ::testing::Values(SystemLanguage::Korean, SystemLanguage::English),
                         [](const ::testing::TestParamInfo<SystemLanguage>& info) {
                           // Becomes the end of the test's name, which gtest wants unique and free
                           // of spaces and punctuation.
                           return info.param == SystemLanguage::Korean ? "Korean" : "English";
                         });

}  // namespace
