// The sharper scenario commands on a host without a game.
#include <gtest/gtest.h>

#include "app/common/widgets.h"
#include "platform/log.h"
#include "platform/object.h"
#include "support/FakeScenarioHost.h"

namespace {

// One script for Check to run. The failing line is counted from 1 within the script, and Check
// compares it just for a case that must fail.
struct LineCase {
  const char* script;
  bool ok;
  int failingLine;  // 0 when it passes
};

// Holds one host with an object for each kind of check: an active label, an inactive panel and an
// input field, besides two preferences and two options. The object pointers are plain handles into
// the host's runtime; the fixture never deletes them.
class ScenarioCommandsTest : public ::testing::Test {
 protected:
  ScenarioCommandsTest() {
    // The log is reached through static calls and not through the host, so lines logged by an
    // earlier test could otherwise satisfy an expect-log here or break an expect-no-log.
    plat::Log::Clear();
    label = host.rt.CreateObject("Text_Message");
    label->label.emplace();
    label->label->text = "Hello there";
    hidden = host.rt.CreateObject("Panel_Hidden");
    hidden->SetActive(false);
    field = host.rt.CreateObject("Input_Name");
    field->inputField.emplace();
    field->inputField->onEndEdit = [this](const std::string& t) { ended = t; };
    host.prefs["GuestConnected"] = 1;
    host.prefs["pause_time"] = "2024-05-01 12:00:00";
    host.options = R"({"Option_BGM":1,"Option_Language":"English"})";
    host.rt.Step();
  }
  // Runs the cases one after another on the same host, so game time, recorded calls and a stopped
  // or started game carry over from one case to the next. The order of the cases can therefore
  // matter. A mismatch is an EXPECT, which lets the remaining cases run and names the script that
  // failed.
  void Check(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
      ScenarioResult r = RunText(host, c.script);
      EXPECT_EQ(r.ok, c.ok) << c.script << " -> " << r.message;
      if (!c.ok) {
        EXPECT_EQ(r.line, c.failingLine) << c.script;
      }
    }
  }
  FakeHost host;
  plat::GameObject* label = nullptr;
  plat::GameObject* hidden = nullptr;
  plat::GameObject* field = nullptr;
  // The text last handed to onEndEdit; it stays empty until an edit has ended.
  std::string ended;
};

TEST_F(ScenarioCommandsTest, QuotedWordsKeepBlanksAndMayBeEmpty) {
  ScenarioResult error;
  // In the raw strings the backslashes reach the parser as written, so the second line reads type
  // "say \"hi\"". The line ends need ordinary literals between them, since \n inside a raw string
  // would be two characters and not a line break.
  auto script = ScenarioScript::Parse(R"(setting "a key" "")"
                                      "\n"
                                      R"(type "say \"hi\"")"
                                      "\n",
                                      error);
  // An ASSERT, because the next lines dereference the parsed script.
  ASSERT_TRUE(script) << error.message;
  // The empty pair of quotes counts as a word: there are two arguments, and the second is an empty
  // string.
  EXPECT_EQ(script->commands()[0].args, (std::vector<std::string>{"a key", ""}));
  EXPECT_EQ(script->commands()[1].args[0], "say \"hi\"");
  EXPECT_FALSE(ScenarioScript::Parse("expect-log \"open\n", error));
  EXPECT_EQ(error.message, "a quote is not closed");
}

TEST_F(ScenarioCommandsTest, TextsActiveObjectsPreferencesAndOptions) {
  // Unquoted words are compared as one text, so Hello there passes with and without quotes, while
  // Hello alone fails: the whole text must match, not its start. A name that no object has counts
  // as inactive. LoginType is not set in the fixture, so comparing it fails, and pause_time shows
  // that >= also works on a date kept as text.
  Check({
      {"expect-text Text_Message Hello there\n", true, 0},
      {"expect-text Text_Message \"Hello there\"\n", true, 0},
      {"expect-text Text_Message Hello\n", false, 1},
      {"expect-active Text_Message\nexpect-inactive Panel_Hidden\nexpect-inactive Nobody\n", true, 0},
      {"expect-active Panel_Hidden\n", false, 1},
      {"expect-inactive Text_Message\n", false, 1},
      {"expect-pref GuestConnected = 1\nexpect-pref pause_time >= \"2024-05-01 00:00:00\"\n", true, 0},
      {"expect-pref GuestConnected = 0\n", false, 1},
      {"expect-pref LoginType = 2\n", false, 1},
      {"expect-option Option_BGM = 1\nexpect-option Option_Language = English\n", true, 0},
      {"expect-option Option_BGM = 0\n", false, 1},
  });
}

