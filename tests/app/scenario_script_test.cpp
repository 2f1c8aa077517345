/*
 * Runs whole scenario texts against a fake host and reads back the result, the calls the host
 * received, what it printed and how far game time moved. A script is parsed completely before its
 * first command runs, so a broken line leaves the host untouched. A command that fails while
 * running ends in a result with its line and a message. Each test first sets up the objects,
 * popups or saved records that its script will look for.
 */
#include <gtest/gtest.h>

#include "app/common/ScenarioScript.h"
#include "support/FakeScenarioHost.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"

TEST(ScenarioScript, BrokenLinesFailWithTheirLineNumberBeforeAnythingRuns) {
  struct Case {
    const char* text;
    int line;
  };
  for (Case c : {Case{"wait 1\njump 3\n", 2}, Case{"# note\n\nwait soon\n", 3}, Case{"key enter\n", 1},
                 Case{"expect-saved UserData UserData_Apple ~ 3\n", 1}, Case{"clock 30\n", 1}, Case{"restart now\n", 1},
                 Case{"wait -1\n", 1}}) {
    FakeHost host;
    ScenarioResult r = RunText(host, c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.rt.unscaledTime(), 0.0) << "nothing may run before the whole script parsed";
  }
}

TEST(ScenarioScript, WaitsTapsAndChecksTheLogSinceTheLastCheck) {
  FakeHost host;
  plat::GameObject* button = host.rt.CreateObject("Button_Start_1");
  int clicks = 0;
  button->button = plat::UiButton{};
  button->button->AddListener([&] {
    ++clicks;
    plat::Log::Info("started the service");
  });
  ScenarioResult r =
      RunText(host, "wait 2\ntap Button_Start*\nexpect-log started the service\nexpect-log started the service\n");
  EXPECT_EQ(clicks, 1);
  // The script takes the wait's 2 s and one frame of 1/60 s more. The tap name ends in a wildcard
  // and finds Button_Start_1.
  EXPECT_NEAR(host.rt.unscaledTime(), 2.0 + 1.0 / 60, 1e-6);
  EXPECT_FALSE(r.ok);  // the second check finds no new line
  EXPECT_EQ(r.line, 4);

  ScenarioResult missing = RunText(host, "tap Nobody\n");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("Nobody"), std::string::npos);
}

TEST(ScenarioScript, PopupsAndHostCommands) {
  FakeHost host;
  // The builder may be empty, because the script looks for the popup by its name and not by its
  // content.
  host.rt.popups().Register("UI-Popup_GameExit", [](plat::GameObject&) {});
  host.rt.popups().Show("UI-Popup_GameExit");
  EXPECT_TRUE(RunText(host, "expect-popup UI-Popup_GameExit\nexpect-no-popup UI-Popup_NeedInternet\n").ok);
  EXPECT_FALSE(RunText(host, "expect-no-popup UI-Popup_GameExit\n").ok);
  EXPECT_TRUE(RunText(host, "pause 300\ninternet off\nclock +3600\nrestart\n").ok);
  // A restart reaches the host as a quit followed by a start, and clock +3600 arrives without its
  // sign. The popup checks before it leave no call behind.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"pause 300", "internet off", "clock 3600", "quit", "start"}));
}

TEST(ScenarioScript, SavedValuesByPathAndComparison) {
  FakeHost host;
  host.saved["UserData"] = R"({"UserData_Apple":1500,"UserData_Name":"Shop"})";
  // Records are kept as JSON text under their key. A path such as [1].Massage_get counts from 0
  // and so reads the entry with index 10101.
  host.saved["Object_Massage"] = R"([{"index":10100,"Massage_get":0},{"index":10101,"Massage_get":1}])";
  struct Case {
    const char* line;
    bool ok;
  };
  // A path past the end, here [2] in a list of two, fails its check just as a key that was never
  // saved does.
  for (Case c : {Case{"expect-saved UserData UserData_Apple > 1000", true},
                 Case{"expect-saved UserData UserData_Apple = 1500", true},
                 Case{"expect-saved UserData UserData_Apple < 1000", false},
                 Case{"expect-saved UserData UserData_Name = Shop", true},
                 Case{"expect-saved Object_Massage [1].Massage_get = 1", true},
                 Case{"expect-saved Object_Massage [2].Massage_get = 1", false},
                 Case{"expect-saved Object_Massage [0].Massage_get != 0", false},
                 Case{"expect-saved Missing_Key a = 1", false}}) {
    EXPECT_EQ(RunText(host, c.line).ok, c.ok) << c.line;
  }
  // Dumping a key without a record is not a failure: the script goes on and prints a note instead.
  EXPECT_TRUE(RunText(host, "dump UserData\ndump Nothing\n").ok);
  ASSERT_EQ(host.printed.size(), 2u);
  EXPECT_NE(host.printed[0].find("1500"), std::string::npos);
  EXPECT_NE(host.printed[1].find("nothing saved"), std::string::npos);
}
