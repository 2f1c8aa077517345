/*
 * Checks the cloud save popup, which weighs the honor of the running game against that of the
 * snapshot on the back-end and offers an upload, a choice between the two, or neither. Tests set
 * the game's honor, plant a snapshot of a known age, open the popup and then read its buttons and
 * hints. The server time has to be set before the popup opens, because the snapshot's age is
 * measured from it. Uploads and restarts finish as time runs, so results on the back-end are read
 * after a wait.
 */
#include "services/UI_Popup_CloudData.h"

#include <gtest/gtest.h>

#include "core/CorePopupFixture.h"
#include "core/ResourcesManager.h"
#include "core/TextManager.h"
#include "core/TimeManager.h"
#include "platform/json.h"
#include "platform/log.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "services/PlayfabCloudSave.h"
#include "playerdata/SaveCloudData.h"

namespace {

constexpr const char* kPopup = UI_Popup_CloudData::kPopup;

class CloudDataTest : public CorePopupFixture {
 protected:
  void SetUp() override {
    CorePopupFixture::SetUp();
    RunFor(1);  // the start-up snapshot has gone up
    // A fixed moment, so that snapshot ages and the printed date come out the same in every run.
    now = plat::DateTime::FromCivil(2024, 5, 1, 12, 30, 0);
  }
  std::string Me() const { return backend->LoggedInPlayerId(); }
  // The honor is held in two places, the resource value and the saved user data. Both are set, so
  // that the comparison and the upload work from the same number.
  void Set_Honor(double honor) {
    ResourcesManager::instance->Value_Honor = honor;
    Json_UserData::instance->UserData->UserData_Honor = honor;
  }
  // The back-end holds a snapshot of the live tables with this honor, taken `age` seconds before now.
  void Put_Snapshot(int honor, double age) {
    // The snapshot is built from the live tables, so the honor is swapped in for a moment and the
    // game's own is put back afterwards.
    const double mine = ResourcesManager::instance->Value_Honor;
    Json_UserData::instance->UserData->UserData_Honor = honor;
    SaveCloudData data = SaveCloudData::FromTables(now.AddSeconds(-age));
    Json_UserData::instance->UserData->UserData_Honor = mine;
    ASSERT_TRUE(backend->PokeUserData(Me(), PlayfabCloudSave::kKey, plat::WriteJson(data.ToJson())));
  }
  // Gives -1 when there is no snapshot or its text cannot be parsed, which no honor used in these
  // tests can be mistaken for.
  int Snapshot_Honor() {
    auto rec = backend->PeekUserData(Me(), PlayfabCloudSave::kKey);
    if (!rec) return -1;
    auto json = plat::ParseJson(rec->value);
    return json ? SaveCloudData::Honor(*json) : -1;
  }
  UI_Popup_CloudData* Show() {
    // Must come before the popup opens: it judges the snapshot's age by this clock.
    TimeManager::instance->current_ServerTime = now;
    auto* popup = Open<UI_Popup_CloudData>(kPopup);
    RunFor(0.3);
    return popup;
  }
  static std::string Text(const char* key) { return Json_TextData::instance->GetTextData(key); }
  // A button counts as on when it is both shown and tappable; a greyed one that is still visible
  // does not.
  static bool Upload_On(UI_Popup_CloudData* p) {
    return p->Btn_Upload->activeInHierarchy() && p->Btn_Upload->button->interactable;
  }

  plat::DateTime now;
};

TEST_F(CloudDataTest, TheUploadIsOfferedOnlyWhenItLosesNothing) {
  struct Case {
    int cloud;  // -1: no snapshot
    double honor, age;
    bool upload, choice;
    const char* key;
  };
  // Ages of 301 and 300 seconds mark the limit: a snapshot must be more than 300 seconds old to be
  // replaced. Equal honor, 150 against 150, offers no upload however old the snapshot is. Without
  // a snapshot the game's honor decides: 0 offers nothing, while 40 offers the upload.
  for (Case c : {Case{100, 150, 301, true, false, "Popup_Upload_Button_00"},
                 Case{100, 150, 300, false, false, "Popup_Upload_Button_01"},
                 Case{150, 150, 3000, false, false, "Popup_Upload_Button_02"},
                 Case{150, 100, 3000, false, true, "Popup_Upload_Button_03"},
                 Case{-1, 0, 0, false, false, "Popup_Upload_Button_02"},
                 Case{-1, 40, 0, true, false, "Popup_Upload_Button_00"}}) {
    SCOPED_TRACE(testing::Message() << "snapshot " << c.cloud << ", honor " << c.honor << ", age " << c.age);
    Set_Honor(c.honor);
    if (c.cloud < 0)
      ASSERT_TRUE(backend->EraseUserData(Me(), PlayfabCloudSave::kKey));
    else
      Put_Snapshot(c.cloud, c.age);
    UI_Popup_CloudData* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Upload_On(popup), c.upload);
    EXPECT_EQ(popup->Choice_Offered(), c.choice);
    EXPECT_EQ(popup->Btn_TakeCloud->activeInHierarchy(), c.choice);
    EXPECT_EQ(popup->T_Upload->label->text, Text(c.key));
    EXPECT_EQ(popup->T_Cloud_Honor->label->text, std::to_string(c.cloud < 0 ? 0 : c.cloud));
    if (c.cloud < 0)
      EXPECT_EQ(popup->T_Cloud_Date->label->text, "Not Cloud Data");
    else
      EXPECT_EQ(popup->T_Cloud_Date->label->text, now.AddSeconds(-c.age).ToString());
    // Hidden so that the next case opens the popup afresh and works out its state again.
    popups().Hide(kPopup);
    RunFor(0.1);
  }
  // A missing snapshot is no date: it is never read as one.
  EXPECT_FALSE(Logged("\"Not Cloud Data\""));
}

