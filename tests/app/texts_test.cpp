// What the player reads: every authored placeholder has a caller that fills
// it, and every label the scenes and popups show has a box it fits in, in
// both languages, with no raw placeholder, text key or object name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/common/scenes.h"
#include "core/GameManager.h"
#include "core/UI_SystemMessage.h"
#include "platform/camera.h"
#include "platform/json.h"
#include "platform/popup.h"
#include "platform/resources.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Data_User.h"
#include "playerdata/Json_UserData.h"
#include "shop/ReportManager.h"
#include "support/GameFixture.h"

using plat::GameObject;

namespace {

// Every text key whose text carries a placeholder, and who fills it.
struct Formatted {
  // A text key and its caller. The caller's name is just for the failure message; no test checks
  // that it exists.
  const char* key;
  const char* filledBy;
};
// This list must match the text tables in both directions. A new placeholder in a text needs an
// entry here, and an entry whose text has lost its placeholder in either language fails too.
const Formatted kFormatted[] = {
    {"Popup_Honor_Message_00", "the honor banner: UI_SystemMessage::TextAlignment_Honor"},
    {"Popup_Guest_Message_02", "a guest asking for an unlearned skill: Guest_BehaviourTree::Start_Massage"},
    // No screen shows the quiz story yet; its story screen fills the quiz's apples.
    {"Story_5100_Content", "the quiz story's message"},
    {"Report_1000_Content", "the first report's card and its row in the book: UI_Report_Item::Content_Of"},
    {"Tutorial_Promote_Count", "the promote tutorial's tap counter: TutorialManager::Promote_Count_Text"},
    {"Popup_LoadRetry_Content_01", "the load's notice of an unreadable record: RegisterLoadRetry"},
};

const char* const kTables[] = {Json_TextData::kKorean, Json_TextData::kEnglish};

// Maps each key to the distinct placeholders in its text; keys without one are left out. A mark
// used twice counts once, so two translations may repeat {0} a different number of times and still
// agree. Failures use EXPECT because ASSERT works only in functions that return nothing, and an
// unreadable table gives an empty map.
std::map<std::string, std::set<std::string>> PlaceholdersByKey(const char* table) {
  auto text = plat::Resources::LoadText(table);
  EXPECT_TRUE(text) << table;
  auto json = text ? plat::ParseJson(*text) : std::nullopt;
  EXPECT_TRUE(json && json->is_object()) << table;
  std::map<std::string, std::set<std::string>> found;
  if (!json || !json->is_object()) return found;
  static const std::regex placeholder(R"(\{\d+\})");
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (!it.value().is_string()) continue;
    const std::string s = it.value().get<std::string>();
    for (auto m = std::sregex_iterator(s.begin(), s.end(), placeholder); m != std::sregex_iterator(); ++m)
      found[it.key()].insert(m->str());
  }
  return found;
}

// Digits between braces count, so {0} and {12} are found while {name} and {} are not.
bool HasPlaceholder(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  return std::regex_search(text, placeholder);
}

using Texts = GameFixture;

TEST_F(Texts, EveryAuthoredPlaceholderHasACallerThatFillsIt) {
  std::set<std::string> known;
  for (const Formatted& f : kFormatted) known.insert(f.key);
  std::map<std::string, std::set<std::string>> first;
  for (const char* table : kTables) {
    const auto found = PlaceholdersByKey(table);
    for (const auto& [key, marks] : found)
      EXPECT_TRUE(known.count(key)) << table << ": \"" << key << "\" has " << *marks.begin()
                                    << " but no code fills it: author the text without one";
    for (const Formatted& f : kFormatted)
      EXPECT_TRUE(found.count(f.key)) << table << " lost the placeholder of " << f.key << ", which " << f.filledBy
                                      << " fills";
    // The first table sets the measure, and the second must have the same keys with the same
    // marks. A text with {0} and {1} in one language and just {0} in the other fails here.
    if (first.empty())
      first = found;
    else
      EXPECT_EQ(found, first) << "both languages carry the same placeholders under the same keys";
  }
}

class BothLanguages : public GameFixture, public ::testing::WithParamInterface<plat::SystemLanguage> {
 protected:
  bool Boot() {
    // Set before the boot, so that the game already starts in the language under test.
    env.device.systemLanguage = GetParam();
    return BootToMain();
  }
  std::string Authored(const std::string& key) { return Json_TextData::instance->GetTextData(key); }
};

