/*
 * Drives the cheat menu through a booted game. A test turns the developer setting on, opens the
 * menu by tapping the options' button, then calls the menu's methods or taps its buttons. Effects
 * are read from the live singletons and, once the clock has run long enough for an upload, from
 * the record the memory backend holds. Enable_Developer has to come before Open_From_Options,
 * which returns null without the setting.
 */
#include "core/UI_Popup_Cheat.h"

#include <gtest/gtest.h>

#include "CorePopupFixture.h"
#include "core/CheatManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/UI_Option.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/Pooling_Guest.h"
#include "guests/WaterparkManager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_UserData.h"
#include "services/ADManager.h"
#include "tables/Json_Staff_Business.h"

namespace {

// Naming the component only as a template argument gives each guest class a function of the same
// type, so that one table of cases can hold a pointer for each. A missing component gives a null
// row.
template <typename Special>
std::shared_ptr<Data_Guest> Row_Of(plat::GameObject* obj) {
  auto* special = obj->GetComponent<Special>();
  return special ? special->data_special : nullptr;
}

class CheatTest : public CorePopupFixture {
 protected:
  // The options' developer button, as the player taps it.
  UI_Popup_Cheat* Open_From_Options() {
    // Null stands for three failures alike: the options did not show, the button could not be
    // tapped, or the menu was not visible after the tap. The test without the developer setting
    // counts on that null.
    if (!popups().Show(UI_Option::kPopup)) return nullptr;
    RunFor(0.1);
    if (!player.Tap(std::string(UI_Option::kPopup) + "/Btn_Cheat")) return nullptr;
    plat::GameObject* obj = popups().Visible(CheatManager::kPopup);
    return obj ? obj->GetComponent<UI_Popup_Cheat>() : nullptr;
  }
  void Enable_Developer() {
    // The shipped defaults, with the developer switch turned on.
    env.settings.Load(plat::Resources::Root() / "settings_default.json", {});
    // Set after the load, so that the switch has the last word over the default for this key.
    env.settings.Set(UI_Option::kDeveloperSetting, true);
  }
  // Taps a button of the special-guest page of a freshly opened menu.
  bool Tap_Special(const std::string& button) {
    // The menu is opened anew for each tap because a special-guest button closes it. The page has
    // to be turned before the tap, since the button sits under Cheat_Menu_Special.
    UI_Popup_Cheat* cheat = Open_From_Options();
    if (!cheat) return false;
    cheat->Cheat_SpecialGuest();
    return player.Tap(std::string(CheatManager::kPopup) + "/Cheat_Menu_Special/" + button);
  }
  int Events() { return int(backend->PlayerEvents(backend->LoggedInPlayerId()).size()); }
  // Reads what the backend holds, not what the game has in memory, so callers first run the clock
  // to let a save arrive. Gives nullopt both when there is no record and when its value is not
  // valid JSON.
  std::optional<plat::Json> Saved(const std::string& key) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), key);
    return rec ? plat::ParseJson(rec->value) : std::nullopt;
  }
};

