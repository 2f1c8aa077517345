// The automatic player: on a new guest's first start it skips the tutorial,
// starts the service of seated guests, collects what they drop, sweeps trash
// and rests a tired staff member on the cushion the skip granted; in a
// returning player's rest room it seats every tired member it has room for; in a
// returning player's shop it empties the counter, sends the train off and takes
// its reward, and picks up the piles of the sale stand's sales made while away.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/common/AutoPlayer.h"
#include "app/common/ShopGrants.h"
#include "core/ResourcesManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_Hair_Train.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/HairManager.h"
#include "shop/RestManager.h"
#include "shop/RestRoomFixture.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Staff_Massage.h"

class AutoPlayerTest : public GameFixture {
 protected:
  // The position (by which cushions name a member) of the one massage staff member the skip hired.
  int Hired_Row() {
    const auto& staff = Json_Staff_Massage::instance->List_Massage_Staff;
    for (size_t i = 0; i < staff.size(); ++i)
      if (int(staff[i]->Staff_Massage_get) == 1) return int(i);
    ADD_FAILURE() << "nobody hired";
    return 0;
  }
  Data_Staff_Massage& Hired_Massage() { return *Json_Staff_Massage::instance->List_Massage_Staff[size_t(Hired_Row())]; }
  // Between two services the member is worn out to what they can carry.
  void Tire_When_Idle(AutoPlayer& player) {
    for (int i = 0; i < 120 && int(Hired_Massage().Staff_Massage_work) != 0; ++i) player.PlayFor(1);
    ASSERT_EQ(int(Hired_Massage().Staff_Massage_work), 0);
    Hired_Massage().Staff_Massage_tired = int(Hired_Massage().Staff_Massage_hp);
  }
};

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

TEST_F(AutoPlayerTest, ATiredMemberIsSeatedOnTheFreeCushionAndIsBackAtWorkOnceRested) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  ASSERT_TRUE(cushion && cushion->isEnable && cushion->isEmpty) << "the skip bought the first cushion";
  Tire_When_Idle(player);
  const int row = Hired_Row();

  player.PlayFor(3 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(Hired_Massage().Staff_Massage_work), 2) << "resting";
  EXPECT_FALSE(cushion->isEmpty);
  EXPECT_EQ(cushion->Staff_Id, row);
  const Data_Cushion& seat = *Json_Rest_Cushion::instance->List_Cushions[0];
  EXPECT_EQ(int(seat.Cushion_staff), row);
  const double rest = seat.Cushion_time;
  ASSERT_GT(rest, 0);

  const int servedBefore = CountLogged("Guest served at massage table");
  player.PlayFor(rest - 60);
  EXPECT_EQ(int(Hired_Massage().Staff_Massage_work), 2) << "still resting a minute before the end";
  EXPECT_EQ(CountLogged("Guest served at massage table"), servedBefore) << "nobody serves while the only member rests";

  for (int i = 0; i < 120 && !cushion->isEmpty; ++i) player.PlayFor(1);
  ASSERT_TRUE(cushion->isEmpty) << "the rest ran out";
  EXPECT_EQ(int(seat.Cushion_staff), -1);
  EXPECT_EQ(int(Hired_Massage().Staff_Massage_tired), 0);
  EXPECT_NE(int(Hired_Massage().Staff_Massage_work), 2);
  player.PlayFor(120);
  EXPECT_GT(CountLogged("Guest served at massage table"), servedBefore) << "back at work";
}

TEST_F(AutoPlayerTest, AfterTheGameStartsAgainTheMemberIsRestedOnTheNewScenesCushion) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);
  ASSERT_TRUE(RestManager::instance);
  const plat::ObjRef before = RestManager::instance->gameObject()->Ref();
  Pause(4 * 3600);  // long enough that the game starts again from the title
  RunFor(1.0);
  ASSERT_TRUE(RunUntilMainStarted());
  ASSERT_TRUE(RestManager::instance);
  ASSERT_FALSE(before) << "the rest room the player first saw is gone";
  player.PlayFor(10);
  Tire_When_Idle(player);

  player.PlayFor(3 * AutoPlayer::kBeatSeconds);
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  ASSERT_TRUE(cushion);
  EXPECT_FALSE(cushion->isEmpty);
  EXPECT_EQ(cushion->Staff_Id, Hired_Row());
  EXPECT_EQ(int(Hired_Massage().Staff_Massage_work), 2);
}

