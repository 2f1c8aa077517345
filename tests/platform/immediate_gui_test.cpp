// The immediate-mode interface on scene objects: clicks as events of their
// own, typed text kept until the caller changes it, unnamed controls hidden.
#include <gtest/gtest.h>

#include <functional>

#include "platform/camera.h"
#include "platform/immediate_gui.h"
#include "platform/runtime.h"

using namespace plat;

namespace {

// Lets each test supply its own interface as a function. With none set, a pass draws nothing.
class Panel : public GuiBehaviour {
 public:
  std::function<void(ImmediateGui&)> pass;
  void OnGUI(ImmediateGui& gui) override {
    if (pass) pass(gui);
  }
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  ImmediateGuiTest() {
    GameObject* obj = rt.CreateObject("Panel");
    // The component belongs to the scene in rt, so this pointer is good only while its object
    // lives.
    panel = obj->AddComponent<Panel>();
  }
  // Looks for an active object of that name, so a pass must have drawn the control first: step
  // before clicking. A failed ASSERT leaves only this helper, and the test goes on.
  void Click(const std::string& name) {
    GameObject* obj = rt.FindActive(name);
    ASSERT_TRUE(obj) << name;
    rt.Tap(obj);
  }
  Runtime rt;
  Panel* panel = nullptr;
};

TEST_F(ImmediateGuiTest, EachClickHasAPassOfItsOwnAndOnlyItsButtonAnswers) {
  int first = 0, second = 0;
  panel->pass = [&](ImmediateGui& gui) {
    if (gui.Button({0, 0, 100, 30}, "First")) ++first;
    if (gui.Button({100, 0, 100, 30}, "Second")) ++second;
  };
  rt.Step();
  // All three clicks wait for the one step that follows. If they shared a single pass, First would
  // count 1 instead of 2.
  Click("First");
  Click("First");
  Click("Second");
  rt.Step();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  rt.Step();
  EXPECT_EQ(first, 2) << "a click answers once";
}

TEST_F(ImmediateGuiTest, AClickOnAButtonThatChangedBeforeItsPassIsDropped) {
  bool loggedIn = false;
  int logins = 0, logouts = 0;
  panel->pass = [&](ImmediateGui& gui) {
    if (!loggedIn && gui.Button({0, 0, 100, 30}, "Login")) ++logins;
    if (loggedIn && gui.Button({0, 0, 100, 30}, "LogOut")) ++logouts;
  };
  rt.Step();
  Click("Login");
  // The pending click belongs to the button named Login. By its pass the same rectangle holds
  // LogOut, so matching by place would log the player out.
  loggedIn = true;  // an answer arrived before the click's pass
  rt.Step();
  EXPECT_EQ(logins, 0);
  EXPECT_EQ(logouts, 0) << "the click was on Login, not on what took its place";
  EXPECT_NE(rt.FindActive("LogOut"), nullptr);
  EXPECT_EQ(rt.FindActive("Login"), nullptr);
}

TEST_F(ImmediateGuiTest, TypedTextStandsUntilTheCallerGivesAnotherAndUnnamedControlsHide) {
  std::string text = "start";
  bool showField = true;
  panel->pass = [&](ImmediateGui& gui) {
    gui.Label({0, 0, 100, 30}, "Name");
    if (showField) text = gui.TextField({0, 30, 100, 30}, text);
  };
  rt.Step();
  GameObject* field = rt.FindActive("TextField 0");
  ASSERT_TRUE(field && field->inputField);
  EXPECT_EQ(field->inputField->text, "start");
  // Stands in for typing: the text changes on the object, and the next pass returns it to the
  // caller.
  field->inputField->text = "typed";
  rt.Step();
  EXPECT_EQ(text, "typed");
  // Differs from what the field last gave back, so the caller's text replaces the typed one.
  text = "reset";
  rt.Step();
  EXPECT_EQ(field->inputField->text, "reset");
  EXPECT_FLOAT_EQ(field->position.x, 50 - kScreenWidth / 2) << "placed by its rectangle's centre";
  // The rectangle's centre is (50, 45), measured down from the top left. The scene's origin is
  // mid-screen with y upwards, hence the halves and the changed sign.
  EXPECT_FLOAT_EQ(field->position.y, kScreenHeight / 2 - 45);
  // A control that the pass no longer names is not found as active any more, while the label,
  // still named, stays.
  showField = false;
  rt.Step();
  EXPECT_EQ(rt.FindActive("TextField 0"), nullptr);
  EXPECT_NE(rt.FindActive("Label Name"), nullptr);
}

}  // namespace