// Tries both ways in: the options' button and a direct call to the manager. The second that
// follows leaves time for a late popup or event to appear before both are ruled out.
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
  // Two rounds tell one event per opening from one event per session: the count has to be 1, then
  // 2. The menu is hidden in between so that the options can be opened afresh.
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
  // The event's fields carry other things than their names say: ChestType holds the player's id,
  // and LevelId is the text "1", not a number.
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
  // 250 is paid and clears the field. "abc" is neither keyword nor number and stays there without
  // a message. -5, 0 and 2000000000 stay too, but with a message; the last still fits a 32-bit
  // int, so it is the amount that is refused. The keyword pays nothing and clears the field.
  for (Case c : {Case{"250", 250, "", false}, Case{"abc", 0, "abc", false}, Case{"-5", 0, "-5", true},
                 Case{"0", 0, "0", true}, Case{"2000000000", 0, "2000000000", true}, Case{"glidemoss", 0, "", false}}) {
    int before = ResourcesManager::instance->Value_Apple;
    // Emptied for each case, because a message left by an earlier refusal would be taken for this
    // one's.
    GameManager::instance->SystemMessage->Find("Text_Message")->label->text.clear();
    Type(cheat->cheat_apple, c.typed);
    cheat->Get_Cheat_Apple();
    EXPECT_EQ(int(ResourcesManager::instance->Value_Apple) - before, c.gained) << c.typed;
    EXPECT_EQ(cheat->cheat_apple->inputField->text, c.fieldAfter) << c.typed;
    EXPECT_EQ(!Banner().empty(), c.refused) << c.typed << ": " << Banner();
  }
  // Only the first case pays, so the whole run adds 250 to the starting amount.
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), start + 250);
  EXPECT_TRUE(ScreenControl::instance->Cheat_Pool);
  ASSERT_NE(cheat->Room_Waterpark, nullptr) << "the keyword opens the water park's room";
  EXPECT_TRUE(cheat->Room_Waterpark->activeInHierarchy());
}

TEST_F(CheatTest, BusinessLevelsOutsideOneToTwentyAreRefusedAndALevelInRangeIsSaved) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  // The list counts from zero, so the field named 03 belongs to index 2, and the saved array below
  // is read at the same index.
  auto& row = *Json_Staff_Business::instance->List_Business_Staff[2];
  const int before = row.Staff_Business_lv;
  // 0 and 21 are the nearest values outside the range on either side. A refusal has to leave the
  // level as it was as well as name the range.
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
  // Lets the uploads begun by booting and opening the menu finish before the quests are touched.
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
  // A finished quest is one whose count has been raised to its own maximum. The maximum is taken
  // from the live row, so the test holds when the table's figures change.
  EXPECT_EQ((*daily)[0]["Daily_Quest_Count"], int(firstDaily.Daily_Quest_Max_Count));
  auto& firstAchievement = *Json_Achievement_Quest::instance->List_Achievement_Quest.front();
  EXPECT_EQ((*achievements)[0]["Achievement_Quest_Count"], int(firstAchievement.Achievement_Quest_Max_Count));
}

TEST_F(CheatTest, TheQuitButtonEndsTheAppOnlyOnceTheSavesHaveLanded) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  RunFor(0.5);
  // Written straight into the record without a save, so finding 4321 in the backend shows that
  // quitting uploaded it.
  Json_UserData::instance->UserData->UserData_Apple = 4321;
  cheat->Force_Quit();
  // The request must not come from within the call itself, as the upload still needs frames to run
  // in.
  EXPECT_FALSE(rt.quitRequested());
  ASSERT_TRUE(RunUntil([&] { return rt.quitRequested(); }, UI_Popup_Cheat::kQuitSettleSeconds + 1));
  // Read without running the clock any further: the save has to be there already at the moment the
  // quit is requested.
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
  // Gives the overlay frames in which to measure and write its text. The check looks for "ms ("
  // alone because the figure before it varies from run to run.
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
  // Makes the uploaded record differ from the shipped one. Otherwise the final comparison would
  // pass even if the reset uploaded nothing.
  ResourcesManager::instance->Update_Apple("+", 999, 0);
  RunFor(0.5);
  const int shipped = (*plat::ParseJson(*plat::Resources::LoadText(Json_UserData::kResource)))["UserData_Apple"];
  ASSERT_NE((*Saved(Json_UserData::kKey))["UserData_Apple"], shipped);
  cheat->Cheat_Data_Reset();
  EXPECT_FALSE(env.prefs->HasKey("LoginType"));
  EXPECT_FALSE(env.prefs->HasKey("GetAttendReward"));
  EXPECT_EQ(rt.timeScale, 1.0f);
  // The scene change takes effect on the next step, not inside the reset, so the preferences and
  // time scale are checked before it and the scene after it.
  rt.Step();
  EXPECT_EQ(rt.activeScene(), "Title");
  RunFor(0.5);
  auto user = Saved(Json_UserData::kKey);
  ASSERT_TRUE(user);
  EXPECT_EQ((*user)["UserData_Apple"], shipped) << "the shipped record was uploaded";
}

