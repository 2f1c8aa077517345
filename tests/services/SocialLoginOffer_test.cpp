// The social-login offers as a player reaches them: from the menu's ranking
// and from the options, by taps, through the social stand-in, on to the
// leaderboard and the cloud-data popup.
#include <gtest/gtest.h>

#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "services/List_RankData.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/UI_Popup_CloudData.h"
#include "services/UI_Popup_FB_Login.h"
#include "services/UI_Popup_Ranking.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kFailed = "UI-TitlePopup_LoginFailed";

// Walks the social-login offers by taps on button paths, starting in the main scene as a guest.
// The helpers carry the common steps, and the tests add where an offer is reached and what must
// follow it.
class SocialLoginOfferTest : public GameFixture {
 protected:
  bool Visible(const std::string& popup) { return rt.popups().IsVisible(popup); }
  // Taps a path and lets the answers that follow arrive.
  void TapAndRun(const std::string& path, double seconds = 1.0) {
    // ASSERT returns only from this helper, which must be void for that; the calling test goes on
    // and meets its own checks.
    ASSERT_TRUE(player.Tap(path)) << path << " is not on screen";
    RunFor(seconds);
  }
  void OpenOptions() {
    TapAndRun("Btn_Menu", 0.2);
    TapAndRun(std::string(UI_Popup_Menu::kPopup) + "/Btn_Option", 0.2);
    ASSERT_TRUE(Visible("UI-Popup_Option"));
  }
  // Expects the offer to close whether or not the login succeeds, so the tests of failing logins
  // use it too. The caller checks the outcome.
  void Connect(const char* offer) {
    ASSERT_TRUE(Visible(offer));
    TapAndRun(std::string(offer) + "/Button_FB_Connect", 2.0);
    EXPECT_FALSE(Visible(offer));
  }
};

TEST_F(SocialLoginOfferTest, AGuestsRankingOffersTheLoginAndAfterItTheBoardHasThePlayersRow) {
  ASSERT_TRUE(BootToMain());
  // Clears whatever the boot left open, so the taps and visibility checks below concern only the
  // popups this test opens.
  for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
  // The neighbours' 900 and 1 enclose the player's 40, so the player's place depends on sorting by
  // honor and not on who was added first.
  backend->AddPlayer("neighbour-1", "Mochi", "", {{UI_Popup_Ranking::kStatistic, 900}});
  backend->AddPlayer("neighbour-2", "Tofu", "", {{UI_Popup_Ranking::kStatistic, 1}});
  Json_UserData::instance->UserData->UserData_Honor = 40;

  TapAndRun("Btn_Menu", 0.2);
  TapAndRun(std::string(UI_Popup_Menu::kPopup) + "/Btn_Rank");
  EXPECT_FALSE(Visible(UI_Popup_Menu::kPopup));
  EXPECT_FALSE(Visible(UI_Popup_Ranking::kPopup));
  EXPECT_EQ(backend->CallCount(plat::BackendCall::UpdatePlayerStatistics), 0) << "a guest submits nothing";
  Connect(UI_Popup_FB_Login::kByRank);
  ASSERT_TRUE(social->IsLoggedIn());
  EXPECT_FALSE(Visible(kFailed));
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 1);

  // The same two taps as before the login now open the board instead of the offer.
  TapAndRun("Btn_Menu", 0.2);
  TapAndRun(std::string(UI_Popup_Menu::kPopup) + "/Btn_Rank", 2.0);
  ASSERT_TRUE(Visible(UI_Popup_Ranking::kPopup));
  auto* board = rt.popups().Visible(UI_Popup_Ranking::kPopup)->GetComponentInChildren<UI_Popup_Ranking>();
  ASSERT_TRUE(board);
  std::vector<std::string> names;
  for (const auto& row : board->List_RankData_Global)
    if (row) names.push_back(row->GetComponentInChildren<List_RankData>()->rank_name);
  // Highest honor first: 900, 40, 1. The player appears under the social name, no longer as a
  // guest.
  EXPECT_EQ(names, (std::vector<std::string>{"Mochi", social->DisplayName(), "Tofu"}));
  // The player's own entry is a separate row beside the list and must agree with it. Places count
  // from 1, so second in the list is rank 2.
  List_RankData* own = board->RankData_Global_MyRanking;
  ASSERT_TRUE(own);
  EXPECT_EQ(own->rank_name, social->DisplayName());
  EXPECT_EQ(own->rank_no, 2);
  EXPECT_EQ(own->rank_honor, 40);
  EXPECT_EQ(own->playfabId, PlayfabFacebookAuth::instance->playfabId);
}

