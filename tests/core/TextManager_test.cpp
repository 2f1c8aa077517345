/*
 * Checks how labels get their text, font and size in the chosen language, and how amounts are
 * sized by their length. The fixture puts the options and text tables on one object, then adds the
 * text manager; SetLanguage picks the table and TaggedLabel builds a label carrying both a text
 * and a font component. Labels are filled in one of three ways: by a refresh, by their own isAwake
 * flag, or by being part of a popup that is shown.
 */
#include "core/TextManager.h"

#include <gtest/gtest.h>

#include "core/GetText.h"
#include "core/LocalizationFontSetter.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/Json_TextData.h"

namespace {

constexpr const char* kKey = "UI_Button_Menu";

class TextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::GameObject* holder = rt.CreateObject("Json_OptionData");
    options = holder->AddComponent<Json_OptionData>();
    texts = holder->AddComponent<Json_TextData>();
    texts->Location_Font_Kr = "Font_Kr";
    texts->Location_Font_En = "Font_En";
    options->CheckJson();
    rt.CreateObject("TextManager")->AddComponent<TextManager>();
  }
  void SetLanguage(int language) {
    // The option is written before CheckJson, which has to find the new language in force when it
    // picks the table.
    options->OptionData->Option_Language = language;
    texts->CheckJson();
  }
  // A tagged label as the scenes build them: scene size 40, Korean 30, English 20.
  plat::GameObject* TaggedLabel(plat::GameObject* parent = nullptr, bool fillAtOnce = false) {
    plat::GameObject* obj = rt.CreateObject("Label", parent);
    // The key, sizes and isAwake flags are set after the components are added, so the scope must
    // keep them from starting until all are in place.
    plat::BuildScope scope(rt);
    obj->tag = TextManager::kTag;
    obj->label.emplace();
    obj->label->fontSize = 40;
    auto* text = obj->AddComponent<GetText>();
    text->text_id = kKey;
    text->isAwake = fillAtOnce;
    auto* font = obj->AddComponent<LocalizationFontSetter>();
    font->FontSize_Kr = 30;
    font->FontSize_EN = 20;
    font->isAwake = fillAtOnce;
    return obj;
  }

  plat::Env env;
  plat::Runtime rt;
  Json_OptionData* options = nullptr;
  Json_TextData* texts = nullptr;
};

TEST_F(TextManagerTest, EachLanguageGetsItsTableFontAndSize) {
  struct Case {
    int language;
    const char* text;
    const char* font;
    int size;
  };
  // Languages 2 to 4 get the Korean text and font but keep the scene size of 40; only 0 and 1
  // bring a size of their own.
  for (Case c : {Case{0, "메뉴", "Font_Kr", 30}, Case{1, "Menu", "Font_En", 20}, Case{2, "메뉴", "Font_Kr", 40},
                 Case{3, "메뉴", "Font_Kr", 40}, Case{4, "메뉴", "Font_Kr", 40}}) {
    SetLanguage(c.language);
    plat::GameObject* label = TaggedLabel();
    TextManager::instance->Refresh_Text();
    EXPECT_EQ(label->label->text, c.text) << c.language;
    EXPECT_EQ(label->label->font, c.font) << c.language;
    EXPECT_EQ(label->label->fontSize, c.size) << c.language;
    rt.Destroy(label);
    rt.Step();
  }
}

TEST_F(TextManagerTest, SwitchingLanguageRefreshesActiveTaggedLabelsOnly) {
  SetLanguage(0);
  plat::GameObject* shown = TaggedLabel();
  plat::GameObject* panel = rt.CreateObject("Panel");
  plat::GameObject* hidden = TaggedLabel(panel);
  plat::GameObject* untagged = TaggedLabel();
  untagged->tag.clear();
  // This refresh runs while the panel is still active, so the hidden label holds Korean text. The
  // switch to English then passes it by and leaves that text stale.
  TextManager::instance->Refresh_Text();
  panel->SetActive(false);
  texts->Trans_Location(1);
  EXPECT_EQ(shown->label->text, "Menu");
  EXPECT_EQ(hidden->label->text, "메뉴");
  EXPECT_EQ(untagged->label->text, "");
}

TEST_F(TextManagerTest, LabelsOfAShowingPopupFillThemselvesOthersWaitForTheRefresh) {
  SetLanguage(1);
  plat::GameObject* waiting = TaggedLabel();
  plat::GameObject* eager = TaggedLabel(nullptr, true);
  EXPECT_EQ(waiting->label->text, "");
  EXPECT_EQ(eager->label->text, "Menu");
  // The label is built with isAwake off, so the text it shows can only come from its place in a
  // popup being shown.
  rt.popups().Register("UI-Popup_Test", [this](plat::GameObject& root) { TaggedLabel(&root); });
  plat::GameObject* popup = rt.popups().Show("UI-Popup_Test");
  ASSERT_NE(popup, nullptr);
  plat::GameObject* inPopup = popup->Find("Label");
  EXPECT_EQ(inPopup->label->text, "Menu");
  EXPECT_EQ(inPopup->label->fontSize, 20);
}

TEST_F(TextManagerTest, AmountsOfTenUnitsGetTheHudSizeLongerOnesKeepTheirs) {
  struct Case {
    const char* text;
    int before, after;
  };
  // Exactly 10 units still shrink to 28 and 11 do not. The Korean rows have 10 and 11 units but
  // about three times as many bytes, so a byte count would fail them. A longer text is left as it
  // is, not set back to 40: the row that starts at 28 stays at 28.
  for (Case c :
       {Case{"123456789", 40, 28}, Case{"1234567890", 40, 28}, Case{"12345678901", 40, 40},
        Case{"12345678901234", 28, 28}, Case{"명예명예명예명예명예", 40, 28}, Case{"명예명예명예명예명예명", 40, 40}}) {
    plat::UiLabel label;
    label.text = c.text;
    label.fontSize = c.before;
    TextManager::TextValueSize(label);
    EXPECT_EQ(label.fontSize, c.after) << c.text;
  }
}

TEST(TextLength, CountsUtf16Units) {
  EXPECT_EQ(TextManager::Utf16_Length(""), 0);
  EXPECT_EQ(TextManager::Utf16_Length("abc"), 3);
  // Three syllables, a space, two digits, a space, four syllables and the exclamation mark: 3 + 1
  // + 2 + 1 + 4 + 1 = 12.
  EXPECT_EQ(TextManager::Utf16_Length("명예가 25 필요해요!"), 12);
  EXPECT_EQ(TextManager::Utf16_Length("\xF0\x9F\x8D\x8E"), 2);  // an apple emoji: a surrogate pair
}

}  // namespace
