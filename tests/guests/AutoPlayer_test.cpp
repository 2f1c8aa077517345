// The automatic player: on a new guest's first start it skips the tutorial,
// starts the service of seated guests, collects what they drop, sweeps trash
// and rests a tired staff member on the cushion the skip granted; in a
// returning player's rest room it seats every tired member it has room for; in a
// returning player's shop it empties the counter, sends the train off and takes
// its reward, and picks up the piles of the sale stand's sales made while away;
// once the hair shop is open it saves for the sale stand, buys its space, takes
// the build's videos, buys the stand and follows its wig lessons.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/common/AutoPlayer.h"
#include "app/common/ShopGrants.h"
#include "core/ResourcesManager.h"
#include "core/UIManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "progression/QuestManager.h"
#include "progression/UI_Quest.h"
#include "screens/UI_Facility_Categories.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "screens/UI_Hairshop_Opening.h"
#include "screens/UI_Salestand.h"
#include "services/UI_Popup_StorePage.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_Tutorial.h"
#include "screens/UI_Staff_Employee.h"
#include "screens/UI_Staff_Employee_Kinds.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_Hair_Train.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/Data_MassageTable.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "shop/RestRoomFixture.h"
#include "support/GameFixture.h"
#include "services/ads_fixture.h"
#include "services/ADManager.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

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
  int Hired_Massage_Staff() {
    int hired = 0;
    for (const auto& s : Json_Staff_Massage::instance->List_Massage_Staff) hired += int(s->Staff_Massage_get) == 1;
    return hired;
  }
  // Nothing left to hire with: the one member stays the only one.
  void Spend_All_Churu() {
    ResourcesManager::instance->Value_Churu = 0;
    Json_UserData::instance->UserData->UserData_Churu = 0;
    Json_UserData::instance->UserData->UserData_Free_Employee = 1;
  }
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
  Spend_All_Churu();
  AutoPlayer player(rt);
  player.PlayFor(120);
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  ASSERT_TRUE(cushion && cushion->isEnable && cushion->isEmpty) << "the skip bought the first cushion";
  ASSERT_EQ(Hired_Massage_Staff(), 1) << "nothing to hire a second member with";
  Tire_When_Idle(player);
  const int row = Hired_Row();

  // Three taps through the chooser, once a chain under way has ended.
  for (int beat = 0; beat < 12 && int(Hired_Massage().Staff_Massage_work) != 2; ++beat)
    player.PlayFor(AutoPlayer::kBeatSeconds);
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

  // The cushion's chooser takes three taps, once what the start showed is read.
  for (int beat = 0; beat < 15 && int(Hired_Massage().Staff_Massage_work) != 2; ++beat)
    player.PlayFor(AutoPlayer::kBeatSeconds);
  Data_Rest_Cushion* cushion = RestManager::instance->Cushion(0);
  ASSERT_TRUE(cushion);
  EXPECT_FALSE(cushion->isEmpty);
  EXPECT_EQ(cushion->Staff_Id, Hired_Row());
  EXPECT_EQ(int(Hired_Massage().Staff_Massage_work), 2);
}

// The guests it looks at are kept from one beat to the next; a new scene's guests are other objects.
TEST_F(AutoPlayerTest, AfterTheGameStartsAgainTheNewScenesGuestsAreServed) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);
  Pause(4 * 3600);
  RunFor(1.0);
  ASSERT_TRUE(RunUntilMainStarted());
  const int served = CountLogged("Guest served at massage table");
  const int apples = Json_UserData::instance->UserData->UserData_Apple;
  player.PlayFor(300);
  EXPECT_GE(CountLogged("Guest served at massage table"), served + 3);
  EXPECT_GT(int(Json_UserData::instance->UserData->UserData_Apple), apples) << "and what they dropped collected";
}

TEST_F(AutoPlayerTest, HonorACushionDropsIsCollectedLikeAGuestsApples) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(120);
  const double start = Json_UserData::instance->UserData->UserData_Honor;
  RestManager::instance->Cushion(0)->Drop_Honor();
  auto& honor = Pooling_Item::instance->List_Item_Honor;
  auto shown = [&] {
    return std::count_if(honor.begin(), honor.end(), [](auto* h) { return h->activeInHierarchy(); });
  };
  ASSERT_EQ(shown(), 1) << "a honor pickup lies on the floor";

  player.PlayFor(30);
  EXPECT_EQ(shown(), 0);
  EXPECT_GE(double(Json_UserData::instance->UserData->UserData_Honor), start + Data_Rest_Cushion::kHonorMin);
}

// The chooser lists members by their place, which a hire binds.
class AutoPlayerRestRoomTest : public RestRoomFixture {
 protected:
  void Bind_Massage_Place(int row) {
    Json_Staff_Massage_Inven::instance->List_Massage_Inven[size_t(row)]->Staff_Massage_inven_index = row;
  }
  void Bind_Hair_Place(int row) {
    Json_Staff_Hair_Inven::instance->List_Hair_Inven[size_t(row)]->Staff_Hair_inven_index = row;
  }
};

