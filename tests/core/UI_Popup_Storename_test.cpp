/*
 * Types names into the naming popup and checks which may be decided on, what message a refusal
 * gives and what reaches the saved record. Confirm_Name cleans and judges the field and shows or
 * hides the decision button; Decision_StoreName then stores a name that passed. The order matters,
 * since a later refusal withdraws an earlier pass.
 */
#include "core/UI_Popup_Storename.h"

#include <gtest/gtest.h>

#include "CorePopupFixture.h"
#include "platform/json.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"

namespace {

class StorenameTest : public CorePopupFixture {
 protected:
  void SetUp() override {
    CorePopupFixture::SetUp();
    naming = Open<UI_Popup_Storename>(UI_Popup_Storename::kPopup);
    ASSERT_NE(naming, nullptr);
  }
  // The banner is emptied between typing and confirming, so the text returned belongs to this
  // confirmation. An empty result means that no message was shown.
  std::string Confirm(const std::string& typed) {
    Type(naming->name_field, typed);
    GameManager::instance->SystemMessage->Find("Text_Message")->label->text.clear();
    naming->Confirm_Name();
    return Banner();
  }
  std::string Text(const char* key) { return Json_TextData::instance->GetTextData(key); }
  std::string Saved_Name() {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), Json_UserData::kKey);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    return json ? (*json)["UserData_StoreName"].get<std::string>() : "";
  }
  UI_Popup_Storename* naming = nullptr;
};

TEST_F(StorenameTest, NamesPassOrAreRefusedWithTheirOwnMessage) {
  const std::string tooLong = Text(UI_Popup_Storename::kTooLongKey);
  const std::string invalid = Text(UI_Popup_Storename::kInvalidKey);
  struct Case {
    const char* typed;
    bool passes;
    std::string message;  // empty when it passes
    const char* field;    // the field after the confirmation
  };
  // Spaces are dropped before judging, so "f u c k" still meets the word filter. Latin names may
  // have 12 letters; with Korean the cases fit a limit of 18 UTF-8 bytes: six syllables are 18,
  // seven are 21, and five plus "abc" are 15 + 3 = 18. A name that is too long stays in the field
  // to be shortened, while other refusals clear it.
  const Case cases[] = {
      {"abc def", true, "", "abcdef"},
      {"abcdefghijkl", true, "", "abcdefghijkl"},
      {"abcdefghijklm", false, tooLong, "abcdefghijklm"},
      {"가나다라마바", true, "", "가나다라마바"},
      {"가나다라마바사", false, tooLong, "가나다라마바사"},
      {"가나다라마abc", true, "", "가나다라마abc"},
      {"a^b", true, "", "a^b"},
      {"abc!", false, invalid, ""},
      {"", false, invalid, ""},
      {"   ", false, invalid, ""},
      // Judged by what the character test left: empty, not too long.
      {"abcdefghijklmnop!", false, invalid, ""},
      {"f u c k", false, UI_Popup_Storename::kBadWordMessage, ""},
      {"MyFuckShop", false, UI_Popup_Storename::kBadWordMessage, ""},
      {"개 새 끼", false, UI_Popup_Storename::kBadWordMessage, ""},
      {"\xff\xfe\xfd", false, invalid, ""},
      {"\xed\xa0\x80", false, invalid, ""},  // a surrogate, which UTF-8 never carries
      {"shop\n<script>", false, invalid, ""},
  };
  for (const Case& c : cases) {
    std::string message = Confirm(c.typed);
    EXPECT_EQ(naming->isDecision, c.passes) << c.typed;
    EXPECT_EQ(naming->Btn_Decision->activeSelf(), c.passes) << c.typed;
    EXPECT_EQ(message, c.message) << c.typed;
    EXPECT_EQ(naming->name_field->inputField->text, c.field) << c.typed;
  }
}

TEST_F(StorenameTest, ADecidedNameIsStoredAndSavedAndARefusalAfterAPassHidesTheDecision) {
  ASSERT_EQ(Confirm("Snug Den"), "");
  ASSERT_TRUE(naming->Btn_Decision->activeSelf());
  Confirm("abc!");
  EXPECT_FALSE(naming->Btn_Decision->activeSelf());
  // Called directly although the button is hidden, so the method itself has to refuse, even with
  // "Snug Den" having passed before.
  naming->Decision_StoreName();
  EXPECT_EQ(std::string(Json_UserData::instance->UserData->UserData_StoreName), "Mirello")
      << "a refused name is never stored";

  Confirm("가게 abc");
  naming->Decision_StoreName();
  EXPECT_EQ(std::string(Json_UserData::instance->UserData->UserData_StoreName), "가게abc");
  EXPECT_FALSE(popups().IsVisible(UI_Popup_Storename::kPopup));
  RunFor(0.5);
  EXPECT_EQ(Saved_Name(), "가게abc");
}

TEST_F(StorenameTest, TheFilterComesFromTheShippedList) {
  // Shows that a list was loaded, as the loop below would also pass on an empty one. Names are
  // cleaned before they are compared, so a word that cleaning would change could never match.
  EXPECT_GT(naming->filtering.size(), 20u);
  for (const auto& word : naming->filtering) EXPECT_EQ(UI_Popup_Storename::Clean_Name(word), word) << word;
}

}  // namespace
