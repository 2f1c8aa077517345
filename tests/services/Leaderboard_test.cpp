#include <gtest/gtest.h>

#include <memory>

#include "app/common/widgets.h"
#include "core/CorePopupFixture.h"
#include "core/UI_Popup_Menu.h"
#include "platform/png.h"
#include "platform/webimage.h"
#include "playerdata/Json_UserData.h"
#include "services/List_RankData.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/UI_Popup_Ranking.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kPopup = UI_Popup_Ranking::kPopup;
constexpr const char* kStat = UI_Popup_Ranking::kStatistic;

// The picture stand-in on a mirror folder, noting every address asked for.
class NotingImages : public plat::WebImages {
 public:
  explicit NotingImages(std::filesystem::path root) : inner(std::move(root)) {}
  void Get(const std::string& url, size_t maxBytes, Done done) override {
    asked.push_back(url);
    limits.push_back(maxBytes);
    inner.Get(url, maxBytes, std::move(done));
  }
  plat::WebImageStandin inner;
  std::vector<std::string> asked;
  std::vector<size_t> limits;
};

// Writes a square picture with four bytes per pixel, so side 8 takes 256 bytes before encoding. A
// failed ASSERT in here leaves only this helper; the calling test goes on with the failure
// recorded.
void Write_Png(const std::filesystem::path& file, int side) {
  std::vector<uint8_t> pixels(size_t(side) * side * 4, 0x80);
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(plat::WriteFileBytes(file, plat::EncodePng(side, side, 4, pixels)));
}

class LeaderboardTest : public CorePopupFixture {
 protected:
  // The base set-up runs first and the image source is replaced after it, before a test opens the
  // popup. env owns the wrapper; the plain pointer is good for as long as env.webImages is not
  // replaced again.
  void SetUp() override {
    CorePopupFixture::SetUp();
    auto images = std::make_unique<NotingImages>(mirror.path);
    this->images = images.get();
    env.webImages = std::move(images);
  }
  std::string Me() const { return PlayfabFacebookAuth::instance->playfabId; }
  // Stores the score for the logged-in player and steps 0.2 seconds, so that it is on the board
  // before a popup asks for it. An error from the backend is ignored here and would show up as a
  // missing row.
  void Submit(int honor) {
    backend->UpdatePlayerStatistics(
        {{kStat, honor}}, [] {}, [](const plat::BackendError&) {});
    RunFor(0.2);
  }
  // The half second covers both the board's answer and the own row's. Tests that need to act
  // before those answers call Open directly.
  UI_Popup_Ranking* Show() {
    auto* popup = Open<UI_Popup_Ranking>(kPopup);
    RunFor(0.5);
    return popup;
  }
  // at() throws when the row is missing, so a short list ends the test instead of reading past its
  // end.
  static List_RankData& Row(const std::vector<plat::ObjRef>& rows, size_t i) {
    return *rows.at(i)->GetComponentInChildren<List_RankData>();
  }
  // Medal and rank number exclude each other: the icon must be on and the number off.
  static bool Medal(const List_RankData& row) { return row.Rank_Icon->activeSelf() && !row.T_Rank_no->activeSelf(); }

  TempDir mirror{"cloud_avatars"};
  NotingImages* images = nullptr;
};

