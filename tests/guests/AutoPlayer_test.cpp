// The automatic player on a new guest's first start: it skips the tutorial,
// starts the service of seated guests and collects what they drop.
#include <gtest/gtest.h>

#include "app/common/AutoPlayer.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"

class AutoPlayerTest : public GameFixture {};

TEST_F(AutoPlayerTest, ANewPlayersFirstTenMinutesServeGuestsAndBankTheirApples) {
  ASSERT_TRUE(BootToMain());
  const int start = Json_UserData::instance->UserData->UserData_Apple;
  AutoPlayer player(rt);
  player.PlayFor(600);
  EXPECT_GE(CountLogged("Guest served at massage table"), 5);
  EXPECT_GE(CountLogged("Guest dropped Apple"), 5);
  EXPECT_GT(int(Json_UserData::instance->UserData->UserData_Apple), start) << "the dropped apples were collected";
  EXPECT_LT(CountLogged("Game Data Save !!"), 5) << "no back-key presses into the exit popup's save";
}
