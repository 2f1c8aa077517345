#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/common/scenes.h"
#include "core/LoadingScene.h"
#include "platform/log.h"
#include "platform/web_address.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Report_Result.h"
#include "services/UI_Popup_StorePage.h"
#include "services/store_fixture.h"
#include "shop/ReportManager.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kReview = UI_Popup_Review::kPopup;
constexpr const char* kPage = "https://play.google.com/store/apps/details?id=snugshop";

class ReviewTest : public StoreFixture {
 protected:
  // Shows the popup directly, without earning the report card first. The half second lets the
  // title data arrive and be acted on.
  void Ask_Review() {
    ASSERT_TRUE(rt.popups().Show(kReview));
    ASSERT_TRUE(player.Tap(std::string(kReview) + "/Btn_Go"));
    RunFor(0.5);
  }
};

TEST_F(ReviewTest, AStorePageAddressIsOpenedAndThePopupCloses) {
  TempDir dir;
  // The data directory is temporary because opening an address also writes it to an outbox file
  // there, which is read below.
  env.dataDir = dir.path;
  backend->SetTitleData(UI_Popup_StorePage::kStoreKey, kPage);
  Ask_Review();
  EXPECT_EQ(env.device.openedUrl, kPage);
  EXPECT_FALSE(Visible(kReview));
  std::ifstream outbox(dir.path / "outbox" / "opened_addresses.txt");
  std::stringstream text;
  text << outbox.rdbuf();
  EXPECT_NE(text.str().find(kPage), std::string::npos);
}

TEST_F(ReviewTest, WithoutTheStoreKeyThePopupStays) {
  // Some other key is set, so the back-end has title data to answer with and just the store key is
  // absent.
  backend->SetTitleData("VELMOR_VERSION", "1.0.0");
  Ask_Review();
  EXPECT_TRUE(Logged("Don't Check Game Version"));
  EXPECT_TRUE(Visible(kReview));
  EXPECT_TRUE(env.device.openedUrl.empty());
}

TEST_F(ReviewTest, ABackEndErrorIsLoggedAndThePopupStays) {
  backend->SetTitleData(UI_Popup_StorePage::kStoreKey, kPage);
  // Fails a single title-data request. The popup is still open afterwards, so the same button can
  // be tapped again and that request succeeds.
  backend->FailNext(1, plat::BackendCall::GetTitleData);
  Ask_Review();
  EXPECT_TRUE(Visible(kReview));
  EXPECT_TRUE(env.device.openedUrl.empty());
  ASSERT_TRUE(player.Tap(std::string(kReview) + "/Btn_Go"));
  RunFor(0.5);
  EXPECT_EQ(env.device.openedUrl, kPage) << "a second try succeeds";
}

// The address comes from outside the game: only a store page's form is opened.
TEST_F(ReviewTest, AnAddressOfAnotherFormIsNotOpened) {
  // Each entry breaks the form in its own way: plain http, a foreign host, the allowed name as
  // user info before an @, a port, the allowed name as the start of a longer host, other schemes,
  // a space, a newline, a quote, and no host at all.
  for (const char* address :
       {"http://play.google.com/store/apps", "https://evil.example/store", "https://play.google.com@evil.example/",
        "https://play.google.com:8443/store", "https://play.google.com.evil.example/x", "javascript:alert(1)",
        "file:///etc/passwd", "https://play.google.com/a b", "https://play.google.com/x\n; rm -rf ~",
        "https://play.google.com/x\"&calc", "", "https://"}) {
    plat::Log::Clear();
    backend->SetTitleData(UI_Popup_StorePage::kStoreKey, address);
    Ask_Review();
    EXPECT_TRUE(env.device.openedUrl.empty()) << address;
    EXPECT_TRUE(Visible(kReview)) << address;
    EXPECT_TRUE(Logged("not an https address of an allowed host")) << address;
    // A refusal leaves the popup open, so it is hidden before the next address shows it anew.
    rt.popups().Hide(kReview);
  }
}