TEST_F(ScenarioCommandsTest, TheLogIsCheckedSinceTheLastMatchAndEachStartOpensAScope) {
  // Logs a line s seconds of game time from now, so it arrives while the script that follows is
  // waiting. The lambda keeps the bare pointer, which is enough for the string literals passed
  // here.
  auto sayIn = [this](double s, const char* line) {
    host.rt.Schedule(
        s, [line] { plat::Log::Info(line); }, false);
  };
  sayIn(1, "Scene loaded: Main");
  // The line comes at 1 s, inside the wait of 2 s. The expect-log matches it and moves the mark
  // past it, which is why the same text is no longer found by the expect-no-log right after.
  Check({{"wait 2\nexpect-log Scene loaded: Main\nexpect-no-log Scene loaded: Main\n", true, 0}});
  sayIn(1, "Game Data Save !!");
  // This line was logged after the last mark, so expect-no-log sees it and the script fails at its
  // second line.
  Check({{"wait 2\nexpect-no-log Game Data Save\n", false, 2}});
  // Lines of the run before a restart are not in the new run's scope.
  sayIn(1, "Game Data Save !!");
  Check({{"wait 2\nrestart\nexpect-no-log Game Data Save\n", true, 0}});
  sayIn(1, "Scene loaded: Main");
  Check({{"wait 2\nquit\nstart\nexpect-log Scene loaded\n", false, 4}});
}

// A trim of the log's older half moves no mark: a line logged after the trim is
// found, and one matched before it is not matched again.
TEST_F(ScenarioCommandsTest, ATrimOfTheLogMovesNoMark) {
  // The two batches below log 6 and then 5 lines, 11 in all, one more than this capacity. That
  // puts the trim between the match of the first guest line and the search for the second.
  plat::Log::SetCapacity(10);
  host.rt.Schedule(
      1,
      [] {
        for (int i = 0; i < 5; ++i) plat::Log::Info("filler");
        plat::Log::Info("Guest arrived");
      },
      false);
  host.rt.Schedule(
      2.5,
      [] {
        for (int i = 0; i < 4; ++i) plat::Log::Info("filler");
        plat::Log::Info("Guest served at massage table 0");  // the log is trimmed here
      },
      false);
  // The first wait ends at 1.5 s, after the batch at 1 s. The second ends at about 3.5 s, after
  // the batch at 2.5 s. The closing expect-no-log proves that the trim did not push the mark back
  // before the line already matched.
  Check(
      {{"wait 1.5\nexpect-log Guest arrived\nwait 2\nexpect-log Guest served at massage table 0\n"
        "expect-no-log Guest arrived\n",
        true, 0}});
  // The capacity belongs to the log shared by the tests, so it is made large again, or later tests
  // would lose lines to a trim. Check uses no ASSERT, so a failed case still gets here.
  plat::Log::SetCapacity(200000);
}

TEST_F(ScenarioCommandsTest, WaitUntilLogRunsTheGameUntilTheLineOrItsLimit) {
  host.rt.Schedule(
      3.0, [] { plat::Log::Info("Day changed"); }, false);
  Check({{"wait-until-log \"Day changed\" 5\n", true, 0}});
  EXPECT_NEAR(host.rt.unscaledTime(), 3.0, 0.1) << "it stops at the line, not at the limit";
  // A line that never comes uses up the whole limit before the command fails: from about 3 s, a
  // limit of 2 s ends at about 5 s, as the next check shows.
  Check({{"wait-until-log \"Never said\" 2\n", false, 1}});
  EXPECT_NEAR(host.rt.unscaledTime(), 5.0, 0.1);
  ScenarioResult error;
  // A limit this large is refused while parsing, so no game time is spent on it.
  EXPECT_FALSE(ScenarioScript::Parse("wait-until-log \"x\" 1e20\n", error));
  EXPECT_TRUE(error.badNumber);
}