TEST_F(LeaderboardTest, EachEntryIsARowWithMedalsForTheTopThreeAndThePlayerHasTheOwnRow) {
  // With the player's 400 the order is 900, 500, 400, 300, which puts the player third, on the
  // last medal, and Tofu fourth, on the first plain number. The second player has no name, so the
  // global board must show the id that AddPlayer returned.
  backend->AddPlayer("friend-a", "Mochi", "guest", {{kStat, 900}});
  std::string nameless = backend->AddPlayer("friend-b", "", "", {{kStat, 500}});
  backend->AddPlayer("friend-c", "Tofu", "", {{kStat, 300}});
  Submit(400);
  UI_Popup_Ranking* popup = Show();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->List_RankData_Global.size(), 4u);
  struct Want {
    int rank;
    std::string name;
    int honor;
  };
  const std::vector<Want> want = {{1, "Mochi", 900}, {2, nameless, 500}, {3, "Guest_" + Me(), 400}, {4, "Tofu", 300}};
  for (size_t i = 0; i < want.size(); ++i) {
    // The row index follows the rank: index 0 holds rank 1.
    const List_RankData& row = Row(popup->List_RankData_Global, i);
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(row.rank_no, want[i].rank);
    EXPECT_EQ(row.T_Rank_name->label->text, want[i].name);
    EXPECT_EQ(row.T_Rank_honor->label->text, std::to_string(want[i].honor));
    EXPECT_EQ(Medal(row), want[i].rank <= 3);
    if (want[i].rank <= 3)
      EXPECT_EQ(row.Rank_Icon->image->sprite, "Rank_Medal_" + std::to_string(want[i].rank));
    else
      EXPECT_EQ(row.T_Rank_no->label->text, "4");
  }
  const List_RankData& own = *popup->RankData_Global_MyRanking;
  EXPECT_EQ(own.rank_no, 3);
  EXPECT_EQ(own.T_Rank_honor->label->text, "400");
  EXPECT_TRUE(Medal(own));
  // A player who is on the board gets the own row without a separate profile request.
  EXPECT_EQ(backend->CallCount(plat::BackendCall::GetPlayerProfile), 0);

  // The friends' board names a player by the profile only: no id in place of a missing name.
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Friends"));
  RunFor(0.5);
  ASSERT_EQ(popup->List_RankData_FB_Friends.size(), 4u);
  // Index 1 is the nameless player with 500 points, the one whose id stood in for the name on the
  // global board.
  EXPECT_EQ(Row(popup->List_RankData_FB_Friends, 1).T_Rank_name->label->text, "");
}

TEST_F(LeaderboardTest, APlayerOffTheBoardIsShownAsFiftyFirstWithTheHonorCut) {
  backend->AddPlayer("friend-a", "Mochi", "", {{kStat, 900}});
  // The honor is set only in the local user data and not submitted, so the board holds one row and
  // the player is not on it. The own row then shows the local value with its fraction cut off:
  // 12.9 becomes 12, not 13.
  Json_UserData::instance->UserData->UserData_Honor = 12.9;
  UI_Popup_Ranking* popup = Show();
  ASSERT_EQ(popup->List_RankData_Global.size(), 1u);
  const List_RankData& own = *popup->RankData_Global_MyRanking;
  EXPECT_EQ(own.T_Rank_no->label->text, "51+");
  EXPECT_EQ(own.T_Rank_honor->label->text, "12");
  EXPECT_EQ(own.T_Rank_name->label->text, "Guest_" + Me());
  EXPECT_EQ(own.Rank_avata->image->sprite, "Rank_Avatar_Guest");
  EXPECT_TRUE(own.T_Rank_no->activeSelf());
}

// The own-row answer fills the board that asked for it, even when the player switched tabs meanwhile.
TEST_F(LeaderboardTest, AnOwnRowAnsweredAfterATabSwitchFillsTheBoardThatAskedForIt) {
  backend->AddPlayer("friend-a", "Mochi", "", {{kStat, 900}});
  // Opened without Show, whose half second would let the own row's answer in before the tab
  // switch.
  auto* popup = Open<UI_Popup_Ranking>(kPopup);
  ASSERT_TRUE(popup);
  // The global board's answer arrives and asks for the player's own row; switch before that row comes.
  ASSERT_TRUE(RunUntil([&] { return !popup->List_RankData_Global.empty(); }, 2));
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Friends"));
  RunFor(1);
  EXPECT_EQ(popup->RankData_Global_MyRanking->T_Rank_no->label->text, "51+") << "the global board lost its own row";
}

