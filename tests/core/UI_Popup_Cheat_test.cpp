#include "core/UI_Popup_Cheat.h"

#include <gtest/gtest.h>

#include "CorePopupFixture.h"
#include "core/CheatManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/UI_Option.h"
#include "platform/resources.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "tables/Json_Staff_Business.h"

namespace {

class CheatTest : public CorePopupFixture {
 protected:
  // The options' developer button, as the player taps it.
  UI_Popup_Cheat* Open_From_Options() {
    if (!popups().Show(UI_Option::kPopup)) return nullptr;
    RunFor(0.1);
    if (!player.Tap(std::string(UI_Option::kPopup) + "/Btn_Cheat")) return nullptr;
    plat::GameObject* obj = popups().Visible(CheatManager::kPopup);
    return obj ? obj->GetComponent<UI_Popup_Cheat>() : nullptr;
  }
  void Enable_Developer() {
    // The shipped defaults, with the developer switch turned on.
    env.settings.Load(plat::Resources::Root() / "settings_default.json", {});
    env.settings.Set(UI_Option::kDeveloperSetting, true);
  }
  int Events() { return int(backend->PlayerEvents(backend->LoggedInPlayerId()).size()); }
  std::optional<plat::Json> Saved(const std::string& key) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    return rec ? plat::ParseJson(rec->value) : std::nullopt;
  }
};

TEST_F(CheatTest, WithoutTheDeveloperSettingTheMenuIsNeitherOfferedNorOpened) {
  EXPECT_EQ(Open_From_Options(), nullptr);
  ASSERT_NE(CheatManager::instnace, nullptr);
  CheatManager::instnace->Open_Cheat();
  RunFor(1);
  EXPECT_FALSE(popups().IsVisible(CheatManager::kPopup));
  EXPECT_EQ(Events(), 0);
}

TEST_F(CheatTest, WithTheSettingEachOpeningWritesOnePlayerEventAndClosesTheOptions) {
  Enable_Developer();
  for (int opening = 1; opening <= 2; ++opening) {
    ASSERT_NE(Open_From_Options(), nullptr) << opening;
    EXPECT_FALSE(popups().IsVisible(UI_Option::kPopup));
    RunFor(1);
    EXPECT_EQ(Events(), opening);
    popups().Hide(CheatManager::kPopup);
    RunFor(0.1);
  }
  auto events = backend->PlayerEvents(backend->LoggedInPlayerId());
  EXPECT_EQ(events.front().name, "player_chest_opened");
  auto body = plat::ParseJson(events.front().body);
  EXPECT_EQ((*body)["ChestType"], backend->LoggedInPlayerId());
  EXPECT_EQ((*body)["LevelId"], "1");
}

TEST_F(CheatTest, TheAppleFieldTakesTheShippedKeywordOrAnAmountInRange) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  const int start = ResourcesManager::instance->Value_Apple;
  struct Case {
    const char* typed;
    int gained;
    const char* fieldAfter;
    bool refused;  // a message says why
  };
  for (Case c : {Case{"250", 250, "", false}, Case{"abc", 0, "abc", false}, Case{"-5", 0, "-5", true},
                 Case{"0", 0, "0", true}, Case{"2000000000", 0, "2000000000", true}, Case{"glidemoss", 0, "", false}}) {
    int before = ResourcesManager::instance->Value_Apple;
    GameManager::instance->SystemMessage->Find("Text_Message")->label->text.clear();
    Type(cheat->cheat_apple, c.typed);
    cheat->Get_Cheat_Apple();
    EXPECT_EQ(int(ResourcesManager::instance->Value_Apple) - before, c.gained) << c.typed;
    EXPECT_EQ(cheat->cheat_apple->inputField->text, c.fieldAfter) << c.typed;
    EXPECT_EQ(!Banner().empty(), c.refused) << c.typed << ": " << Banner();
  }
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), start + 250);
  EXPECT_TRUE(ScreenControl::instance->Cheat_Pool);
}

