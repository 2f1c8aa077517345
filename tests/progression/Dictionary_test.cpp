// The dictionary shows what the player has met and hired, marks first reveals
// new once, and its cards list what a guest needs, unmet needs in red.
#include <gtest/gtest.h>

#include <string>

#include "core/ResourcesManager.h"
#include "core/UIManager.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_TextData.h"
#include "progression/ReturningShop.h"
#include "progression/UI_Dictionary.h"
#include "progression/UI_DictionaryData.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Business.h"

namespace {

constexpr int kGuest1006 = 6;  // needs skill 1004, report 1000 and 35 honor; massages sooner
constexpr int kSkill1004 = 4;  // its position in the skill table
constexpr int kHumanBird = 9;  // a special guest whose third line is "null"

class DictionaryTest : public ReturningShop {
 protected:
  // From the main menu, as a player opens it.
  UI_Dictionary* Open() {
    // A tap that fails gives null, so a test's check of the returned book covers the way in as
    // well. The short runs let each popup come up before the next step looks into it.
    if (!player.Tap("Btn_Menu")) return nullptr;
    RunFor(0.1);
    if (!player.Tap("UI-Popup_Menu/Btn_Dictionary")) return nullptr;
    RunFor(0.1);
    return UI_Dictionary::instance;
  }
  void Close(UI_Dictionary* book) {
    book->Dictionary_Hide();
    RunFor(0.1);
  }
  // Gives a reference to the live row, so a test's writes are what the book reads at its next
  // opening. n is a position in the list, not the row's index field.
  Data_Guest& Guest(int n) { return *Json_Guest::instance->List_Guest_Normal[size_t(n)]; }
  // Reads the record the back-end holds rather than the live row, so it proves that a change was
  // saved. The row is found by its index field. -1 covers a missing record, unreadable JSON, an
  // absent row and a row without Guest_Notice, so none of these can pass for a saved 0 or 1.
  int SavedGuestNotice(int n) {
    auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), Json_Guest::Info().key);
    auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
    if (!json) return -1;
    for (const auto& row : *json)
      if (row.value("index", 0) == int(Guest(n).index)) return row.value("Guest_Notice", -1);
    return -1;
  }
};

TEST_F(DictionaryTest, AGuestMetSinceTheLastShowingIsMarkedNewOnceAndAnUnmetOneIsASilhouette) {
  // Guest 3 is met but not yet announced and guest 4 is unmet. Both are set before the book opens,
  // so the first showing already has to tell them apart.
  Guest(3).Guest_Get = 1;
  Guest(3).Guest_Notice = 0;
  Guest(4).Guest_Get = 0;
  UI_Dictionary* book = Open();
  ASSERT_TRUE(book);
  UI_DictionaryData_Guest* met = book->List_Dictionary_Guest[3];
  UI_DictionaryData_Guest* unmet = book->List_Dictionary_Guest[4];
  EXPECT_TRUE(met->dictionary_notice->activeSelf());
  EXPECT_EQ(met->dictionary_name->label->text, Json_TextData::instance->GetTextData(Guest(3).Guest_Name));
  EXPECT_EQ(met->dictionary_icon->color, (plat::Color{1, 1, 1, 1}));
  EXPECT_FALSE(unmet->dictionary_notice->activeSelf());
  EXPECT_EQ(unmet->dictionary_name->label->text, "???");
  EXPECT_EQ(unmet->dictionary_icon->color, (plat::Color{0, 0, 0, 1}));
  // Gives the save time to reach the back-end before the record is read.
  RunFor(1.0);
  EXPECT_EQ(SavedGuestNotice(3), 1) << "the reveal is saved";

  // Raised by hand, so the false after closing must come from the close and not from a flag that
  // was never up.
  UIManager::instance->Dictionary_Notice = true;
  Close(book);
  EXPECT_FALSE(UIManager::instance->Dictionary_Notice) << "closing clears the menu's notice";
  book = Open();
  ASSERT_TRUE(book);
  EXPECT_FALSE(book->List_Dictionary_Guest[3]->dictionary_notice->activeSelf()) << "new only on the first showing";
}

TEST_F(DictionaryTest, ABusinessRoleIsRevealedOnlyOnceHired) {
  auto& roles = Json_Staff_Business::instance->List_Business_Staff;
  struct Case {
    int get;
    bool revealed;
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{Json_Staff_Business::kHired, true}}) {
    roles[0]->Staff_Business_get = c.get;
    UI_Dictionary* book = Open();
    ASSERT_TRUE(book);
    const std::string shown = book->List_Dictionary_Staff_Business[0]->dictionary_name->label->text;
    EXPECT_EQ(shown != "???", c.revealed) << "get " << c.get << ": " << shown;
    Close(book);
  }
}