TEST_F(LeaderboardTest, TabsSwapTheirLooksAndFieldsAndEachKeepsItsOwnRows) {
  backend->AddPlayer("friend-a", "Mochi", "", {{kStat, 900}});
  // The submitted score puts the player on the board too, so each tab has two rows.
  Submit(10);
  UI_Popup_Ranking* popup = Show();
  EXPECT_EQ(popup->select_menu, 0);
  // The button of the selected tab is switched off, so a tap cannot select the same tab again.
  EXPECT_FALSE(popup->Btn_Rank_Global->button->interactable);
  EXPECT_EQ(popup->Btn_Rank_Global->image->sprite, "Tab_On");
  EXPECT_EQ(popup->Btn_Rank_Friends->image->sprite, "Tab_Off");
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Friends"));
  RunFor(0.5);
  EXPECT_EQ(popup->select_menu, 1);
  EXPECT_TRUE(popup->Btn_Rank_Global->button->interactable);
  EXPECT_FALSE(popup->Btn_Rank_Friends->button->interactable);
  EXPECT_EQ(popup->Btn_Rank_Friends->image->sprite, "Tab_On");
  EXPECT_FALSE(popup->Field_Rank_Global->activeSelf());
  EXPECT_TRUE(popup->Field_Rank_FB_Friends->activeSelf());
  // Both lists are still filled after the switch: changing tabs hides a field but does not empty
  // its rows.
  EXPECT_EQ(popup->List_RankData_Global.size(), 2u);
  EXPECT_EQ(popup->List_RankData_FB_Friends.size(), 2u);
}

TEST_F(LeaderboardTest, ATabAskedAgainBeforeItsAnswerFillsItsBoardOnce) {
  backend->AddPlayer("friend-a", "Mochi", "", {{kStat, 900}});
  backend->AddPlayer("friend-b", "Tofu", "", {{kStat, 300}});
  Submit(10);
  // Answers take at least a second, while all the requests below go out within about 0.3 seconds.
  // The global board is asked for three times (on opening, by the tap and by the direct call) and
  // the friends' board once.
  backend->SetExtraDelay(1.0);
  auto* popup = Open<UI_Popup_Ranking>(kPopup);
  RunFor(0.1);  // both boards are still waiting when the player goes back and forth
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Friends"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Global"));
  RunFor(0.1);
  // Called directly because the global tab is already selected and its button takes no taps.
  popup->Select_Rank(0);
  RunFor(3);
  EXPECT_EQ(popup->List_RankData_Global.size(), 3u);
  // The panel's children are counted as well as the list, so rows left behind in the scene by an
  // earlier answer would be noticed.
  EXPECT_EQ(popup->Panel_Rank_Global->children().size(), 3u);
  EXPECT_EQ(popup->List_RankData_FB_Friends.size(), 3u);  // its one answer still fills the board left behind
  EXPECT_TRUE(Logged("An earlier leaderboard answer is dropped"));
}

