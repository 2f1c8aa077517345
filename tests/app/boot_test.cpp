/*
 * Boots a guest once and checks that the three scenes were logged, the login type was stored and
 * the back-end knows the device's id.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/log.h"
#include "support/GameFixture.h"

class BootTest : public GameFixture {};

TEST_F(BootTest, AGuestBootsThroughTitleAndLoadingIntoTheMainScene) {
  ASSERT_TRUE(BootToMain());
  EXPECT_TRUE(Logged("Scene loaded: Title"));
  EXPECT_TRUE(Logged("Scene loaded: Loading"));
  EXPECT_TRUE(Logged("Scene loaded: Main"));
  EXPECT_EQ(env.prefs->GetInt("LoginType"), 2);
  EXPECT_FALSE(backend->PlayerIdForCustomId(kDeviceId).empty());
}