TEST_F(AutoPlayerTest, HonorACushionDropsIsCollectedLikeAGuestsApples) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);
  const double start = Json_UserData::instance->UserData->UserData_Honor;
  RestManager::instance->Cushion(0)->Drop_Honor();
  auto& honor = Pooling_Item::instance->List_Item_Honor;
  auto shown = [&] { return std::count_if(honor.begin(), honor.end(), [](auto* h) { return h->activeInHierarchy(); }); };
  ASSERT_EQ(shown(), 1) << "a honor pickup lies on the floor";

  player.PlayFor(30);
  EXPECT_EQ(shown(), 0);
  EXPECT_GE(double(Json_UserData::instance->UserData->UserData_Honor), start + Data_Rest_Cushion::kHonorMin);
}

class AutoPlayerRestRoomTest : public RestRoomFixture {};

TEST_F(AutoPlayerRestRoomTest, TiredMassageAndHairMembersEachTakeAFreeCushionAndTheRestedAreLeftAlone) {
  Own_Cushion(1);
  Hire_Massage(1, 1, 3, 20);  // not tired: stays at work
  Hire_Massage(0, 1, 20, 20);
  Hire_Hair(0, 1, 20, 20);
  AutoPlayer player(rt);
  player.PlayFor(4 * AutoPlayer::kBeatSeconds);

  EXPECT_EQ(Cushion(0)->Staff_Type, "Massage");
  EXPECT_EQ(Cushion(0)->Staff_Id, 0);
  EXPECT_EQ(Cushion(1)->Staff_Type, "Hair");
  EXPECT_EQ(Cushion(1)->Staff_Id, 0);
  EXPECT_EQ(int(Massage(0).Staff_Massage_work), 2);
  EXPECT_EQ(int(Hair(0).Staff_Hair_work), 2);
  EXPECT_NE(int(Massage(1).Staff_Massage_work), 2);
  EXPECT_EQ(int(Row(1).Cushion_position), 1) << "the hair member's seat";
}

TEST_F(AutoPlayerRestRoomTest, ARestingMembersBubbleIsOpenedAndTheHonorItsPopupDropsIsCollected) {
  // The speech popup as the player meets it: its close drops the cushion's honor.
  Data_Rest_Cushion* cushion = Cushion(0);
  rt.popups().Register(Data_Rest_Cushion_Speech::kSpeechPopup, [this, cushion](plat::GameObject& root) {
    plat::GameObject* close = root.AddChild("Button_Close");
    close->button.emplace();
    close->onRelease = [this, cushion] {
      rt.popups().Hide(Data_Rest_Cushion_Speech::kSpeechPopup);
      cushion->Drop_Honor();
    };
  });
  cushion->Rest_Staff_Massage(0);
  cushion->OnSpeech();
  ASSERT_TRUE(cushion->Speech->activeInHierarchy());
  const double start = Json_UserData::instance->UserData->UserData_Honor;

  AutoPlayer player(rt);
  player.PlayFor(6 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(cushion->Speech->activeInHierarchy());
  EXPECT_FALSE(rt.popups().IsVisible(Data_Rest_Cushion_Speech::kSpeechPopup));
  EXPECT_GE(double(Json_UserData::instance->UserData->UserData_Honor), start + Data_Rest_Cushion::kHonorMin);
  EXPECT_FALSE(cushion->isEmpty) << "the member rests on";
}

class AutoPlayerShopTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_FALSE(GrantToShop("hair-shop", 0).has_value());
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  // A payout popup as the player meets it: a close that takes nothing, and a
  // take button that pays out and hides it.
  void Register_Reward_Popup(const std::string& name, std::function<void()> take) {
    rt.popups().Register(name, [this, name, take](plat::GameObject& root) {
      plat::GameObject* close = root.AddChild("Button_Close");
      close->button.emplace();
      close->onRelease = [this, name] { rt.popups().Hide(name); };
      plat::GameObject* reward = root.AddChild("Btn_Reward");
      reward->button.emplace();
      reward->onRelease = [this, name, take] {
        take();
        rt.popups().Hide(name);
      };
    });
  }
};