TEST_F(AutoPlayerRestRoomTest, TiredMassageAndHairMembersEachTakeAFreeCushionAndTheRestedAreLeftAlone) {
  Own_Cushion(1);
  Hire_Massage(1, 1, 3, 20);  // not tired: stays at work
  Hire_Massage(0, 1, 20, 20);
  Hire_Hair(0, 1, 20, 20);
  for (int row : {0, 1}) Bind_Massage_Place(row);
  Bind_Hair_Place(0);
  AutoPlayer player(rt);
  // Three taps through the chooser for the massage member, four for the hair member.
  player.PlayFor(10 * AutoPlayer::kBeatSeconds);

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
    // Without honor, and what asks for none owned, nothing is bought: the apples paid out stay to be counted.
    ResourcesManager::instance->Value_Honor = 0;
    for (const facility::Category& c : facility::Categories())
      for (auto& item : facility::Items(c))
        if (item.needHonor == 0) *item.get = 1;
    for (auto& skill : Json_Skill_Massage::instance->List_Skill_Massage)
      if (int(skill->Skill_massage_honor) == 0) skill->Skill_massage_get = 1;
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
  auto shown = [&] {
    return std::count_if(piles.begin(), piles.end(), [](auto* p) { return p->activeInHierarchy(); });
  };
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

// An apple dropped once its pool had to grow lies past every object the pool first made.
TEST_F(AutoPlayerShopTest, AnAppleFromAPoolThatGrewIsPickedUpToo) {
  Pooling_Item& pool = *Pooling_Item::instance;
  std::vector<plat::GameObject*> first;
  for (int i = 0; i < Pooling_Item::kPickupCount; ++i) {
    first.push_back(pool.GetPooled_Item_Apple());
    first.back()->SetActive(true);
  }
  plat::GameObject* late = pool.GetPooled_Item_Apple();
  ASSERT_EQ(late, pool.List_Item_Apple.back()) << "the pool grew for it";
  auto* apple = late->GetComponent<Data_Apple>();
  apple->id = 10200;
  apple->Table_Num = 0;
  apple->room = "Massage";
  apple->value = 40;
  late->SetActive(true);
  for (plat::GameObject* item : first) item->SetActive(false);  // the earlier ones collected meanwhile
  const int apples = ResourcesManager::instance->Value_Apple;

  AutoPlayer player(rt);
  player.PlayFor(5 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(late->activeSelf()) << "it flew to the purse and went back into its pool";
  EXPECT_GE(int(ResourcesManager::instance->Value_Apple), apples + 40);
}

// ---- Growing the shop through its screens ----

class AutoPlayerGrowthTest : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }
  void Set_Purse(int apples, double honor, int churu) {
    auto* resources = ResourcesManager::instance;
    resources->Value_Apple = apples;
    resources->Value_Honor = honor;
    resources->Value_Churu = churu;
    Data_User& user = *Json_UserData::instance->UserData;
    user.UserData_Apple = apples;
    user.UserData_Honor = honor;
    user.UserData_Churu = churu;
    user.UserData_Free_Employee = 1;  // the day's churu gift taken already
  }
  // The massage room's first table not bought yet, and what its first item asks.
  const facility::Category* Next_Table() {
    for (const facility::Category* c : facility::Categories_Of(facility::kMassage))
      if (c->place == facility::Place::Table && !Owned(*c)) return c;
    ADD_FAILURE() << "every table bought";
    return nullptr;
  }
  static bool Owned(const facility::Category& c) {
    for (const auto& item : facility::Items(c))
      if (*item.get == 1) return true;
    return false;
  }
  static facility::Item First_Item(const facility::Category& c) { return facility::Items(c).front(); }
  int Hired_Massage_Staff() {
    int hired = 0;
    for (const auto& s : Json_Staff_Massage::instance->List_Massage_Staff) hired += int(s->Staff_Massage_get) == 1;
    return hired;
  }
  bool Any_Popup() { return rt.popups().IsAnyVisible(); }
};

TEST_F(AutoPlayerGrowthTest, TheNextTableIsBoughtThroughItsPopupWhenTheApplesAndHonorAllowIt) {
  const facility::Category* next = Next_Table();
  ASSERT_TRUE(next);
  const facility::Item table = First_Item(*next);
  ASSERT_GT(table.price, 0);
  Set_Purse(table.price, table.needHonor, 0);

  AutoPlayer player(rt);
  player.PlayFor(10 * AutoPlayer::kBeatSeconds);
  EXPECT_TRUE(Owned(*next));
  auto* spot = MassageManager::instance->List_Massage[size_t(next->placeNumber)];
  EXPECT_TRUE(spot->GetComponent<Data_MassageTable>()->isEnable) << "the room built it";
  EXPECT_LT(int(ResourcesManager::instance->Value_Apple), table.price) << "and it was paid for";
  EXPECT_FALSE(Any_Popup());
}

TEST_F(AutoPlayerGrowthTest, NothingIsBoughtWhileTheApplesOrTheHonorFallShort) {
  // The second table, the first to ask for honor.
  const facility::Category* second = facility::Category_Of("Table_02");
  ASSERT_TRUE(second);
  ASSERT_FALSE(Owned(*second));
  const facility::Item table = First_Item(*second);
  ASSERT_GT(table.needHonor, 0);
  // The first table is there, so the second is the one being saved for.
  facility::Item first = First_Item(*facility::Category_Of("Table_01"));
  *first.get = 1;
  struct Case {
    const char* what;
    int apples;
    double honor;
  };
  for (const Case& c : {Case{"an apple short", table.price - 1, double(table.needHonor)},
                        Case{"honor short", table.price * 2, double(table.needHonor) - 1}}) {
    SCOPED_TRACE(c.what);
    Set_Purse(c.apples, c.honor, 0);
    AutoPlayer player(rt);
    player.PlayFor(10 * AutoPlayer::kBeatSeconds);
    EXPECT_FALSE(Owned(*second));
    EXPECT_FALSE(rt.popups().IsVisible(facility::kDetailPopups[facility::kMassage])) << "no purchase was tried";
  }
}