TEST_F(LeaderboardTest, ABoardFilledAgainStartsAtItsTopRowsAndNotWhereTheOldRowsWereScrolledTo) {
  // Scores run from 100 to 119 and the player submits none, so the board has exactly 20 rows.
  for (int i = 0; i < 20; ++i)
    backend->AddPlayer("p-" + std::to_string(i), "P" + std::to_string(i), "", {{kStat, 100 + i}});
  UI_Popup_Ranking* popup = Show();
  auto* list = popup->Panel_Rank_Global->parent()->GetComponent<widgets::ScrollList>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows, 20);
  list->ScrollTo(list->MaxOffset());
  // Makes sure that 20 rows are more than the well can show. Without a real scroll, the later
  // check for offset 0 would prove nothing.
  ASSERT_GT(list->offset(), 0);
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Friends"));
  RunFor(0.5);
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Rank_Global"));
  RunFor(0.5);
  ASSERT_EQ(list->rows, 20);
  EXPECT_FLOAT_EQ(list->offset(), 0);
  // The first row stands half a row under the well's top edge.
  const float top = list->gameObject()->WorldPosition().y + list->viewHeight / 2;
  EXPECT_NEAR(popup->List_RankData_Global.front()->WorldPosition().y, top - list->rowHeight / 2, 0.5);

  // A shorter answer, scrolled to the end of the longer board before: its rows are in the well, not above it.
  list->ScrollTo(list->MaxOffset());
  // The long delay keeps the real answer away, so the two rows handed in by hand are the only
  // answer the board gets before the checks.
  backend->SetExtraDelay(5.0);
  popup->GetLeaderboard_Global();
  popup->GetLeaderboard_Global_Complete({{"p-a", "A", "", 9, 0}, {"p-b", "B", "", 8, 1}});
  ASSERT_EQ(list->rows, 2);
  EXPECT_FLOAT_EQ(list->offset(), 0);
  // The last of two rows has index 1, so its centre is one and a half rows below the edge.
  EXPECT_NEAR(popup->List_RankData_Global.back()->WorldPosition().y, top - list->rowHeight * 1.5f, 0.5);
}

TEST_F(LeaderboardTest, OnlyHttpsAvatarsWithinTheLimitAreFetchedAndAnythingElseShowsThePlaceholder) {
  Write_Png(mirror.path / "pics.test" / "small.png", 8);
  Write_Png(mirror.path / "pics.test" / "huge.png", 400);  // stored PNG: 640 kB, over the limit
  const std::string fake = "not a png";
  ASSERT_TRUE(
      plat::WriteFileBytes(mirror.path / "pics.test" / "fake.png", std::vector<uint8_t>(fake.begin(), fake.end())));
  // asked tells whether the address reaches the image source at all, fetched whether a picture
  // comes back. The scale shows which path was taken: 1.2 after a picture arrived, 1.5 when no
  // download was tried, and the preset 1.0 when a download failed and left the row as it was.
  struct Case {
    const char* url;
    bool asked;
    bool fetched;
    const char* sprite;
    float scale;
  };
  for (Case c : {Case{"https://pics.test/small.png", true, true, "Rank_Avatar_Placeholder", 1.2f},
                 Case{"https://pics.test/huge.png", true, false, "Rank_Avatar_Placeholder", 1.0f},
                 Case{"https://pics.test/fake.png", true, false, "Rank_Avatar_Placeholder", 1.0f},
                 Case{"https://pics.test/../../etc/passwd", true, false, "Rank_Avatar_Placeholder", 1.0f},
                 Case{"http://pics.test/small.png", false, false, "Rank_Avatar_Placeholder", 1.5f},
                 Case{"file:///etc/passwd", false, false, "Rank_Avatar_Placeholder", 1.5f},
                 Case{"", false, false, "Rank_Avatar_Placeholder", 1.5f},
                 Case{"guest", false, false, "Rank_Avatar_Guest", 1.5f}}) {
    SCOPED_TRACE(c.url);
    images->asked.clear();
    auto* popup = Open<UI_Popup_Ranking>(kPopup);
    ASSERT_NE(popup, nullptr);
    RunFor(0.5);  // the board and the own row's profile have answered
    List_RankData& row = *popup->RankData_Global_MyRanking;
    // Sprite and scale are set to known values first, so whatever differs afterwards was done by
    // Set_RankData or by the download it started.
    row.Rank_avata->image->sprite = "Rank_Avatar_Placeholder";
    row.Rank_avata->scale = {1, 1, 1};
    row.avataUrl = c.url;
    row.Set_RankData();
    RunFor(0.5);
    // Only the last address is compared, so requests made while the popup opened do not disturb
    // the result.
    EXPECT_EQ(!images->asked.empty() && images->asked.back() == c.url, c.asked);
    if (c.asked) {
      EXPECT_EQ(images->limits.back(), List_RankData::kMaxAvatarBytes);
    }
    // An ASSERT, because the size checks below read through the picture's pointer.
    ASSERT_EQ(bool(row.avatarPicture), c.fetched);
    EXPECT_EQ(row.Rank_avata->image->picture, row.avatarPicture) << "the image shows the row's picture";
    if (c.fetched) {
      EXPECT_EQ(row.avatarPicture->width, 8);
      EXPECT_EQ(row.avatarPicture->height, 8);
    }
    EXPECT_EQ(row.Rank_avata->image->sprite, c.sprite);
    EXPECT_FLOAT_EQ(row.Rank_avata->scale.x, c.scale);
    // Hidden again so that the next case opens the popup anew.
    popups().Hide(kPopup);
    RunFor(0.1);
  }
  // An address that climbs above the mirror folder gives an empty path, not a file outside it.
  EXPECT_TRUE(images->inner.MirrorFile("https://pics.test/a/../../../x.png").empty());
}