TEST_F(ScenarioCommandsTest, HostCommandsReachTheHostInOrder) {
  // The relative clock reaches the host without its plus sign, as clock 60, while clock set passes
  // its date and time on unchanged.
  Check({{"quit\nclock +60\nclock set 2030-01-01 23:59:00\nsetting ads_enabled true\nstart\nsave\n", true, 0}});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"quit", "clock 60", "clock set 2030-01-01 23:59:00",
                                                  "setting ads_enabled true", "start", "save"}));
  Check({{"quit\ntap Text_Message\n", false, 2}, {"start\nstart\n", false, 2}});
  ScenarioResult error;
  // February has no 30th, the year 10000 has five digits, and soon is no date. All three are
  // refused by the parser, before a host is involved.
  for (const char* bad : {"clock set 2030-02-30 10:00:00\n", "clock set 10000-01-01 00:00:00\n", "clock set soon\n"})
    EXPECT_FALSE(ScenarioScript::Parse(bad, error)) << bad;
}

TEST_F(ScenarioCommandsTest, GrantTakesAKnownKindWithAnAmountOnlyWhereOneIsCountedAndNeedsAShop) {
  struct Case {
    const char* line;
    bool parses;
    bool badNumber;
  };
  // Apples, honor and wool need a whole amount from 1 up, and honor passes at 1000000 but not at
  // 1000001. The kinds everything and hair-shop stand alone, and an amount after hair-shop is
  // refused. A missing amount, an extra one or an unknown kind is a fault of the script and not of
  // a number. The kind pple guards against accepting a mere part of apples.
  const Case cases[] = {
      {"grant apples 500\n", true, false},    {"grant honor 1000000\n", true, false},
      {"grant everything\n", true, false},    {"grant hair-shop\n", true, false},
      {"grant apples\n", false, false},       {"grant hair-shop 3\n", false, false},
      {"grant bananas 3\n", false, false},    {"grant pple 3\n", false, false},
      {"grant apples 0\n", false, true},      {"grant apples -5\n", false, true},
      {"grant honor 1000001\n", false, true}, {"grant wool 2.5\n", false, true},
      {"autoplay 60\n", true, false},         {"autoplay 1e20\n", false, true},
  };
  for (const Case& c : cases) {
    ScenarioResult error;
    EXPECT_EQ(ScenarioScript::Parse(c.line, error).has_value(), c.parses) << c.line << error.message;
    // The badNumber flag is compared just for refused lines, so its value in the table means
    // nothing for the others.
    if (!c.parses) {
      EXPECT_EQ(error.badNumber, c.badNumber) << c.line;
    }
  }
  // A bare runtime holds no shop: the grant is refused, not taken as done.
  ScenarioResult r = RunText(host, "grant apples 5\n");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("no shop is loaded"), std::string::npos) << r.message;
}

TEST_F(ScenarioCommandsTest, TypeFillsTheFocusedFieldAndEndsTheEdit) {
  // With a single input field no tap is needed. The command both sets the text and ends the edit,
  // so the field and the onEndEdit callback receive the same words.
  Check({{"type \"My Shop\"\n", true, 0}});
  EXPECT_EQ(field->inputField->text, "My Shop");
  EXPECT_EQ(ended, "My Shop");
  plat::GameObject* second = host.rt.CreateObject("Input_Other");
  second->inputField.emplace();
  Check({{"type again\n", false, 1}});  // two fields and no tap: which one is not known
  // The tap picks the field, and the type after it in the same script goes there.
  Check({{"tap Input_Other\ntype again\n", true, 0}});
  EXPECT_EQ(second->inputField->text, "again");
}

}  // namespace

