#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "platform/share_standin.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "progression/UI_DictionaryInfo_Staff.h"
#include "progression/UI_Report_Result.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "services/ShareManager.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

// Every read of the screen is a different picture: its first byte counts the reads.
class ShareTest : public GameFixture {
 protected:
  // The cache path, the share sheet and the screen source are all in place before a test asks for
  // its first share.
  ShareTest() {
    env.device.temporaryCachePath = dir.path / "cache";
    env.share = std::make_unique<plat::ShareStandin>(outbox());
    plat::ScreenCapture::SetSource([this] {
      // Two by one pixels at three bytes each make the six bytes. The first read gives 1 in the
      // first byte, the second 2, so two captures never look alike here.
      plat::ScreenImage image{2, 1, std::vector<uint8_t>(6, 0)};
      image.rgb[0] = uint8_t(++reads);
      return std::optional(image);
    });
  }
  // The source is set for the whole process and captures `this`, so it has to be removed before
  // the fixture is gone.
  ~ShareTest() override { plat::ScreenCapture::SetSource({}); }

  std::filesystem::path outbox() const { return dir.path / "outbox"; }
  // "(none)" stands for a share that was never written, which an empty text could not tell apart.
  std::string SharedText(int n) const {
    return plat::ReadFile(plat::ShareStandin::TextOf(outbox(), n)).value_or("(none)");
  }
  std::string SharedPicture(int n) const {
    return plat::ReadFile(plat::ShareStandin::PictureOf(outbox(), n)).value_or("");
  }
  // Creates the manager when no scene has brought one, so most tests here can share without
  // booting the game.
  ShareManager* Manager() {
    if (!ShareManager::instance) rt.CreateObject("ShareManager")->AddComponent<ShareManager>();
    return ShareManager::instance;
  }

  TempDir dir;
  int reads = 0;
};

TEST_F(ShareTest, TwoSharesInOneFrameEachCarryTheirOwnTextAndPicture) {
  // Both calls come before any frame runs. `share_text` then holds only the second text, so the
  // first share must have kept its own text to deliver it.
  Manager()->Share_ScreenCapture(ShareManager::kGuestText);
  Manager()->Share_ScreenCapture(ShareManager::kReportText);
  EXPECT_EQ(Manager()->share_text, ShareManager::kReportText);
  RunFor(0.1);
  EXPECT_EQ(SharedText(1), std::string("Subject goes here\n") + ShareManager::kGuestText + "\n");
  EXPECT_EQ(SharedText(2), std::string("Subject goes here\n") + ShareManager::kReportText + "\n");
  ASSERT_FALSE(SharedPicture(1).empty());
  EXPECT_NE(SharedPicture(1), SharedPicture(2)) << "the second capture did not replace the first share's picture";
  EXPECT_EQ(CountLogged("Share result: Completed, selected app: outbox"), 2);
  EXPECT_TRUE(std::filesystem::exists(env.device.temporaryCachePath / "shared img.png"));
}

TEST_F(ShareTest, TheCallersTextReachesTheSheetWithTheLinkAfterIt) {
  // Without a link the text ends as it is; with one, the link follows on a line of its own.
  struct Case {
    std::string link, expected;
  } cases[] = {{"", "새로운 직원이에요"},
               {"https://page.example/snug", "새로운 직원이에요\nhttps://page.example/snug"}};
  int n = 0;
  for (const Case& c : cases) {
    // The same manager serves both cases, so the link has to be read at each share and not once at
    // its creation.
    env.settings.Set(ShareManager::kLinkSetting, c.link);
    Manager()->Share_ScreenCapture(ShareManager::kStaffText);
    RunFor(0.1);
    EXPECT_EQ(SharedText(++n), "Subject goes here\n" + c.expected + "\n") << "link \"" << c.link << "\"";
  }
}

// Headless after a window run: the earlier run's capture is still in the cache and must not go out again.
TEST_F(ShareTest, WithoutAScreenNothingIsSharedNotEvenAnEarlierPicture) {
  Manager()->Share_ScreenCapture(ShareManager::kGuestText);
  RunFor(0.1);
  ASSERT_TRUE(std::filesystem::exists(env.device.temporaryCachePath / "shared img.png"));
  // An empty source means there is no screen to read.
  plat::ScreenCapture::SetSource({});
  Manager()->Share_ScreenCapture(ShareManager::kReportText);
  RunFor(0.1);
  EXPECT_TRUE(Logged("Share: the screenshot could not be written"));
  EXPECT_EQ(CountLogged("Share result: "), 1) << "only the first share reached the sheet";
  EXPECT_EQ(SharedText(2), "(none)");
  // The earlier picture is deleted as well, so a failed capture leaves no old file that could be
  // sent in its place.
  EXPECT_FALSE(std::filesystem::exists(env.device.temporaryCachePath / "shared img.png"));
}

TEST_F(ShareTest, EveryCardsShareButtonSharesItsOwnText) {
  ASSERT_TRUE(BootReturningPlayer());
  struct Case {
    const char* popup;
    const char* text;
  } cases[] = {{UI_Report_Result::kPopup, ShareManager::kReportText},
               {UI_DictionaryInfo_Guest::kPopup, ShareManager::kGuestText},
               {UI_DictionaryInfo_Special::kPopup, ShareManager::kGuestText},
               {UI_DictionaryInfo_Staff_Business::kPopup, ShareManager::kStaffText},
               {UI_DictionaryInfo_Staff_Massage::kPopup, ShareManager::kStaffText},
               {UI_DictionaryInfo_Staff_Hair::kPopup, ShareManager::kStaffText},
               {UI_Staff_Employee_Result::kPopup, ShareManager::kStaffText}};
  int n = 0;
  for (const Case& c : cases) {
    plat::GameObject* popup = rt.popups().Show(c.popup);
    ASSERT_NE(popup, nullptr) << c.popup;
    plat::GameObject* share = popup->Find("Button_Share");
    // The popups do not agree on the button's name, so the second name is tried when the first is
    // not found.
    if (!share) share = popup->Find("Btn_Share");
    ASSERT_NE(share, nullptr) << c.popup;
    rt.Tap(share);
    RunFor(0.1);
    // Each popup adds exactly one share, so `n` also exposes a button that shares twice or not at
    // all.
    EXPECT_EQ(SharedText(++n), std::string("Subject goes here\n") + c.text + "\n") << c.popup;
    rt.popups().Hide(c.popup);
    RunFor(0.1);
  }
}

}  // namespace