// A failed download leaves the picture shown; a row that turns to the guest or
// to no address drops it, so its sprite shows again.
TEST_F(LeaderboardTest, ARowKeepsItsPictureThroughAFailedDownloadAndDropsItForTheGuest) {
  Write_Png(mirror.path / "pics.test" / "small.png", 8);
  auto* popup = Open<UI_Popup_Ranking>(kPopup);
  ASSERT_NE(popup, nullptr);
  RunFor(0.5);
  List_RankData& row = *popup->RankData_Global_MyRanking;
  row.avataUrl = "https://pics.test/small.png";
  row.Set_RankData();
  RunFor(0.5);
  ASSERT_TRUE(row.Rank_avata->image->picture);
  // Kept to compare the picture itself: after the failed download the row must still hold this
  // very one, not an equal copy.
  const auto shown = row.Rank_avata->image->picture;
  row.avataUrl = "https://pics.test/missing.png";
  row.Set_RankData();
  RunFor(0.5);
  EXPECT_EQ(row.Rank_avata->image->picture, shown);
  // Each round fetches the picture again, because the round before has dropped it.
  for (const char* url : {"guest", ""}) {
    row.avataUrl = "https://pics.test/small.png";
    row.Set_RankData();
    RunFor(0.5);
    ASSERT_TRUE(row.Rank_avata->image->picture);
    row.avataUrl = url;
    row.Set_RankData();
    // Checked without stepping time: the picture is dropped inside Set_RankData, not by a later
    // answer.
    EXPECT_FALSE(row.Rank_avata->image->picture) << url;
    EXPECT_FALSE(row.avatarPicture) << url;
  }
}

TEST_F(LeaderboardTest, TheMenusRankingButtonSendsTheHonorAndOpensTheBoardWithThePlayerOnIt) {
  social->LogInWithReadPermissions({"public_profile"}, [](const plat::SocialLoginResult&) {});
  RunFor(0.5);
  // The test never submits this score itself. If 77 appears on the board's own row, the menu
  // button has sent it, cut down from 77.5.
  Json_UserData::instance->UserData->UserData_Honor = 77.5;
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  RunFor(0.5);
  ASSERT_TRUE(player.Tap(std::string(UI_Popup_Menu::kPopup) + "/Btn_Rank"));
  ASSERT_TRUE(RunUntil([this] { return popups().IsVisible(kPopup); }, 3));
  RunFor(0.7);  // the board's answer, and the banner asked for half a second after coming up
  auto* popup = popups().Visible(kPopup)->GetComponentInChildren<UI_Popup_Ranking>();
  // No other player was added, so the single row must be the player's own.
  ASSERT_EQ(popup->List_RankData_Global.size(), 1u);
  EXPECT_EQ(Row(popup->List_RankData_Global, 0).playfabId, Me());
  EXPECT_EQ(popup->RankData_Global_MyRanking->T_Rank_honor->label->text, "77");
  EXPECT_TRUE(popup->loadBanner);
}

}  // namespace