TEST_F(DictionaryTest, BothPageButtonsReachTheOtherPage) {
  UI_Dictionary* book = Open();
  ASSERT_TRUE(book);
  ASSERT_EQ(book->Dictionary_Num, 0);
  // Prev from page 0 has nowhere lower to go and wraps to page 1, and Next from page 1 wraps back
  // to 0. With two pages either button therefore acts as a toggle.
  ASSERT_TRUE(player.Tap("UI-Popup_Dictionary/Btn_Dictionary_Prev"));
  EXPECT_EQ(book->Dictionary_Num, 1);
  EXPECT_TRUE(book->Dictionary_Staff->activeSelf());
  EXPECT_FALSE(book->Dictionary_Guest->activeSelf());
  ASSERT_TRUE(player.Tap("UI-Popup_Dictionary/Btn_Dictionary_Next"));
  EXPECT_EQ(book->Dictionary_Num, 0);
  EXPECT_TRUE(book->Dictionary_Guest->activeSelf());
}

TEST_F(DictionaryTest, AnUnmetGuestsCardListsItsNeedsWithTheUnmetOnesInRed) {
  Guest(kGuest1006).Guest_Get = 0;
  Json_Skill_Massage::instance->List_Skill_Massage[kSkill1004]->Skill_massage_get = 0;
  auto& first = *Json_Report::instance->List_Report[0];
  first.Report_Get = 1;
  ASSERT_LT(double(ResourcesManager::instance->Value_Honor), 35.0);
  UI_Dictionary* book = Open();
  ASSERT_TRUE(book);
  book->List_Dictionary_Guest[kGuest1006]->Open_Guest_Info();
  plat::GameObject* popup = rt.popups().Visible(UI_DictionaryInfo_Guest::kPopup);
  ASSERT_TRUE(popup) << "an unmet guest's card opens too";
  auto* card = popup->GetComponent<UI_DictionaryInfo_Guest>();
  EXPECT_EQ(card->Guest_Name->label->text, "???");
  struct Line {
    bool shown, red;
  };
  const Line want[] = {{false, false}, {true, true},   {false, false}, {true, false},
                       {true, true},   {false, false}, {true, false}};
  const auto lines = card->Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    plat::GameObject* line = *lines[i];
    EXPECT_EQ(line->activeSelf(), want[i].shown) << "line " << i + 1;
    if (!want[i].shown) continue;
    const std::string& text = line->label->text;
    // Red is a colour tag inside the text, not the label's colour, so the opening tag is searched
    // for and textColor is checked separately against a default label.
    const bool red =
        text.find(std::string("<color=") + UI_DictionaryInfo_Guest::kUnmetColor + ">") != std::string::npos;
    EXPECT_EQ(red, want[i].red) << "line " << i + 1 << ": " << text;
    EXPECT_EQ(line->label->textColor, plat::UiLabel{}.textColor) << "the line's own ink stays; only names are red";
  }
  const std::string skill = Json_TextData::instance->GetTextData(
      Json_Skill_Massage::instance->List_Skill_Massage[kSkill1004]->Skill_Massage_name);
  EXPECT_NE(card->TextField_02->label->text.find(UI_DictionaryInfo_Guest::ColorText(skill)), std::string::npos)
      << card->TextField_02->label->text;
  EXPECT_NE(card->TextField_05->label->text.find(UI_DictionaryInfo_Guest::ColorText("35")), std::string::npos)
      << card->TextField_05->label->text;
}

TEST_F(DictionaryTest, ASpecialGuestsCardHidesTheLinesItsRowLeavesNull) {
  UI_Dictionary* book = Open();
  ASSERT_TRUE(book);
  // The field holds the four-letter text "null", not a null pointer, so the card has to compare
  // strings to hide the line. Checking it here keeps the test from passing on a row that has
  // changed.
  ASSERT_EQ(Guest(kHumanBird).Guest_Field_03.Get(), "null");
  book->List_Dictionary_Guest[kHumanBird]->Open_Guest_Info();
  plat::GameObject* popup = rt.popups().Visible(UI_DictionaryInfo_Special::kPopup);
  ASSERT_TRUE(popup);
  auto* card = popup->GetComponent<UI_DictionaryInfo_Special>();
  EXPECT_TRUE(card->TextField_01->activeSelf());
  EXPECT_TRUE(card->TextField_02->activeSelf());
  EXPECT_FALSE(card->TextField_03->activeSelf());
  EXPECT_FALSE(card->TextField_04->activeSelf());
  EXPECT_FALSE(Logged("Text key null is not in the text table")) << "a null field is no key to look up";
}

}  // namespace