TEST_F(ReviewTest, TheReviewFollowsOnlyTheCardAtPosition36) {
  backend->SetTitleData(UI_Popup_StorePage::kStoreKey, kPage);
  // The card number is used directly as an index below, so the list must be longer than that
  // number.
  ASSERT_GT(int(Json_Report::instance->List_Report.size()), UI_Report_Result::kReviewCard);
  // The card just before it serves as the counterexample. The review card comes last because its
  // popup must still be open for the tap after the loop.
  for (int card : {UI_Report_Result::kReviewCard - 1, UI_Report_Result::kReviewCard}) {
    Data_Report& row = *Json_Report::instance->List_Report[size_t(card)];
    // Puts the card at 0 of 1, so a single Get_Report call is enough to bring up its result popup.
    row.Report_Get = 0;
    row.Report_Check_num = 0;
    row.Report_Max_Num = 1;
    ReportManager::instance->Get_Report(card);
    RunFor(2.0);
    ASSERT_TRUE(player.Tap(std::string(UI_Report_Result::kPopup) + "/Button_Confirm")) << card;
    RunFor(1.5);
    EXPECT_EQ(Visible(kReview), card == UI_Report_Result::kReviewCard) << card;
  }
  ASSERT_TRUE(player.Tap(std::string(kReview) + "/Btn_Go"));
  RunFor(0.5);
  EXPECT_EQ(env.device.openedUrl, kPage);
}

TEST(WebAddress, HostsCompareWithoutCaseAndPathsMayFollow) {
  const std::vector<std::string> hosts{"play.google.com", "apps.apple.com"};
  EXPECT_TRUE(plat::IsAllowedWebAddress("HTTPS://Play.Google.com/store?id=1#top", hosts));
  EXPECT_TRUE(plat::IsAllowedWebAddress("https://apps.apple.com", hosts));
  EXPECT_FALSE(plat::IsAllowedWebAddress("https://apps.apple.com", {}));
  // The host is allowed, but the address is 23 + 3000 = 3023 characters long and is refused for
  // its length.
  EXPECT_FALSE(plat::IsAllowedWebAddress("https://apps.apple.com/" + std::string(3000, 'a'), hosts));
}

// The update question of the loading scene: shown when the back-end's version differs.
class UpdateTest : public GameFixture {
 protected:
  bool Visible(const std::string& popup) { return rt.popups().IsVisible(popup); }
  // Stops at the loading scene, because the tests call the version check on its instance. If this
  // times out after 10 seconds, the assertion fails and gtest does not run the test's body.
  void SetUp() override {
    env.settings.Load(plat::Resources::Root() / "settings_default.json", {});
    StartGame(rt);
    rt.Step();
    ASSERT_TRUE(RunUntil([] { return LoadingScene::instance != nullptr; }, 10));
  }
};

TEST_F(UpdateTest, ADifferentVersionAsksForTheUpdateWhichOpensTheStorePage) {
  backend->SetTitleData("VELMOR_VERSION", "9.9.9");
  backend->SetTitleData(UI_Popup_StorePage::kStoreKey, kPage);
  LoadingScene::instance->Check_GameVersion();
  RunFor(0.5);
  ASSERT_TRUE(Visible(UI_Popup_Update::kPopup));
  ASSERT_TRUE(player.Tap(std::string(UI_Popup_Update::kPopup) + "/Btn_Go"));
  RunFor(0.5);
  EXPECT_EQ(env.device.openedUrl, kPage);
  EXPECT_FALSE(Visible(UI_Popup_Update::kPopup));
}

TEST_F(UpdateTest, TheSameVersionAsksNothingAndCancelCloses) {
  // The back-end's version is copied from the device, so the two are equal whatever the device's
  // version is.
  backend->SetTitleData("VELMOR_VERSION", env.device.appVersion);
  LoadingScene::instance->Check_GameVersion();
  RunFor(0.5);
  EXPECT_FALSE(Visible(UI_Popup_Update::kPopup));
  // Shown by hand, since the check above rightly opened nothing to cancel.
  ASSERT_TRUE(rt.popups().Show(UI_Popup_Update::kPopup));
  ASSERT_TRUE(player.Tap(std::string(UI_Popup_Update::kPopup) + "/Btn_Cancle"));
  EXPECT_FALSE(Visible(UI_Popup_Update::kPopup));
}

}  // namespace