TEST_F(AutoPlayerGrowthTest, AMemberIsHiredIntoAFreePlaceAndPaidForWhenTheChuruAllows) {
  ASSERT_GE(hire_kinds::Free_Position(hire_kinds::kMassage, -1), 0) << "a free place";
  const int before = Hired_Massage_Staff();
  Set_Purse(0, 0, UI_Staff_Employee::kPrice);

  AutoPlayer player(rt);
  player.PlayFor(15 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(Hired_Massage_Staff(), before + 1);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Churu), 0) << "the kept candidate was paid for";
  EXPECT_FALSE(Any_Popup()) << "the card kept and the staff popup closed";

  // Without churu for another, nobody else is hired.
  player.PlayFor(60);
  EXPECT_EQ(Hired_Massage_Staff(), before + 1);
}

TEST_F(AutoPlayerGrowthTest, AReachedDailyQuestIsClaimedOnceThroughTheQuestPopup) {
  QuestManager::instance->Accept_DailyQuest(1);
  auto& rows = Json_Daily_Quest::instance->List_Daily_Quest;
  Data_DailtyQuest* drawn = nullptr;
  for (size_t i = 1; i < rows.size() && !drawn; ++i)
    if (int(rows[i]->Daily_Quest_Accept) == 1 && int(rows[i]->Daily_Quest_Complete) == 0) drawn = rows[i].get();
  ASSERT_TRUE(drawn) << "a quest drawn for today";
  drawn->Daily_Quest_Count = int(drawn->Daily_Quest_Max_Count);
  Json_Daily_Quest::instance->Check_Complete();
  ASSERT_TRUE(Json_Daily_Quest::instance->isComplete);

  AutoPlayer player(rt);
  player.PlayFor(15 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(drawn->Daily_Quest_Complete), 1);
  EXPECT_EQ(QuestManager::Recount_All_Dailies(), 1) << "one claim among the day's quests";
  EXPECT_FALSE(Json_Daily_Quest::instance->isComplete);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Quest::kPopup)) << "closed after the claim";

  // The shop goes on growing, which may reach an achievement: only then is the menu opened again.
  int menus = 0;
  UIManager::instance->Btn_Menu->button->AddListener(
      [&menus] { menus += !Json_Daily_Quest::instance->isComplete && !Json_Achievement_Quest::instance->isComplete; });
  player.PlayFor(120);
  EXPECT_EQ(menus, 0) << "nothing left to claim: the quests are not looked at again";
}

