// The offerwall's waiting earnings leave the preference store only once the
// apples they paid are stored: a save that fails, or a crash before it lands,
// leaves them waiting to be paid again rather than lost.
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "services/TapJoyOfferwall.h"
#include "services/ads_fixture.h"

namespace {
class OfferwallPaymentTest : public AdsFixture {};

TEST_F(OfferwallPaymentTest, TheWaitingAmountStaysUntilTheApplesAreStored) {
  InstallAds();
  env.prefs->SetInt(TapJoyOfferwall::kPendingKey, 250);
  ASSERT_TRUE(BootToMain());
  RunFor(3);
  const int apples = Json_UserData::instance->UserData->UserData_Apple;
  backend->FailNext(1000, plat::BackendCall::UpdateUserData);
  ASSERT_TRUE(player.Tap(std::string(TapJoyOfferwall::kRewardPopup) + "/Btn_Accept"));
  RunFor(2);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Apple), apples + 250);
  EXPECT_EQ(env.prefs->GetInt(TapJoyOfferwall::kPendingKey, -1), 250) << "zeroed before the apples were stored";
  EXPECT_EQ(TapJoyOfferwall::PendingCredits(), 0) << "what is being paid is not offered twice";
  TapJoyOfferwall::instance->PayCredits();
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Apple), apples + 250) << "paid twice";

  backend->ClearFaults();
  Json_UserData::instance->Save_Json_UserData();
  RunFor(1);
  EXPECT_EQ(SavedApples(), apples + 250);
  EXPECT_EQ(env.prefs->GetInt(TapJoyOfferwall::kPendingKey, -1), 0);
}
}  // namespace