TEST_F(CheatTest, BusinessLevelsOutsideOneToTwentyAreRefusedAndALevelInRangeIsSaved) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  auto& row = *Json_Staff_Business::instance->List_Business_Staff[2];
  const int before = row.Staff_Business_lv;
  for (const char* refused : {"0", "21", "-3"}) {
    Type(cheat->cheat_business_03, refused);
    cheat->Get_Cheat_Business_03_Lv();
    EXPECT_EQ(int(row.Staff_Business_lv), before) << refused;
    EXPECT_NE(Banner().find("1 to 20"), std::string::npos) << refused;
  }
  Type(cheat->cheat_business_03, "7");
  cheat->Get_Cheat_Business_03_Lv();
  EXPECT_EQ(int(row.Staff_Business_lv), 7);
  RunFor(0.5);
  auto saved = Saved("Staff_Business");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[2]["Staff_Business_lv"], 7);
}

TEST_F(CheatTest, FinishedQuestsAreLitAndUploaded) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  RunFor(0.5);
  backend->ResetCallCounts();
  cheat->Daily_Complete();
  cheat->Achievement_Complete();
  EXPECT_TRUE(Json_Achievement_Quest::instance->isComplete);
  RunFor(0.5);
  auto daily = Saved("Quest_Daily");
  auto achievements = Saved("Quest_Achievement");
  ASSERT_TRUE(daily && achievements);
  auto& firstDaily = *Json_Daily_Quest::instance->List_Daily_Quest.front();
  EXPECT_EQ((*daily)[0]["Daily_Quest_Count"], int(firstDaily.Daily_Quest_Max_Count));
  auto& firstAchievement = *Json_Achievement_Quest::instance->List_Achievement_Quest.front();
  EXPECT_EQ((*achievements)[0]["Achievement_Quest_Count"], int(firstAchievement.Achievement_Quest_Max_Count));
}

TEST_F(CheatTest, TheQuitButtonEndsTheAppOnlyOnceTheSavesHaveLanded) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  RunFor(0.5);
  Json_UserData::instance->UserData->UserData_Apple = 4321;
  cheat->Force_Quit();
  EXPECT_FALSE(rt.quitRequested());
  ASSERT_TRUE(RunUntil([&] { return rt.quitRequested(); }, UI_Popup_Cheat::kQuitSettleSeconds + 1));
  auto user = Saved(Json_UserData::kKey);
  ASSERT_TRUE(user);
  EXPECT_EQ((*user)["UserData_Apple"], 4321);
}

TEST_F(CheatTest, TheFrameTimeOverlayFollowsItsToggle) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  plat::GameObject* overlay = GameManager::instance->FrameCheck;
  EXPECT_FALSE(overlay->activeSelf());
  cheat->Toggle_FrameCheck();
  RunFor(0.5);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_NE(overlay->Find("Text_FrameCheck")->label->text.find("ms ("), std::string::npos);
  cheat->Toggle_FrameCheck();
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(CheatTest, NightAndDayFollowTheirButtons) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  cheat->Cheat_Nighttime();
  RunFor(0.1);
  EXPECT_TRUE(GameManager::instance->isNight);
  cheat->Cheat_Daytime();
  RunFor(0.1);
  EXPECT_FALSE(GameManager::instance->isNight);
}

TEST_F(CheatTest, AFullResetEmptiesThePreferencesAndStartsOverFromTheTitle) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  ResourcesManager::instance->Update_Apple("+", 999, 0);
  RunFor(0.5);
  const int shipped = (*plat::ParseJson(*plat::Resources::LoadText(Json_UserData::kResource)))["UserData_Apple"];
  ASSERT_NE((*Saved(Json_UserData::kKey))["UserData_Apple"], shipped);
  cheat->Cheat_Data_Reset();
  EXPECT_FALSE(env.prefs->HasKey("LoginType"));
  EXPECT_FALSE(env.prefs->HasKey("GetAttendReward"));
  EXPECT_EQ(rt.timeScale, 1.0f);
  rt.Step();
  EXPECT_EQ(rt.activeScene(), "Title");
  RunFor(0.5);
  auto user = Saved(Json_UserData::kKey);
  ASSERT_TRUE(user);
  EXPECT_EQ((*user)["UserData_Apple"], shipped) << "the shipped record was uploaded";
}

}  // namespace