TEST_F(AutoPlayerGrowthTest, TheBoardsNextSkillIsLearnedWhenTheHonorOpensItAndTheApplesSpareIt) {
  auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  ASSERT_GE(skills.size(), 2u);
  // Every place owned, so no apples are saved for one.
  for (const facility::Category& c : facility::Categories()) *First_Item(c).get = 1;
  skills[0]->Skill_massage_get = 1;
  Data_Skill_Massage& next = *skills[1];
  ASSERT_NE(int(next.Skill_massage_get), 1);
  ASSERT_GT(int(next.Skill_massage_honor), 0);

  Set_Purse(int(next.Skill_massage_buy), double(next.Skill_massage_honor) - 1, 0);
  AutoPlayer player(rt);
  player.PlayFor(10 * AutoPlayer::kBeatSeconds);
  EXPECT_NE(int(next.Skill_massage_get), 1) << "not yet open";

  Set_Purse(int(next.Skill_massage_buy), double(next.Skill_massage_honor), 0);
  for (int beat = 0; beat < 40 && int(next.Skill_massage_get) != 1; ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
  ASSERT_EQ(int(next.Skill_massage_get), 1);
  EXPECT_LT(int(ResourcesManager::instance->Value_Apple), int(next.Skill_massage_buy)) << "paid for";
  player.PlayFor(5 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(Any_Popup()) << "the board and the skill's card closed";
}

TEST_F(AutoPlayerGrowthTest, TheReviewQuestionIsAnsweredNotNowWithoutReachingForTheBackKey) {
  ASSERT_TRUE(rt.popups().Show(UI_Popup_Review::kPopup));
  const int saves = CountLogged("Game Data Save !!");
  AutoPlayer player(rt);
  player.PlayFor(5 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Popup_Review::kPopup));
  EXPECT_EQ(CountLogged("Game Data Save !!"), saves) << "the back key's exit save was never pressed for";
}

// ---- The sale stand ----

class AutoPlayerStandTest : public AutoPlayerGrowthTest {
 protected:
  void SetUp() override {
    AutoPlayerGrowthTest::SetUp();
    Set_Purse(HairManager::kShopApples, HairManager::kShopHonor, 0);
    HairManager::instance->Buy_Hairshop();
    ASSERT_EQ(int(User().UserData_Hair_Open), 1);
    ASSERT_EQ(int(User().UserData_Hair_Salestand_Open), 0) << "the stand's space is still to buy";
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  int Apples() { return ResourcesManager::instance->Value_Apple; }
  static facility::Item Stand_Item() { return First_Item(*facility::Category_Of("Hair_SaleStand")); }
  // Which look of every category is owned, to tell what was bought.
  static std::vector<int> Owned_Looks() {
    std::vector<int> owned;
    for (const facility::Category& c : facility::Categories())
      for (const auto& item : facility::Items(c)) owned.push_back(*item.get);
    return owned;
  }
  // The space bought and its build over: the stand waits in the room to be bought.
  void Build_Space() {
    HairManager::instance->Buy_Salestand_Field();
    HairManager::instance->Cooltime_Complete_Salestand();
    ASSERT_TRUE(HairManager::instance->Object_SaleStand->activeInHierarchy());
  }
  static bool Done(List<Data_Tutorial> Json_Tutorial::*group) {
    return Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
  }
  // The stand bought and its wig lessons over.
  void Stand_Past_Its_Lessons() {
    Build_Space();
    *Stand_Item().get = 1;
    HairManager::instance->Buy_Salestand();
    auto& tutorial = *Json_Tutorial::instance;
    tutorial.Complete_Tutorial_Craft_Wig();
    tutorial.Complete_Tutorial_Sale_Wig();
    tutorial.Complete_Tutorial_Salestand_Complete();
  }
  // Every facility item and skill owned, so the apples can go only to the stand.
  static void Own_Every_Item_And_Skill() {
    for (const facility::Category& c : facility::Categories())
      for (auto& item : facility::Items(c)) *item.get = 1;
    for (auto& skill : Json_Skill_Massage::instance->List_Skill_Massage) skill->Skill_massage_get = 1;
  }
};

TEST_F(AutoPlayerStandTest, WhileSavingForTheStandOnlyTheFirstHairChairIsBought) {
  const facility::Category* chair = facility::Category_Of("HairChair_01");
  ASSERT_TRUE(chair && !Owned(*chair));
  // More than any other place, furnishing or skill asks, and the honor for all of them, but an apple short of the
  // space.
  Set_Purse(UI_Salestand_Popup_Buy::kFieldApples - 1, 5000, 0);
  std::vector<int> before = Owned_Looks();
  AutoPlayer player(rt);
  player.PlayFor(60 * AutoPlayer::kBeatSeconds);

  EXPECT_TRUE(Owned(*chair)) << "the hair shop earns nothing without a chair";
  std::vector<int> after = Owned_Looks();
  int bought = 0;
  for (size_t i = 0; i < before.size(); ++i) bought += after[i] != before[i];
  EXPECT_EQ(bought, 1) << "nothing but the chair";
  EXPECT_EQ(int(User().UserData_Hair_Salestand_Open), 0) << "an apple short of the space";
  EXPECT_FALSE(rt.popups().IsVisible(UI_Salestand_Popup_Buy::kPopup));
}

TEST_F(AutoPlayerStandTest, TheSpaceIsBoughtThroughItsConfirmOnceTheApplesAreThere) {
  // A chair already there: nothing comes before the space.
  *First_Item(*facility::Category_Of("HairChair_01")).get = 1;
  Set_Purse(UI_Salestand_Popup_Buy::kFieldApples, 5000, 0);
  AutoPlayer player(rt);
  // The hair shop's opening card and its review question come first.
  player.PlayFor(90 * AutoPlayer::kBeatSeconds);
  ASSERT_EQ(int(User().UserData_Hair_Salestand_Open), 1) << "building";
  EXPECT_GT(double(User().UserData_Hair_Salestand_Cooltime), 0);
  EXPECT_LT(Apples(), UI_Salestand_Popup_Buy::kFieldApples) << "paid for";
  EXPECT_FALSE(rt.popups().IsVisible(UI_Salestand_Popup_Buy::kPopup));
}

TEST_F(AutoPlayerStandTest, TheBuiltStandIsBoughtAndItsWigLessonsAreFollowedToTheEnd) {
  Build_Space();
  const facility::Item stand = Stand_Item();
  ASSERT_EQ(*stand.get, 0);
  const Data_Wig& wig = *Json_Hair_Wig::instance->List_Hair_Wig.front();
  ASSERT_EQ(int(wig.Hair_Wig_Get), 0);
  Set_Purse(stand.price + int(wig.Hair_Wig_Buy), std::max<double>(stand.needHonor, wig.Hair_Wig_Need_Honor), 0);
  Json_UserData::instance->UserData->UserData_Wool = 1000;
  ResourcesManager::instance->Value_Wool = 1000;

  AutoPlayer player(rt);
  for (int beat = 0; beat < 120 && !Done(&Json_Tutorial::Tutorial_Salestand_Complete); ++beat)
    player.PlayFor(AutoPlayer::kBeatSeconds);
  EXPECT_EQ(*stand.get, 1) << "bought in the facility popup";
  EXPECT_TRUE(Done(&Json_Tutorial::Tutorial_Craft_Wig));
  EXPECT_TRUE(Done(&Json_Tutorial::Tutorial_Sale_Wig));
  EXPECT_TRUE(Done(&Json_Tutorial::Tutorial_Salestand_Complete));
  EXPECT_EQ(int(wig.Hair_Wig_Get), 1) << "the first wig learned";
  EXPECT_EQ(int(Json_Salestand_Item::instance->List_Salestand_Item[0]->Salestand_Item_Index), int(wig.index))
      << "and put on the stand's first slot";
  player.PlayFor(10 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(Any_Popup());
}

TEST_F(AutoPlayerStandTest, TheStandIsNotBoughtUntilItsFirstWigCanBeLearnedToo) {
  Build_Space();
  const facility::Item stand = Stand_Item();
  const Data_Wig& wig = *Json_Hair_Wig::instance->List_Hair_Wig.front();
  Set_Purse(stand.price + int(wig.Hair_Wig_Buy) - 1, 5000, 0);
  AutoPlayer player(rt);
  player.PlayFor(30 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(*stand.get, 0) << "its lesson would stop at a wig it cannot pay for";
  EXPECT_FALSE(Done(&Json_Tutorial::Tutorial_Craft_Wig));
}

// With the ad service's stand-in playing videos as in play.
class AutoPlayerStandVideoTest : public AdsFixture {
 protected:
  void SetUp() override {
    InstallAds();
    ASSERT_TRUE(BootReturningPlayer());
    ResourcesManager::instance->Value_Apple = HairManager::kShopApples;
    ResourcesManager::instance->Value_Honor = HairManager::kShopHonor;
    HairManager::instance->Buy_Hairshop();
    HairManager::instance->Buy_Salestand_Field();
    ResourcesManager::instance->Value_Honor = 0;  // nothing else to buy meanwhile
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
};

TEST_F(AutoPlayerStandVideoTest, AVideoThatPlaysTakesHoursOffTheBuildAndOneThatDoesNotLeavesItsOfferClosed) {
  struct Case {
    const char* what;
    plat::AdVideoOutcome outcome;
    bool shortened;
  };
  AutoPlayer player(rt);
  for (const Case& c : {Case{"none ready", plat::AdVideoOutcome::NoneReady, false},
                        Case{"completed", plat::AdVideoOutcome::Completed, true}}) {
    SCOPED_TRACE(c.what);
    ads->config().videoOutcome = c.outcome;
    const double left = User().UserData_Hair_Salestand_Cooltime;
    const int saves = CountLogged("Game Data Save !!");
    const double from = rt.time();
    player.PlayFor(150);
    // A chain of taps under way is let end: the offer is judged once the player has left it.
    for (int beat = 0; beat < 10 && player.Busy(); ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
    const double played = rt.time() - from;
    const double taken = left - double(User().UserData_Hair_Salestand_Cooltime) - played;
    if (c.shortened)
      EXPECT_GE(taken, ADManager::kSalestandAdSeconds - 2);
    else
      EXPECT_LT(taken, 2) << "only the time played went by";
    EXPECT_FALSE(rt.popups().IsVisible(UI_Salestand_Popup_Ad::kPopup));
    EXPECT_LT(CountLogged("Game Data Save !!") - saves, 5) << "no back-key presses at an offer left open";
    EXPECT_EQ(int(User().UserData_Hair_Salestand_Open), 1);
  }
}

TEST_F(AutoPlayerStandTest, OnceTheLessonsAreOverTheStandIsStockedAndAWigOutOfStockIsCrafted) {
  Stand_Past_Its_Lessons();
  auto& wigs = Json_Hair_Wig::instance->List_Hair_Wig;
  ASSERT_GE(wigs.size(), 2u);
  Data_Wig& stocked = *wigs[0];
  Data_Wig& sold_out = *wigs[1];
  for (Data_Wig* wig : {&stocked, &sold_out}) wig->Hair_Wig_Get = 1, wig->Hair_Wig_Open = 1, wig->Hair_Wig_Lv = 1;
  // No further kind to learn and nothing else to buy: the apples go to the crafting.
  for (size_t k = 2; k < wigs.size(); ++k)
    wigs[k]->Hair_Wig_Get = 1, wigs[k]->Hair_Wig_Open = 1, wigs[k]->Hair_Wig_Lv = 1;
  for (auto& staff : Json_Staff_Business::instance->List_Business_Staff)
    staff->Staff_Business_get = Json_Staff_Business::kHired;
  Own_Every_Item_And_Skill();
  const int made = UI_Salestand::kPlaceAtOnce + 2;
  stocked.Hair_Wig_Value = made;
  sold_out.Hair_Wig_Value = 0;
  Set_Purse(50000, 5000, 0);
  Json_UserData::instance->UserData->UserData_Wool = 1000;
  ResourcesManager::instance->Value_Wool = 1000;

  AutoPlayer player(rt);
  player.PlayFor(200 * AutoPlayer::kBeatSeconds);
  const auto& slots = Json_Salestand_Item::instance->List_Salestand_Item;
  int on_stand = 0;
  for (const auto& slot : slots)
    if (int(slot->Salestand_Item_Index) == int(stocked.index)) on_stand += slot->Salestand_Item_Value;
  EXPECT_EQ(on_stand, made) << "every wig in stock put on one slot";
  // A craft under way counts down; a finished one has added to the kind's experience.
  auto crafted = [](const Data_Wig& w) { return double(w.Hair_Wig_Craft_Time) > 0 || int(w.Hair_Wig_Exp) > 0; };
  EXPECT_TRUE(crafted(*wigs.back())) << "of the kinds out of stock and off the stand, the dearest is crafted";
  EXPECT_LT(int(ResourcesManager::instance->Value_Apple), 50000) << "and paid for";
  player.PlayFor(5 * AutoPlayer::kBeatSeconds);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Salestand::kPopup));
}

TEST_F(AutoPlayerStandTest, AWigKindTheStandOpensIsLearnedFromItsCardOnceTheApplesSpareIt) {
  Stand_Past_Its_Lessons();
  auto& wigs = Json_Hair_Wig::instance->List_Hair_Wig;
  ASSERT_GE(wigs.size(), 2u);
  wigs[0]->Hair_Wig_Get = 1, wigs[0]->Hair_Wig_Open = 1;
  Data_Wig& opened = *wigs[1];
  opened.Hair_Wig_Get = 0, opened.Hair_Wig_Open = 1;
  ASSERT_GT(int(opened.Hair_Wig_Buy), 0);
  // Every other purchase made already, so the wig is what the apples go to.
  Own_Every_Item_And_Skill();
  ASSERT_EQ(AutoPlayer::Room_Savings(), 0);
  Set_Purse(int(opened.Hair_Wig_Buy) / 2, 5000, 0);
  AutoPlayer player(rt);
  player.PlayFor(10 * AutoPlayer::kBeatSeconds);
  EXPECT_NE(int(opened.Hair_Wig_Get), 1) << "the apples short";

  Set_Purse(int(opened.Hair_Wig_Buy), 5000, 0);
  for (int beat = 0; beat < 90 && int(opened.Hair_Wig_Get) != 1; ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(opened.Hair_Wig_Get), 1);
  player.PlayFor(2 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(player.Uses().count("learn wig"), 1u);
  EXPECT_EQ(player.Uses().count("screen UI-Popup_Sale_Item_Detail"), 1u) << "through the wig's card";
}

TEST_F(AutoPlayerGrowthTest, OnceTheHonorOpensTheHairShopItIsSavedForAndOpened) {
  ASSERT_EQ(int(Json_UserData::instance->UserData->UserData_Hair_Open), 0);
  auto owned_looks = [] {
    std::vector<int> owned;
    for (const facility::Category& c : facility::Categories())
      for (const auto& item : facility::Items(c)) owned.push_back(*item.get);
    return owned;
  };
  const std::vector<int> before = owned_looks();
  // Honor for the shop and far more than the places, furnishings and skills a new shop grows into ask.
  Set_Purse(HairManager::kShopApples - 1, HairManager::kShopHonor, 0);
  AutoPlayer player(rt);
  player.PlayFor(60 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(owned_looks(), before) << "everything waits on the shop";
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Hair_Open), 0) << "an apple short";

  Set_Purse(HairManager::kShopApples, HairManager::kShopHonor, 0);
  player.PlayFor(90 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(Json_UserData::instance->UserData->UserData_Hair_Open), 1);
}

// ---- The keen player's roads and the priority between them ----

TEST_F(AutoPlayerGrowthTest, AnItemsNextLevelIsBoughtOnlyWithWhatTheNextRoomsReserveLeaves) {
  // Every category's first item owned; the cheapest second item of the open rooms is the one to buy.
  for (const facility::Category& c : facility::Categories()) *First_Item(c).get = 1;
  const facility::Category* cheapest = nullptr;
  for (const facility::Category& c : facility::Categories()) {
    const auto items = facility::Items(c);
    if (c.room == facility::kHair || items.size() < 2) continue;
    if (!cheapest || items[1].price < facility::Items(*cheapest)[1].price) cheapest = &c;
  }
  ASSERT_TRUE(cheapest);
  const facility::Item next = facility::Items(*cheapest)[1];
  ASSERT_LT(next.needHonor, HairManager::kShopHonor);
  ASSERT_LT(next.price, HairManager::kShopApples - 1);
  struct Case {
    const char* what;
    int apples;
    double honor;
    bool bought;
  };
  // With the honor that opens the hair shop, its apples are held back from everything else.
  for (const Case& c :
       {Case{"the hair shop's apples kept back", HairManager::kShopApples - 1, double(HairManager::kShopHonor), false},
        Case{"nothing to keep back", next.price, double(next.needHonor), true}}) {
    SCOPED_TRACE(c.what);
    Set_Purse(c.apples, c.honor, 0);
    AutoPlayer player(rt);
    player.PlayFor(12 * AutoPlayer::kBeatSeconds);
    EXPECT_EQ(*next.get == 1, c.bought);
    EXPECT_EQ(player.Uses().count("upgrade facility"), c.bought ? 1u : 0u);
    if (c.bought) {
      EXPECT_EQ(player.Uses().count(std::string("screen ") + facility::kDetailPopups[cheapest->room]), 1u);
    } else {
      EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), c.apples) << "nothing spent";
    }
  }
}

TEST_F(AutoPlayerGrowthTest, ASkillPastTheBoardsFirstPageIsLearnedAndAFullOneLevelled) {
  auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  constexpr size_t kFirstPage = 16;
  ASSERT_GT(skills.size(), kFirstPage);
  for (const facility::Category& c : facility::Categories())
    for (auto& item : facility::Items(c)) *item.get = 1;
  for (size_t k = 0; k < kFirstPage; ++k) {
    skills[k]->Skill_massage_get = 1;
    skills[k]->Skill_massage_lv = 1;
    skills[k]->Skill_massage_exp = 0;
  }
  Data_Skill_Massage& next = *skills[kFirstPage];
  // The hair shop and its stand as good as done, so no room's apples are held back.
  Data_User& user = *Json_UserData::instance->UserData;
  user.UserData_Hair_Open = 1;
  user.UserData_Hair_Salestand_Open = 2;
  Json_Hair_Wig::instance->List_Hair_Wig.front()->Hair_Wig_Get = 1;
  ASSERT_EQ(AutoPlayer::Room_Savings(), 0);
  Set_Purse(int(next.Skill_massage_buy), double(next.Skill_massage_honor), 0);
  AutoPlayer player(rt);
  for (int beat = 0; beat < 120 && int(next.Skill_massage_get) != 1; ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(next.Skill_massage_get), 1) << "the board turned to its page";

  // A learned skill whose gauge is full is levelled, for free.
  Data_Skill_Massage& full = *skills[2];
  const int lv = full.Skill_massage_lv;
  full.Skill_massage_exp =
      Calcuration_Data_Massage_Skill::CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(full.index, lv);
  for (int beat = 0; beat < 90 && int(full.Skill_massage_lv) == lv; ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
  player.PlayFor(2 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(full.Skill_massage_lv), lv + 1);
  EXPECT_EQ(player.Uses().count("level skill"), 1u);
}

TEST_F(AutoPlayerRestRoomTest, AMemberPastTheBracketIsRestedBeforeTheApplesAreSpent) {
  // Apples and honor for far more than a purchase: the rest still comes first.
  ResourcesManager::instance->Value_Apple = 100000000;
  ResourcesManager::instance->Value_Honor = 100000;
  struct Case {
    const char* what;
    int tired;
    bool rested;
  };
  for (const Case& c : {Case{"below the bracket", 10, false}, Case{"just under the next bracket", 12, true}}) {
    SCOPED_TRACE(c.what);
    Hire_Massage(0, 1, c.tired, 20);
    Bind_Massage_Place(0);
    Massage(0).Staff_Massage_work = 0;
    AutoPlayer player(rt);
    // The cards the start showed are read first; then three taps through the chooser.
    for (int beat = 0; beat < 15 && int(Massage(0).Staff_Massage_work) != 2; ++beat)
      player.PlayFor(AutoPlayer::kBeatSeconds);
    EXPECT_EQ(int(Massage(0).Staff_Massage_work) == 2, c.rested);
    if (c.rested) {
      EXPECT_EQ(player.Uses().count("screen UI-Popup_Facility"), 0u) << "nothing bought before the rest";
    }
  }
}

TEST_F(AutoPlayerTest, ItsSummaryNamesEachScreenAndRoadWithItsFirstTimeAndCount) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(300);
  ASSERT_FALSE(player.Uses().empty());
  const auto& [some_feature, some_use] = *player.Uses().begin();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("autoplay_summary_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(player.Write_Summary(folder));
  auto text = plat::ReadFile(folder / "autoplay_summary.json");
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(text);
  auto json = plat::ParseJson(*text);
  ASSERT_TRUE(json);
  size_t rows = 0;
  for (const auto& row : (*json)["features"]) {
    const auto use = player.Uses().at(row["feature"].get<std::string>());
    EXPECT_EQ(row["count"].get<int>(), use.count);
    EXPECT_GE(row["count"].get<int>(), 1);
    EXPECT_LE(row["first_seconds"].get<double>(), 300);
    ++rows;
  }
  EXPECT_EQ(rows, player.Uses().size());
  EXPECT_EQ(CountLogged("Automatic player used " + some_feature + ": first at 0h"), 1)
      << "one line a feature in the log";
  EXPECT_GE(some_use.count, 1);
}

// ---- The menu's screens and the ways out of popups ----

TEST_F(AutoPlayerTest, TheMenusScreensAreEachLeftByTheirOwnWayOutAndTheShopIsNamedOnce) {
  ASSERT_TRUE(BootToMain());
  const int language = Json_OptionData::instance->OptionData->Option_Language;
  // A name the naming popup would refuse as too long: the player types a plain one instead.
  Json_UserData::instance->UserData->UserData_StoreName = std::string("TheSnuggestShopInTown");
  AutoPlayer player(rt);
  // Every screen of the menu's round, one each visit twenty minutes apart, after the first ten.
  player.PlayFor(600 + 8 * 1200 + 60);
  const auto& uses = player.Uses();
  for (const char* feature :
       {"language", "rename", "exit popup", "declined ranking login", "login", "screen UI-Popup_Option_Language",
        "screen UI-Popup_AD_Rename", "screen UI-Popup_StoreName", "screen UI-Popup_GameExit",
        "screen UI-Popup_FB_LoginByRank", "screen UI-Popup_FB_LoginByOption"})
    EXPECT_TRUE(uses.count(feature)) << feature;
  for (const auto& [feature, use] : uses) EXPECT_FALSE(feature.starts_with("no way out of ")) << feature;
  if (uses.count("declined ranking login") && uses.count("login")) {
    EXPECT_LT(uses.at("declined ranking login").first, uses.at("login").first)
        << "the ranking's offer is met while still a guest";
  }
  EXPECT_EQ(int(Json_OptionData::instance->OptionData->Option_Language), language)
      << "the chooser is left by the language in force";
  EXPECT_EQ(uses.count("rename") ? uses.at("rename").count : 0, 1);
  EXPECT_EQ(std::string(Json_UserData::instance->UserData->UserData_StoreName), "SnugPaws");
  EXPECT_FALSE(rt.quitRequested()) << "the exit popup is answered by staying";
  EXPECT_FALSE(rt.popups().IsAnyVisible());
  // The periodic save every five minutes, the exit popup's own and a few the screens make: never one a beat.
  EXPECT_LT(CountLogged("Game Data Save !!"), (600 + 8 * 1200 + 60) / 300 + 10);
}

TEST_F(AutoPlayerTest, APopupWithNoWayOutIsWaitedOnWithoutTheBackKeysSavesAndTheSummaryNamesIt) {
  ASSERT_TRUE(BootToMain());
  AutoPlayer player(rt);
  player.PlayFor(60);
  ASSERT_FALSE(rt.popups().IsAnyVisible());
  // The screenshot's blocker has no button at all; it stays until the capture ends, here never.
  ASSERT_TRUE(rt.popups().Show("UI-Popup_Block"));
  const int saves = CountLogged("Game Data Save !!");
  player.PlayFor((AutoPlayer::kStuckBeats + 10) * AutoPlayer::kBeatSeconds);
  EXPECT_LE(CountLogged("Game Data Save !!") - saves, 1) << "at most the periodic save, no back-key save a beat";
  ASSERT_TRUE(player.Uses().count("no way out of UI-Popup_Block"));
  EXPECT_EQ(player.Uses().at("no way out of UI-Popup_Block").count, 1) << "named once while it stays";
  EXPECT_TRUE(rt.popups().IsVisible("UI-Popup_Block"));
}

TEST_F(AutoPlayerGrowthTest, TheFacilityRowsItSearchesAreTheNewTablesOnceTheGameStartsAgain) {
  const facility::Category& table = *facility::Categories_Of(facility::kMassage).front();
  ASSERT_FALSE(AutoPlayer::Catalogue(table).empty());
  EXPECT_EQ(AutoPlayer::Catalogue(table).front().get, facility::Items(table).front().get) << "the table's own flag";
  Pause(4 * 3600);  // long enough that the game starts again from the title and loads the tables anew
  RunFor(1.0);
  ASSERT_TRUE(RunUntilMainStarted());
  const auto rows = facility::Items(table);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(AutoPlayer::Catalogue(table).front().get, rows.front().get) << "not the rows of the scene that went";
}

TEST_F(AutoPlayerStandTest, AKindWhoseExperienceIsFullIsLevelledOnItsCardAndOneJustShortOfItIsNot) {
  Stand_Past_Its_Lessons();
  auto& wigs = Json_Hair_Wig::instance->List_Hair_Wig;
  ASSERT_GE(wigs.size(), 2u);
  for (const auto& wig : wigs) wig->Hair_Wig_Get = 1, wig->Hair_Wig_Open = 1, wig->Hair_Wig_Lv = 1;
  Data_Wig& full = *wigs[0];
  Data_Wig& short_of_it = *wigs[1];
  const int max = Calcuration_Data_Hair::CalcurationWig::CalcurationWigMaxExp(full.index, 1);
  full.Hair_Wig_Exp = max;
  short_of_it.Hair_Wig_Exp = Calcuration_Data_Hair::CalcurationWig::CalcurationWigMaxExp(short_of_it.index, 1) - 1;
  Own_Every_Item_And_Skill();
  Set_Purse(0, 5000, 0);  // nothing to craft with: the level-up costs nothing
  AutoPlayer player(rt);
  for (int beat = 0; beat < 60 && int(full.Hair_Wig_Lv) == 1; ++beat) player.PlayFor(AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(full.Hair_Wig_Lv), 2);
  EXPECT_EQ(int(full.Hair_Wig_Exp), 0);
  player.PlayFor(60 * AutoPlayer::kBeatSeconds);
  EXPECT_EQ(int(short_of_it.Hair_Wig_Lv), 1) << "one point short stays";
  EXPECT_EQ(int(full.Hair_Wig_Lv), 2) << "levelled once";
  ASSERT_TRUE(player.Uses().count("level wig"));
  EXPECT_EQ(player.Uses().at("level wig").count, 1);
}

TEST_F(AutoPlayerStandTest, TheKindCraftedNextIsTheOneTheStandHoldsFewestOfThenTheDearest) {
  Stand_Past_Its_Lessons();
  auto& wigs = Json_Hair_Wig::instance->List_Hair_Wig;
  auto& slots = Json_Salestand_Item::instance->List_Salestand_Item;
  ASSERT_GE(wigs.size(), 4u);
  ASSERT_GE(slots.size(), 3u);
  constexpr int kPlenty = 1000000;
  struct Kind {
    bool learned = true;
    int on_stand = -1;  // -1: on no slot
    bool crafting = false;
  };
  struct Case {
    const char* what;
    std::vector<Kind> kinds;  // the first kinds of the table; the rest not learned
    bool every_slot_taken_by_others;
    int apples;
    int expected;
  };
  const std::vector<Case> cases = {
      {"off the stand, the dearest of equals", {{}, {}, {}}, false, kPlenty, 2},
      {"the stand's fewest before a dearer one piled up", {{true, 5}, {true, 300}, {true, 40}}, false, kPlenty, 0},
      {"a kind off the stand before any on it", {{true, 1}, {}, {true, 2}}, false, kPlenty, 1},
      {"one crafting already is not ordered again", {{}, {}, {true, -1, true}}, false, kPlenty, 1},
      {"not learned is not crafted", {{}, {false}, {false}}, false, kPlenty, 0},
      {"no slot to go on: only the kinds on the stand", {{true, 7}, {}, {true, 3}}, true, kPlenty, 2},
      {"nothing paid for", {{}, {}, {}}, false, 0, -1},
  };
  for (const Case& c : cases) {
    for (size_t k = 0; k < wigs.size(); ++k) {
      Data_Wig& wig = *wigs[k];
      const Kind kind = k < c.kinds.size() ? c.kinds[k] : Kind{false};
      wig.Hair_Wig_Get = kind.learned ? 1 : 0, wig.Hair_Wig_Open = 1, wig.Hair_Wig_Lv = 1;
      wig.Hair_Wig_Value = 0;
      wig.Hair_Wig_Craft_Time = kind.crafting ? 600.0 : 0.0;
    }
    for (auto& slot : slots) slot->Salestand_Item_Index = -1, slot->Salestand_Item_Value = 0;
    size_t next_slot = 0;
    for (size_t k = 0; k < c.kinds.size(); ++k)
      if (c.kinds[k].on_stand >= 0) {
        slots[next_slot]->Salestand_Item_Index = int(wigs[k]->index);
        slots[next_slot++]->Salestand_Item_Value = c.kinds[k].on_stand;
      }
    // The other slots hold a kind not in play, so a kind off the stand has nowhere to go.
    if (c.every_slot_taken_by_others)
      for (size_t n = next_slot; n < slots.size(); ++n)
        slots[n]->Salestand_Item_Index = int(wigs.back()->index), slots[n]->Salestand_Item_Value = 1;
    Json_UserData::instance->UserData->UserData_Wool = 1000;
    ResourcesManager::instance->Value_Wool = 1000;
    EXPECT_EQ(AutoPlayer::Kind_To_Craft(c.apples), c.expected) << c.what;
  }
}