TEST(ScenarioScroll, ScrollMovesAListAsThePlayerWouldAndRefusesWhatCannotScroll) {
  FakeHost host;
  plat::GameObject* canvas = host.rt.CreateObject("Canvas_List");
  widgets::ScrollList* list = widgets::MakeScrollList(*canvas, "List", {}, {500, 300}, 100);
  for (int i = 0; i < 6; ++i) list->AddRow("Row_" + std::to_string(i));
  host.rt.CreateObject("Not_A_List")->label.emplace();
  host.rt.Step();

  // Amounts are relative and add up: 120 forward and 20 back leave the offset at 100.
  ScenarioResult r = RunText(host, "scroll List 120\nscroll List -20\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_FLOAT_EQ(list->offset(), 100);
  // A plus sign is allowed, and scrolling past the end is no failure: the command succeeds and the
  // offset stops at MaxOffset.
  EXPECT_TRUE(RunText(host, "scroll List +5000\n").ok);
  EXPECT_FLOAT_EQ(list->offset(), list->MaxOffset()) << "kept within the rows";

  struct Refusal {
    const char* script;
    const char* says;
  };
  // The list now stands at its end, so the refused scroll below goes backwards. A forward one
  // would be held at MaxOffset anyway and could not show whether the refusal really left the list
  // alone.
  list->SetScrollable(false);
  for (const Refusal& c : {Refusal{"scroll List -50\n", "scrolling of List is switched off"},
                           Refusal{"scroll Not_A_List 10\n", "Not_A_List is not a list that scrolls"},
                           Refusal{"scroll Nobody 10\n", "no active object named Nobody"}}) {
    r = RunText(host, c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
  EXPECT_FLOAT_EQ(list->offset(), list->MaxOffset());

  // Scroll amounts are whole numbers, and one past a million is refused in either direction.
  for (const char* bad :
       {"scroll List 2.5\n", "scroll List lots\n", "scroll List 1000001\n", "scroll List -1000001\n"}) {
    ScenarioResult error;
    EXPECT_FALSE(ScenarioScript::Parse(bad, error)) << bad;
    EXPECT_TRUE(error.badNumber) << bad;
  }
  ScenarioResult error;
  EXPECT_FALSE(ScenarioScript::Parse("scroll List\n", error));
}

// Numbers are plain decimal digits; every refused one is a refused number (exit 2), not a script fault.
TEST(ScenarioNumbers, EveryNumberIsPlainDecimalAndEveryRefusalIsABadNumber) {
  struct Case {
    const char* line;
    bool ok;
  };
  // Signs pass just where a command has a use for them: clock + and scroll accept one, wait and
  // grant do not. Exponents, hex, inf, nan and a point without digits on both sides are refused
  // even though common number parsers take many of them. The twenty nines do not fit in 64 bits,
  // 2031-3-10 lacks a digit in its month, and +031 has the right width but is not four digits. The
  // index after # follows the same rule.
  for (Case c : {Case{"wait 90", true},
                 Case{"wait 0.5", true},
                 Case{"clock +3600", true},
                 Case{"scroll List -500", true},
                 Case{"scroll List +500", true},
                 Case{"grant apples 1000", true},
                 Case{"clock set 2031-03-10 23:58:00", true},
                 Case{"wait 1e400", false},
                 Case{"wait inf", false},
                 Case{"wait nan", false},
                 Case{"wait 0x10", false},
                 Case{"wait 1e3", false},
                 Case{"wait +5", false},
                 Case{"wait -1", false},
                 Case{"wait .5", false},
                 Case{"wait 5.", false},
                 Case{"wait 315360001", false},
                 Case{"clock +", false},
                 Case{"clock +0x10", false},
                 Case{"grant apples 0x5", false},
                 Case{"grant apples +5", false},
                 Case{"grant apples 99999999999999999999", false},
                 Case{"scroll List 1e3", false},
                 Case{"scroll List --5", false},
                 Case{"clock set 2031-3-10 23:58:00", false},
                 Case{"clock set +031-03-10 23:58:00", false},
                 Case{"wait-until-log \"x\" 0x10", false},
                 Case{"tap Btn_Buy#x", false},
                 Case{"tap Btn_Buy#-1", false}}) {
    ScenarioResult error;
    bool parsed = ScenarioScript::Parse(std::string(c.line) + "\n", error).has_value();
    EXPECT_EQ(parsed, c.ok) << c.line;
    if (!c.ok) {
      EXPECT_TRUE(error.badNumber) << c.line << " -> " << error.message;
    }
  }
  // A fault of the script itself is not a number's.
  ScenarioResult error;
  EXPECT_FALSE(ScenarioScript::Parse("key enter\n", error));
  EXPECT_FALSE(error.badNumber);
}

// Lists repeat a name on every row: NAME#K counts matches in the tree's order,
// PARENT/NAME looks inside one parent, and the two combine.
TEST(ScenarioObjectNames, TheKthMatchAndTheMatchInsideAParent) {
  FakeHost host;
  std::vector<std::string> tapped;
  // Makes a button that records its tag when tapped, so the order of the tags tells which of the
  // equally named buttons a script reached. The tag is captured by value because the listener runs
  // after this lambda has returned.
  auto button = [&](plat::GameObject* parent, const std::string& name, const std::string& tag) {
    plat::GameObject* b = host.rt.CreateObject(name, parent);
    b->button = plat::UiButton{};
    b->button->AddListener([&tapped, tag] { tapped.push_back(tag); });
    return b;
  };
  plat::GameObject* list = host.rt.CreateObject("List");
  for (int row = 0; row < 3; ++row) {
    plat::GameObject* r = host.rt.CreateObject("Row_" + std::to_string(row), list);
    button(host.rt.CreateObject("Card", r), "Btn_Buy", "row " + std::to_string(row));
  }
  // Created last, so its button would be match number 3 if inactive objects were counted. The
  // button itself stays switched on and is hidden through its row.
  plat::GameObject* hiddenRow = host.rt.CreateObject("Row_Hidden", list);
  button(hiddenRow, "Btn_Buy", "hidden");
  hiddenRow->SetActive(false);
  host.rt.Step();

  // K counts from 0, and no # means the first match: Btn_Buy is row 0 and Btn_Buy#2 is row 2. The
  // parent may be any ancestor, as List is two levels above Card. Card names three objects, so
  // Card/Btn_B*#2 counts across all of them and reaches row 2.
  EXPECT_TRUE(
      RunText(host, "tap Btn_Buy\ntap Btn_Buy#2\ntap Row_1/Btn_Buy\ntap List/Btn_Buy#1\ntap Card/Btn_B*#2\n").ok);
  EXPECT_EQ(tapped, (std::vector<std::string>{"row 0", "row 2", "row 1", "row 1", "row 2"}));
  // Row_0 holds a single button, so index 1 inside it is already out of range. The hidden button
  // is found neither by number nor through its row.
  for (const char* missing :
       {"tap Btn_Buy#3", "tap Row_Hidden/Btn_Buy", "tap Row_0/Btn_Buy#1", "expect-active Nobody/Btn_Buy"}) {
    ScenarioResult r = RunText(host, missing);
    EXPECT_FALSE(r.ok) << missing;
    EXPECT_NE(r.message.find("no active object named"), std::string::npos) << missing << " -> " << r.message;
  }
  EXPECT_TRUE(RunText(host, "expect-active Row_2/Btn_Buy\nexpect-inactive Btn_Buy#3\n").ok);
}

TEST(ScenarioSettings, TheOpeningSettingsAreThoseBeforeAnyOtherCommand) {
  ScenarioResult error;
  auto script = ScenarioScript::Parse(
      "# stand-ins\nsetting ads_standin_video_outcome none_ready\nsetting ads_standin_video_seconds 2\n"
      "wait 1\nsetting developer_menu true\n",
      error);
  ASSERT_TRUE(script) << error.message;
  // The first command that is not a setting closes the opening block: the two settings before wait
  // 1 are returned and developer_menu is left out. The comment line does not count as a command.
  auto opening = script->OpeningSettings();
  EXPECT_EQ(opening.size(), 2u);
  EXPECT_EQ(opening["ads_standin_video_outcome"], plat::Json("none_ready"));
  // An unquoted 2 becomes a JSON number, while none_ready stays a string.
  EXPECT_EQ(opening["ads_standin_video_seconds"], plat::Json(2));
  EXPECT_FALSE(opening.count("developer_menu"));
}

// A long line costs memory in proportion to its length, not its square.
TEST(ScenarioParsing, AMegabyteLineParsesWithoutACopyOfItsRestPerWord) {
  // Each " ab" adds 3 bytes, giving about 350,000 words in one megabyte. Copying the rest of the
  // line for each word would move half a megabyte on average, over 180 GB in total, so such a
  // parser would show up as a test that hardly ends.
  std::string words = "expect-log";
  while (words.size() < (1u << 20)) words += " ab";
  ScenarioResult error;
  auto script = ScenarioScript::Parse(words + "\n", error);
  EXPECT_FALSE(script);  // more words than any command takes
  EXPECT_EQ(error.message, "expect-log: wrong number of arguments");
  // The opposite shape: one quoted word of a megabyte, which must come back whole and without its
  // quotes.
  auto quoted = ScenarioScript::Parse("expect-log \"" + std::string(1 << 20, 'q') + "\"\n", error);
  ASSERT_TRUE(quoted) << error.message;
  EXPECT_EQ(quoted->commands()[0].args[0].size(), size_t(1) << 20);
}