TEST_F(AutoPlayerShopTest, TheCountersApplesArePaidOutThroughItsPopup) {
  Register_Reward_Popup(Data_Counter::kPopup, [] { ResourcesManager::instance->Get_CounterReward(); });
  auto& counters = Json_MassageObject::instance->List_Massage_Counter;
  ASSERT_FALSE(counters.empty());
  counters[0]->Massage_get = 1;  // a counter of one's own, with room for apples
  const int stock = std::min(500, int(Json_MassageObject::instance->Get_MaxApple()));
  ASSERT_GT(stock, 0);
  User().UserData_Counter_Apple = stock;
  const int apples = ResourcesManager::instance->Value_Apple;

  AutoPlayer player(rt);
  player.PlayFor(30);
  EXPECT_LT(int(User().UserData_Counter_Apple), stock) << "the counter was emptied";
  EXPECT_GE(int(ResourcesManager::instance->Value_Apple), apples + stock);
  EXPECT_FALSE(rt.popups().IsVisible(Data_Counter::kPopup));
}

TEST_F(AutoPlayerShopTest, TheTrainIsSentOffAndItsRewardTakenWhenItIsBack) {
  Register_Reward_Popup(Data_Hair_Train::kRewardPopup, [this] {
    ResourcesManager::instance->Get_TrainAdventure_Reward(int(User().UserData_TrainAdventure_Reward) - 1, 600);
  });
  ASSERT_EQ(double(User().UserData_TrainAdventure_Time), 0.0);
  AutoPlayer player(rt);
  player.PlayFor(5 * AutoPlayer::kBeatSeconds);
  ASSERT_GT(double(User().UserData_TrainAdventure_Time), Data_Hair_Train::kTripSeconds - 10) << "off on a trip";

  User().UserData_TrainAdventure_Time = 1.0;  // the trip's last second
  player.PlayFor(Data_Hair_Train::kDriveSeconds * 2 + 30);
  EXPECT_EQ(CountLogged("Get Train Reward"), 1) << "the reward it came back with was taken once";
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 0);
  EXPECT_GT(double(User().UserData_TrainAdventure_Time), Data_Hair_Train::kTripSeconds - 60) << "and off again";
}

// A pile of sales made while away lies on the floor like any drop and is picked up.
TEST_F(AutoPlayerShopTest, ThePileOfASaleMadeWhileAwayIsPickedUp) {
  const auto& wigs = Json_Hair_Wig::instance->List_Hair_Wig;
  ASSERT_FALSE(wigs.empty());
  Data_Salestand& slot = *Json_Salestand_Item::instance->List_Salestand_Item[0];
  slot.Salestand_Item_Index = int(wigs[0]->index);
  slot.Salestand_Item_Value = 1;
  ASSERT_TRUE(HairManager::instance->Stand()->Offline_BuyWig());
  auto& piles = Pooling_Item::instance->List_Item_AppleOfflineSaleWig;
  auto shown = [&] { return std::count_if(piles.begin(), piles.end(), [](auto* p) { return p->activeInHierarchy(); }); };
  ASSERT_EQ(shown(), 1);
  int value = 0;
  for (auto* pile : piles)
    if (pile->activeInHierarchy()) value = pile->GetComponent<Data_Apple_OfflineSaleWig>()->value;
  ASSERT_GT(value, 0);
  const int apples = ResourcesManager::instance->Value_Apple;

  AutoPlayer player(rt);
  player.PlayFor(30);
  EXPECT_EQ(shown(), 0);
  EXPECT_GE(int(ResourcesManager::instance->Value_Apple), apples + value);
}