TEST_F(CheatTest, EachSpecialGuestButtonBringsThatGuestInAsItsSpecialRowAndClosesTheMenu) {
  Enable_Developer();
  struct Case {
    const char* button;
    // A pointer to member, so that the table can name a field of Pooling_Guest and the loop can
    // read the object from the live instance.
    plat::GameObject* Pooling_Guest::*object;
    std::shared_ptr<Data_Guest> (*row_of)(plat::GameObject*);
    int figure;
    // Bounds of the place where the guest enters. The spaceship's two x bounds are both 0, so it
    // must stand exactly at x 0 and y 10, while the others may be anywhere from -1.85 to -1.55 at
    // y 3.5.
    float minX, maxX, y;
  };
  const Case cases[] = {
      {"Btn_HumanBird", &Pooling_Guest::Special_Guest_HumanBird, &Row_Of<Guest_Special_HumanBird>, 5, -1.85f, -1.55f,
       3.5f},
      {"Btn_EmperorNyang", &Pooling_Guest::Special_Guest_EmperorNyang, &Row_Of<Guest_Special_EmperorNyang>, 1, -1.85f,
       -1.55f, 3.5f},
      {"Btn_Hotdog", &Pooling_Guest::Special_Guest_Hotdog, &Row_Of<Guest_Special_Hotdog>, 9, -1.85f, -1.55f, 3.5f},
      {"Btn_Giraffe", &Pooling_Guest::Special_Guest_Giraffe, &Row_Of<Guest_Special_Giraffe>, 2, -1.85f, -1.55f, 3.5f},
      {"Btn_Polibear", &Pooling_Guest::Special_Guest_Polibear, &Row_Of<Guest_Special_Polibear>, 12, -1.85f, -1.55f,
       3.5f},
      {"Btn_Spacerabbit", &Pooling_Guest::Special_Guest_SpaceShip, &Row_Of<Guest_Special_Spaceship>, 10, 0, 0, 10},
  };
  for (const Case& c : cases) {
    plat::GameObject* obj = Pooling_Guest::instance->*c.object;
    ASSERT_NE(obj, nullptr) << c.button;
    // Cleared for each guest, so that a "looked in" line found below comes from this tap.
    plat::Log::Clear();
    ASSERT_TRUE(Tap_Special(c.button)) << c.button;
    EXPECT_FALSE(popups().IsVisible(CheatManager::kPopup)) << c.button;
    auto row = c.row_of(obj);
    ASSERT_NE(row, nullptr) << c.button;
    EXPECT_EQ(int(row->Guest_Type), 1) << c.button;
    EXPECT_EQ(int(row->Guest_Sprite_Num), c.figure) << c.button;
    // A guest with a visit of its own walks in; the others look in and leave at once.
    EXPECT_TRUE(obj->activeSelf() ||
                plat::Log::Contains("Special guest " + std::to_string(int(row->index)) + " looked in and left"))
        << c.button;
    EXPECT_GE(obj->position.x, c.minX) << c.button;
    EXPECT_LE(obj->position.x, c.maxX) << c.button;
    EXPECT_FLOAT_EQ(obj->position.y, c.y) << c.button;
    RunFor(0.1);
  }
}