// Gives each run a readable suffix. GoogleTest requires these names to be unique, and whatever is
// not Korean is called English here, so a third language needs its own branch.
std::string LanguageName(const ::testing::TestParamInfo<plat::SystemLanguage>& info) {
  return info.param == plat::SystemLanguage::Korean ? "Korean" : "English";
}

TEST_P(BothLanguages, TheFirstReportCardShowsItsWholeText) {
  ASSERT_TRUE(Boot());
  GameObject* card = rt.popups().Visible(ReportManager::kResultPopup);
  ASSERT_TRUE(card) << "a new shop opens with its first report";
  const std::string shown = card->Find("Text_Content")->label->text;
  std::string expected = Authored("Report_1000_Content");
  const std::string shop = Json_UserData::instance->UserData->UserData_StoreName;
  // The mark {0} is 3 characters long, hence the length. The authored text must contain it, since
  // replace throws when find returns npos; the placeholder test above watches over that.
  expected.replace(expected.find("{0}"), 3, shop);
  EXPECT_EQ(shown, expected);
  EXPECT_NE(shown.find(shop), std::string::npos) << shown;
  EXPECT_FALSE(HasPlaceholder(shown)) << shown;
  // A word from each language shows that the card was filled from the right table, which comparing
  // it with the loaded text alone would not prove.
  EXPECT_NE(shown.find(GetParam() == plat::SystemLanguage::Korean ? "손님" : "guests"), std::string::npos) << shown;
}

TEST_P(BothLanguages, TheHonorBannerFillsInTheHonor) {
  ASSERT_TRUE(Boot());
  auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
  ASSERT_TRUE(banner);
  banner->TextAlignment_Honor(37);
  const std::string shown = banner->message->label->text;
  EXPECT_NE(shown.find("37"), std::string::npos) << shown;
  EXPECT_FALSE(HasPlaceholder(shown)) << shown;
}

// ---- Labels on screen ----

struct Problem {
  // Problems are collected and not failed on the spot, so a single run lists the faults of all the
  // popups together.
  std::string where, what;
};

// The label's box in reference pixels, with the font it may shrink to.
struct DrawnBox {
  float w, h, cx, cy;
};

DrawnBox BoxOf(const GameObject& o) {
  float sx = 1, sy = 1;
  for (const GameObject* a = o.parent(); a; a = a->parent()) sx *= std::fabs(a->scale.x), sy *= std::fabs(a->scale.y);
  sx *= std::fabs(o.scale.x), sy *= std::fabs(o.scale.y);
  const plat::Vec3 at = o.WorldPosition();
  return {o.label->boxWidth * sx, o.label->boxHeight * sy, at.x, at.y};
}

// Whether the text fits its box at the smallest size it may shrink to, by the
// label's own width estimate and a line height of 1.25 em.
bool Fits(const plat::UiLabel& label, float w, float h, float scaleY) {
  // Works on a copy, so that measuring at the smallest font does not change the label on screen.
  plat::UiLabel smallest = label;
  smallest.fontSize = label.shrinkToFit ? label.minFontSize : label.fontSize;
  const float font = float(smallest.fontSize) * scaleY;
  const float width = smallest.PreferredWidth() * scaleY;
  // With wrapping, a text 250 wide in a box of 100 needs 3 lines, and at font 20 these take 3 * 20
  // * 1.25 = 75 in height. Without wrapping, a text that is too wide gets an enormous line count,
  // so the height test below rejects it without a separate check.
  const float lines = label.wrap ? std::max(1.0f, std::ceil(width / w)) : (width <= w ? 1.0f : 1e9f);
  return lines * font * 1.25f <= h + 0.5f;
}

