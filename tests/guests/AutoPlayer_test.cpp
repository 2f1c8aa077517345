// The automatic player on a new guest's first start: it skips the tutorial,
// starts the service of seated guests, collects what they drop and sweeps trash.
#include <gtest/gtest.h>

#include "app/common/AutoPlayer.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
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

TEST_F(AutoPlayerTest, TrashPastWhatGuestsAcceptIsSweptAndServiceGoesOn) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);  // the tutorial skipped, the shop running
  const int servedBefore = CountLogged("Guest served at massage table");
  for (int i = 0; i <= ItemManager::kTrashRefusal; ++i) ItemManager::instance->Create_Trash_CurrentTime();
  ASSERT_TRUE(ItemManager::instance->Check_Trash()) << "enough trash that guests refuse service";

  player.PlayFor(300);
  int onFloor = 0;
  for (auto* piece : Pooling_Item::instance->List_Item_Trash) onFloor += piece->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(onFloor, 0);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Trash_Count), 0);
  EXPECT_GT(CountLogged("Guest served at massage table"), servedBefore) << "guests are served again once it is clean";
}