TEST_F(CloudDataTest, AnUploadSendsTheGameAndTheRefreshedPopupSaysItIsUpToDate) {
  Set_Honor(150);
  // Less honor than the game and 600 seconds old, so both conditions for an upload are met.
  Put_Snapshot(100, 600);
  UI_Popup_CloudData* popup = Show();
  ASSERT_TRUE(Upload_On(popup));
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_Upload"));
  EXPECT_FALSE(popup->Btn_Upload->button->interactable);  // one tap, one upload
  RunFor(1);
  EXPECT_EQ(Snapshot_Honor(), 150);
  EXPECT_EQ(Banner(), Text("Popup_Could_Message_00"));
  EXPECT_EQ(popup->T_Upload->label->text, Text("Popup_Upload_Button_02"));
  EXPECT_FALSE(Upload_On(popup));
  // A redraw of every label (as a language change does) keeps the hint the popup chose.
  TextManager::Refresh_Labels();
  EXPECT_EQ(popup->T_Upload->label->text, Text("Popup_Upload_Button_02"));
}

TEST_F(CloudDataTest, ABetterSnapshotIsReplacedOnlyWhenThePlayerKeepsThisGame) {
  Set_Honor(100);
  Put_Snapshot(500, 3000);
  UI_Popup_CloudData* popup = Show();
  ASSERT_TRUE(popup->Choice_Offered());
  // The handler has its own guard, so the better snapshot of 500 survives even when the hidden
  // button is bypassed.
  popup->Upload_CloudData();  // the upload's handler, reached without its button
  RunFor(1);
  EXPECT_EQ(Snapshot_Honor(), 500);
  EXPECT_TRUE(Logged("The snapshot is not replaced"));

  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_KeepDevice"));
  RunFor(1);
  // Keeping this game is the player's explicit choice, so here the lower honor of 100 does replace
  // 500.
  EXPECT_EQ(Snapshot_Honor(), 100);
  EXPECT_FALSE(popup->Choice_Offered());
}

TEST_F(CloudDataTest, TakingTheCloudSaveStartsTheGameAgainWithIt) {
  Set_Honor(100);
  // Saves 100 as the game's own record, so that a restart which ignored the snapshot would load
  // 100 and fail the check below.
  Json_UserData::instance->Save_Json_UserData();
  RunFor(0.5);
  Put_Snapshot(500, 3000);
  Show();
  ASSERT_TRUE(player.Tap(std::string(kPopup) + "/Btn_TakeCloud"));
  // Passing through the title scene shows that the game really starts again, instead of changing
  // the values in place.
  ASSERT_TRUE(RunUntil([this] { return rt.activeScene() == "Title"; }, 2));
  ASSERT_TRUE(RunUntilMainStarted(20));
  EXPECT_DOUBLE_EQ(double(Json_UserData::instance->UserData->UserData_Honor), 500);
  EXPECT_DOUBLE_EQ(double(ResourcesManager::instance->Value_Honor), 500);
  // Taking the snapshot leaves it as it was; the restart must not overwrite it with the old 100.
  EXPECT_EQ(Snapshot_Honor(), 500);
}

TEST_F(CloudDataTest, AnUnreadableSnapshotDateKeepsTheUploadOff) {
  Set_Honor(150);
  // Built by hand because the date must be text that cannot be read as one. The honor of 100
  // against 150 would otherwise speak for an upload.
  plat::Json snapshot = plat::Json::object();
  snapshot["Cloud_User"] = plat::Json::array({plat::Json{{"UserData_Honor", 100}}});
  snapshot["Cloud_Date"] = "yesterday, I think";
  ASSERT_TRUE(backend->PokeUserData(Me(), PlayfabCloudSave::kKey, plat::WriteJson(snapshot)));
  UI_Popup_CloudData* popup = Show();
  EXPECT_FALSE(Upload_On(popup));
  // The hint is the same as for a snapshot that is too recent, since its age cannot be told.
  EXPECT_EQ(popup->T_Upload->label->text, Text("Popup_Upload_Button_01"));
}

}  // namespace