// Adds a problem for each fault of the active labels at or below root. Inactive objects and empty
// labels are passed over. The panel may be null, as it is for the scenes, and then the test
// against the panel's edges is skipped.
void CheckLabels(const GameObject& root, const std::string& where, const Json_TextData& texts, const GameObject* panel,
                 std::vector<Problem>& problems) {
  for (GameObject* o : plat::Runtime::Current().AllActiveObjects()) {
    bool under = false;
    for (const GameObject* a = o; a && !under; a = a->parent()) under = a == &root;
    if (!under || !o->label || o->label->text.empty()) continue;
    const std::string& text = o->label->text;
    const std::string at = where + "/" + o->name + " \"" + text + "\"";
    if (HasPlaceholder(text)) problems.push_back({at, "shows a raw placeholder"});
    if (text == o->name) problems.push_back({at, "shows its object's name"});
    if (texts.readJson.contains(text)) problems.push_back({at, "shows a text key, not its text"});
    // A label without a box is reported and left there, because the lines below divide by its box
    // height and width.
    if (o->label->boxWidth <= 0 || o->label->boxHeight <= 0) {
      problems.push_back({at, "has no box"});
      continue;
    }
    const DrawnBox box = BoxOf(*o);
    // Recovers the overall vertical scale from BoxOf: a box 30 high that is drawn 15 high gives
    // 0.5, which then scales the font.
    float sy = box.h / o->label->boxHeight;
    if (!Fits(*o->label, box.w, box.h, sy)) problems.push_back({at, "does not fit its box"});
    if (panel) {
      // On a popup: the box stays on the panel, give or take the title ribbon's overhang.
      const float slack = 24;
      // Half the panel's extent plus the slack. A size of 4 at scale 1.5 gives 4 * 100 * 1.5 / 2 +
      // 24 = 324. A box 200 wide whose centre lies 230 from the panel's centre reaches 330 and is
      // reported.
      const float pw = panel->size * 100 * std::fabs(panel->scale.x) / 2 + slack;
      const float ph = panel->size * 100 * std::fabs(panel->scale.y) / 2 + slack;
      const plat::Vec3 pc = panel->WorldPosition();
      if (std::fabs(box.cx - pc.x) + box.w / 2 > pw || std::fabs(box.cy - pc.y) + box.h / 2 > ph)
        problems.push_back({at, "leaves its panel"});
    }
  }
}

std::string Report(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += "\n  " + p.where + ": " + p.what;
  return out;
}

TEST_P(BothLanguages, EveryLabelOfTheMainSceneAndEveryPopupFitsItsBoxAndShowsRealText) {
  ASSERT_TRUE(Boot());
  auto& popups = rt.popups();
  // A new shop opens with its report card, so what is already showing is hidden before the main
  // scene's labels are read.
  for (const std::string& shown : popups.VisibleNames()) popups.Hide(shown);
  RunFor(1.0);
  std::vector<Problem> problems;
  const Json_TextData& texts = *Json_TextData::instance;
  CheckLabels(*rt.sceneRoot(), "Main", texts, nullptr, problems);

  const std::vector<std::string> names = popups.Names();
  // Guards against a nearly empty list of popups, with which the loop below would pass without
  // checking much.
  EXPECT_GE(names.size(), 10u);
  for (const std::string& name : names) {
    GameObject* popup = popups.Show(name);
    ASSERT_TRUE(popup) << name;
    rt.Step();
    // Asked after the step, since that frame may have ended the popup; when Ref gives nothing its
    // labels are not read.
    if (popup->Ref()) {
      GameObject* panel = popup->Find("Popup_Panel");
      CheckLabels(*popup, name, texts, panel, problems);
    }
    // Hides whatever is visible and not just this popup, so that another one opened along with it
    // does not stay up for the next name.
    for (const std::string& shown : popups.VisibleNames()) popups.Hide(shown);
    rt.Step();
  }
  EXPECT_TRUE(problems.empty()) << Report(problems);
}

TEST_P(BothLanguages, TheTitleAndLoadingLabelsShowTheirTexts) {
  ASSERT_TRUE(Boot());
  struct Screen {
    int scene;
    const char* name;
    std::vector<std::pair<const char*, const char*>> labels;  // object, text key
  };
  // Each screen gets the general label check and then an exact comparison of its named labels with
  // the texts of the language under test.
  for (const Screen& screen :
       {Screen{kTitleSceneIndex,
               "Title",
               {{"Text_GameName", "Title_GameName"}, {"Text_GuestLogin", "Title_Button_GuestLogin"}}},
        Screen{kLoadingSceneIndex, "Loading", {{"Text_Loading", "Loading_Text"}}}}) {
    rt.LoadScene(screen.scene);
    rt.Step();
    rt.Step();
    std::vector<Problem> problems;
    CheckLabels(*rt.sceneRoot(), screen.name, *Json_TextData::instance, nullptr, problems);
    EXPECT_TRUE(problems.empty()) << Report(problems);
    for (const auto& [object, key] : screen.labels) {
      GameObject* label = rt.FindActive(object);
      ASSERT_TRUE(label && label->label) << object;
      EXPECT_EQ(label->label->text, Json_TextData::instance->GetTextData(key)) << object;
    }
  }
}

// Runs every TEST_P above once per language, with Korean or English at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, BothLanguages,
                         ::testing::Values(plat::SystemLanguage::Korean, plat::SystemLanguage::English), LanguageName);

}  // namespace
