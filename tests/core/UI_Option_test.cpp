/*
 * Walks through the options popup as a player would, from the menu entry to the switches, the
 * language chooser and the developer button. Each test opens the popup through Open_Options and
 * calls its handlers. It then compares the widgets, the sound manager or the labels with the
 * option record, which is read back from its file to prove that it was saved. Settings that the
 * popup reads while opening have to be in place beforehand, so some tests hide it and open it
 * again.
 */
#include "core/UI_Option.h"

#include <gtest/gtest.h>

#include "CorePopupFixture.h"
#include "core/GetText.h"
#include "core/SoundManager.h"
#include "core/TextManager.h"
#include "core/UI_Option_Btn_Language.h"
#include "core/UI_Option_Language.h"
#include "core/UI_Popup_Menu.h"
#include "platform/resources.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"

namespace {

class OptionTest : public CorePopupFixture {
 protected:
  // The options as the player reaches them: the menu's options entry.
  UI_Option* Open_Options() {
    auto* menu = Open<UI_Popup_Menu>(UI_Popup_Menu::kPopup);
    if (!menu) return nullptr;
    menu->UI_Option();
    return UI_Option::instance;
  }
  Data_Option& Options() { return *Json_OptionData::instance->OptionData; }
  // The options as read back from the file.
  Data_Option Written() {
    // Loading replaces the record in memory, so a switch that forgot to save would show its old
    // value here.
    Json_OptionData::instance->Load_Json_OptionData();
    return Options();
  }
  int Effects_Playing() {
    int n = 0;
    for (auto* s : SoundManager::instance->Effects) n += s->isPlaying();
    return n;
  }
};

TEST_F(OptionTest, MusicSwitchWritesTheFileAndRestartsTheTrackAtTheNewVolume) {
  UI_Option* option = Open_Options();
  ASSERT_NE(option, nullptr);
  EXPECT_FALSE(popups().IsVisible(UI_Popup_Menu::kPopup));
  ASSERT_EQ(Options().Option_BGM, 0);
  EXPECT_EQ(option->Btn_BGM->image->sprite, option->Sprite_BGM[0]);

  // The option's value is also the index of the button's sprite: 0 shows the music as on, 1 as
  // off.
  option->BGM_Switch();
  EXPECT_EQ(Written().Option_BGM, 1);
  EXPECT_EQ(option->Btn_BGM->image->sprite, option->Sprite_BGM[1]);
  EXPECT_EQ(SoundManager::instance->BGM->volume, 0.0f);
  EXPECT_TRUE(SoundManager::instance->BGM->isPlaying());

  option->BGM_Switch();
  EXPECT_EQ(Written().Option_BGM, 0);
  EXPECT_EQ(SoundManager::instance->BGM->volume, 1.0f);
}

TEST_F(OptionTest, EffectsSwitchedOffAreSilentAndSwitchedOnClick) {
  UI_Option* option = Open_Options();
  ASSERT_NE(option, nullptr);
  // Lets effects started while opening the popups run out, since the count below takes in every
  // source of the pool.
  RunFor(1);
  option->SFX_Switch();
  EXPECT_EQ(Written().Option_SFX, 1);
  EXPECT_EQ(Effects_Playing(), 0);
  // The option has to change before the click is requested: switching on is heard once, while
  // switching off above stayed silent.
  option->SFX_Switch();
  EXPECT_EQ(Written().Option_SFX, 0);
  EXPECT_EQ(Effects_Playing(), 1);
}

TEST_F(OptionTest, FacebookPlayersCannotConnectAgainAndSeeTheLinkedStatus) {
  struct Case {
    int loginType;
    bool interactable;
    const char* statusKey;
  };
  // Only login type 1 counts as linked. Types 0 and 2 both leave the button usable and show the
  // other status.
  for (Case c : {Case{1, false, "Popup_Login_Button_Facebook_01"}, Case{2, true, "Popup_Login_Button_Facebook_02"},
                 Case{0, true, "Popup_Login_Button_Facebook_02"}}) {
    env.prefs->SetInt("LoginType", c.loginType);
    UI_Option* option = Open_Options();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->FB_Btn->button->interactable, c.interactable) << c.loginType;
    EXPECT_EQ(option->FB_Status->label->text, Json_TextData::instance->GetTextData(c.statusKey)) << c.loginType;
    // The popup must close before the next case, because button and status are set for the stored
    // login type when it opens.
    popups().Hide(UI_Option::kPopup);
    RunFor(0.1);
  }
}

TEST_F(OptionTest, TheChooserMarksTheLanguageInForceAndEnglishRelabelsEverything) {
  Json_TextData::instance->Trans_Location(0);
  UI_Option* option = Open_Options();
  ASSERT_NE(option, nullptr);
  option->Translation_Language();
  plat::GameObject* chooserObj = popups().Visible(UI_Option_Language::kPopup);
  ASSERT_NE(chooserObj, nullptr);
  auto* chooser = chooserObj->GetComponent<UI_Option_Language>();
  for (plat::GameObject* b : chooser->Btn_Languages) {
    auto* language = b->GetComponent<UI_Option_Btn_Language>();
    // Sprite 0 marks the language in force and sprite 1 the others. Language 0 was chosen at the
    // start of the test, so exactly that button should be marked.
    EXPECT_EQ(b->image->sprite, language->btn_sprite[language->location_id == 0 ? 0 : 1]) << language->location_id;
  }

  chooser->Translation_Language(1);
  EXPECT_EQ(Written().Option_Language, 1);
  EXPECT_FALSE(popups().IsVisible(UI_Option_Language::kPopup));
  EXPECT_FALSE(popups().IsVisible(UI_Option::kPopup));
  // The expected texts come from the English table itself, so rewording an entry does not break
  // the test.
  auto english = plat::ParseJson(*plat::Resources::LoadText(Json_TextData::kEnglish));
  ASSERT_TRUE(english);
  int checked = 0;
  for (plat::GameObject* obj : rt.AllActiveObjects()) {
    auto* text = obj->GetComponent<GetText>();
    // A label needs both the tag and a GetText to be relabelled, so objects with only one of them
    // are passed over.
    if (obj->tag != TextManager::kTag || !text) continue;
    EXPECT_EQ(obj->label->text, (*english)[text->text_id].get<std::string>()) << obj->name;
    ++checked;
  }
  // Without a lower bound the loop would also pass when it found no label to compare.
  EXPECT_GE(checked, 4) << "the HUD's buttons at least";
}

TEST_F(OptionTest, TheDeveloperButtonIsOfferedOnlyWhereTheDeveloperSettingIsOn) {
  UI_Option* option = Open_Options();
  ASSERT_NE(option, nullptr);
  EXPECT_FALSE(option->_cheat->activeSelf());
  popups().Hide(UI_Option::kPopup);
  RunFor(0.1);
  // The setting is changed while the popup is closed, and the button appears with the next
  // opening.
  env.settings.Set(UI_Option::kDeveloperSetting, true);
  option = Open_Options();
  ASSERT_NE(option, nullptr);
  EXPECT_TRUE(option->_cheat->activeSelf());
}

}  // namespace