// The guest that blocks a button need not be the object the button sends: a space rabbit in the
// shop keeps the spaceship away. The menu closes all the same, so its closing does not show that a
// guest was sent.
TEST_F(CheatTest, ASpecialGuestAlreadyInTheShopIsNotSentAgainYetTheMenuCloses) {
  Enable_Developer();
  auto* pool = Pooling_Guest::instance;
  struct Case {
    const char* button;
    plat::GameObject* busy;       // already in the shop
    plat::GameObject* untouched;  // the object the button would have sent
  };
  for (Case c : {Case{"Btn_Giraffe", pool->Special_Guest_Giraffe, pool->Special_Guest_Giraffe},
                 Case{"Btn_Spacerabbit", pool->Special_Guest_SpaceRabbit, pool->Special_Guest_SpaceShip}}) {
    c.busy->SetActive(true);
    const plat::Vec3 before = c.untouched->position;
    plat::Log::Clear();
    ASSERT_TRUE(Tap_Special(c.button)) << c.button;
    EXPECT_FALSE(popups().IsVisible(CheatManager::kPopup)) << c.button;
    EXPECT_FALSE(plat::Log::Contains("looked in and left")) << c.button;
    // A guest that is sent gets placed at its entry height, so an unchanged y shows that this one
    // was left where it was.
    EXPECT_FLOAT_EQ(c.untouched->position.y, before.y) << c.button;
    EXPECT_TRUE(c.busy->activeSelf()) << c.button;
    // Taken out again so that the next case starts with only its own guest in the shop.
    c.busy->SetActive(false);
    RunFor(0.1);
  }
}

TEST_F(CheatTest, TheAdSwitchFlipsTheFlagAndSaysSoOnItsLabelAndInTheLog) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  ASSERT_NE(ADManager::instance, nullptr);
  EXPECT_TRUE(ADManager::instance->Cheat_Ad);
  EXPECT_EQ(cheat->Cheat_Ad_Text->label->text, "Show AD : True");
  // Pages count from zero, so 3 is Cheat_Menu_04, the page that holds the button tapped below.
  cheat->Select_Cheat_Page(3);
  for (bool expected : {false, true, false}) {
    const std::string text = expected ? "Show AD : True" : "Show AD : False";
    // Without this the third round would find the "False" line written by the first.
    plat::Log::Clear();
    ASSERT_TRUE(player.Tap(std::string(CheatManager::kPopup) + "/Cheat_Menu/Cheat_Menu_04/Btn_Ad"));
    EXPECT_EQ(ADManager::instance->Cheat_Ad, expected);
    EXPECT_EQ(cheat->Cheat_Ad_Text->label->text, text);
    EXPECT_TRUE(plat::Log::Contains(text)) << text;
  }
}

TEST_F(CheatTest, EveryHairObjectAlsoOpensTheHairShopAndItsFinishedSaleStandAndSavesThem) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  auto& user = *Json_UserData::instance->UserData;
  // Both start at zero, so the call itself has to raise them: the shop to 1 for open, the stand to
  // 2 for finished.
  user.UserData_Hair_Open = 0;
  user.UserData_Hair_Salestand_Open = 0;
  cheat->Cheat_GetAll_Hair_Object();
  EXPECT_EQ(int(user.UserData_Hair_Open), 1);
  EXPECT_EQ(int(user.UserData_Hair_Salestand_Open), 2);
  RunFor(0.5);
  auto saved = Saved(Json_UserData::kKey);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["UserData_Hair_Open"], 1);
  EXPECT_EQ((*saved)["UserData_Hair_Salestand_Open"], 2);
}

TEST_F(CheatTest, TheWaterParkButtonsSendATestGuestInAndOut) {
  Enable_Developer();
  UI_Popup_Cheat* cheat = Open_From_Options();
  ASSERT_NE(cheat, nullptr);
  ASSERT_NE(WaterparkManager::instance, nullptr);
  plat::GameObject* guest = WaterparkManager::instance->gameObject()->AddChild("Test_Guest");
  guest->SetActive(false);
  // Replaces the manager's list with one inactive guest of the test's own, so that its switching
  // on and off can come only from the two calls.
  WaterparkManager::instance->Test_Guest = {guest};
  cheat->Waterpark_Spawn();
  EXPECT_TRUE(guest->activeSelf());
  cheat->Waterpark_Release();
  EXPECT_FALSE(guest->activeSelf());
}

}  // namespace