// The options' two roads to the login, as a guest and once logged in.
TEST_F(SocialLoginOfferTest, TheOptionsOfferTheLoginAndAfterItTheCloudButtonOpensTheCloudData) {
  ASSERT_TRUE(BootToMain());
  for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
  OpenOptions();
  // The cloud button leads a guest to the same offer popup as the menu's ranking, while the
  // options' own login button below uses a different one.
  TapAndRun("UI-Popup_Option/Btn_Cloud");
  EXPECT_TRUE(Visible(UI_Popup_FB_Login::kByRank)) << "a guest's cloud button offers the login";
  EXPECT_FALSE(Visible(UI_Popup_CloudData::kPopup));
  EXPECT_FALSE(Visible("UI-Popup_Option"));
  TapAndRun(std::string(UI_Popup_FB_Login::kByRank) + "/Button_Close", 0.2);
  EXPECT_FALSE(Visible(UI_Popup_FB_Login::kByRank));
  EXPECT_FALSE(social->IsLoggedIn()) << "closing the offer logs in nobody";

  OpenOptions();
  TapAndRun("UI-Popup_Option/FB_Btn");
  EXPECT_FALSE(Visible("UI-Popup_Option"));
  Connect(UI_Popup_FB_Login::kByOption);
  ASSERT_TRUE(social->IsLoggedIn());

  OpenOptions();
  // Looked up after the options were opened again, so it shows the state following the login.
  plat::GameObject* social_button = rt.popups().Visible("UI-Popup_Option")->Find("FB_Btn");
  EXPECT_FALSE(social_button->button->interactable) << "a social player is offered no second login";
  TapAndRun("UI-Popup_Option/Btn_Cloud");
  EXPECT_TRUE(Visible(UI_Popup_CloudData::kPopup));
  EXPECT_FALSE(Visible(UI_Popup_FB_Login::kByRank));
}

// The stand-in's outcomes: a refused or cancelled login shows the failure and keeps the guest.
struct Outcome {
  // Becomes the end of the test's name, where gtest accepts only letters, digits and underscores.
  const char* name;
  bool fail, cancel;
};
// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SocialLoginOutcomeTest : public SocialLoginOfferTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(SocialLoginOutcomeTest, ALoginThatDoesNotGoThroughShowsTheFailureAndKeepsTheGuest) {
  ASSERT_TRUE(BootToMain());
  for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
  // Set after the boot, so that the player is already a logged-in guest when the social login goes
  // wrong.
  social->config().failLogin = GetParam().fail;
  social->config().cancelLogin = GetParam().cancel;
  OpenOptions();
  TapAndRun("UI-Popup_Option/FB_Btn");
  Connect(UI_Popup_FB_Login::kByOption);
  EXPECT_TRUE(Visible(kFailed)) << "the main scene has the failure's notice too";
  EXPECT_FALSE(social->IsLoggedIn());
  // Still the guest's 2: a failed attempt must not store the social type 1.
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
  TapAndRun(std::string(kFailed) + "/Button_Close");
  EXPECT_FALSE(Visible(kFailed));
  // On the title the same button resets the type to 0 and retries as a guest. Here the type stays
  // 2 and the scene does not change.
  EXPECT_EQ(rt.activeScene(), "Main") << "closing it in the shop only closes it";
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
}

// One outcome sets only failLogin and the other only cancelLogin, so each path is shown to end in
// the failure popup by itself.
INSTANTIATE_TEST_SUITE_P(Outcomes, SocialLoginOutcomeTest,
                         ::testing::Values(Outcome{"Refused", true, false}, Outcome{"Cancelled", false, true}),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

}  // namespace
