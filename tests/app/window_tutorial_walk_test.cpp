// A newcomer plays the first-run tutorial in the window, by mouse clicks on
// what the screen shows, waiting a while before every click, and reaches the
// normal game. At every spotlight the hole shows its target, a click in the
// hole reaches it, and neither the guide paw nor the dialogue hides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/AlphaModule.h"
#include "progression/TutorialManager.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "progression/UI_Tutorial.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "shop/HairManager.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

bool Within(const GameObject* obj, const GameObject* ancestor) {
  for (; obj; obj = obj->parent())
    if (obj == ancestor) return true;
  return false;
}

// The tap the lesson waits for: on its target, or on any dropped item, since
// either collects them all.
bool LeadsOn(const GameObject* hit, const GameObject* target) {
  auto dropped = [](const GameObject* o) { return o && o->name.rfind("Item_", 0) == 0; };
  return Within(hit, target) || (dropped(hit) && dropped(target));
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

float Area(const Rect& r) { return r.Empty() ? 0 : r.w * r.h; }

// What the player sees of an object: its own drawing and its children's.
Rect Drawn(const FrameLayout& layout, const GameObject* obj) {
  Rect all;
  for (const DrawItem& item : layout.items())
    if (Within(item.object.get(), obj) && !item.rect.Empty())
      all = Union(all, item.clip ? item.clip->Intersect(item.rect) : item.rect);
  return all;
}

// The hole is what the four dark panels leave open.
Rect Hole(const FrameLayout& layout, const AlphaModule& spotlight) {
  if (spotlight.Side_Panel.size() < 4) return {};
  const DrawItem* left = layout.Find(spotlight.Side_Panel[0]);
  const DrawItem* right = layout.Find(spotlight.Side_Panel[1]);
  const DrawItem* top = layout.Find(spotlight.Side_Panel[2]);
  const DrawItem* bottom = layout.Find(spotlight.Side_Panel[3]);
  if (!left || !right || !top || !bottom) return {};
  const float x0 = left->rect.x + left->rect.w, y0 = top->rect.y + top->rect.h;
  return {x0, y0, right->rect.x - x0, bottom->rect.y - y0};
}

class TutorialWalkFixture : public WindowHarness {
 protected:
  bool DialogueShown() const { return GameManager::instance->Tutorial_Canvas->activeInHierarchy(); }

  // Lets `seconds` of the game pass at the window's pace.
  void Wait(WindowFrontEnd& fe, double seconds) {
    for (double left = seconds; left > 1e-9; left -= 0.25) fe.Frame(std::min(left, 0.25));
    Settle(fe);
  }

  // A click where the player sees the object (its middle, or the part of it
  // nearest the middle that nothing covers); false when it is not drawn.
  bool ClickOn(WindowFrontEnd& fe, GameObject* obj) {
    const Rect shown = Drawn(fe.layout(), obj);
    if (shown.Empty()) return false;
    float atX = shown.CentreX(), atY = shown.CentreY();
    GameObject* hit = fe.layout().HitTest(atX, atY);
    const std::string cover = hit ? hit->name : std::string("nothing");
    float best = -1;
    for (int i = 1; i < 8 && !Within(hit, obj); ++i)
      for (int j = 1; j < 8; ++j) {
        const float x = shown.x + shown.w * i / 8, y = shown.y + shown.h * j / 8;
        const float d = std::hypot(x - shown.CentreX(), y - shown.CentreY());
        if ((best < 0 || d < best) && Within(fe.layout().HitTest(x, y), obj)) best = d, atX = x, atY = y;
      }
    EXPECT_TRUE(Within(hit, obj) || best >= 0) << obj->name << " is hidden where it is drawn, under " << cover;
    Tap(fe, fe.ScreenToWindow({atX, atY, 0}));
    return true;
  }

  // The lines leave the menu bar they talk about in sight, the speaker has a
  // name of its own, and Skip stays clear of a system message.
  void ExpectFairDialogue(WindowFrontEnd& fe, Runtime& rt, int& messagesSeen) {
    const FrameLayout& layout = fe.layout();
    const Rect lines = Drawn(layout, rt.FindActive("Tutorial_Box"));
    ASSERT_FALSE(lines.Empty());
    for (const char* button : {"Btn_Facility", "Btn_Staff", "Btn_Promote", "Btn_Menu"}) {
      GameObject* obj = rt.FindActive(button);
      ASSERT_TRUE(obj) << button;
      EXPECT_TRUE(lines.Intersect(Drawn(layout, obj)).Empty()) << "the lines cover " << button;
    }
    GameObject* name = UI_Tutorial::instance->Tutorial_Name;
    EXPECT_NE(name->label->text, Json_TextData::Text("Tutorial_Name_Staff")) << "the speaker is nameless";
    if (GameObject* message = rt.FindActive("Panel_SystemMessage")) {
      ++messagesSeen;
      EXPECT_TRUE(Drawn(layout, rt.FindActive("Btn_Skip")).Intersect(Drawn(layout, message)).Empty())
          << "Skip sits on the system message";
    }
  }

  void Keep(WindowFrontEnd& fe, const std::string& name) {
    const char* dir = std::getenv("SNUGSHOP_KEEP_SCREENSHOTS");
    if (!dir) return;
    fe.Frame(0);
    ScreenCapture::CaptureToPng(std::filesystem::path(dir) / (name + ".png"));
  }

  // The spotlight on screen: the hole shows its target, a click in the hole
  // on it reaches it, the paw leaves the hole clear.
  void ExpectFairSpotlight(WindowFrontEnd& fe, GameObject* target, const std::string& step) {
    const FrameLayout& layout = fe.layout();
    auto* spotlight = TutorialManager::instance->Tutorial_Alpha->GetComponent<AlphaModule>();
    const Rect hole = Hole(layout, *spotlight);
    const Rect shown = Drawn(layout, target);
    ASSERT_FALSE(hole.Empty()) << step;
    ASSERT_FALSE(shown.Empty()) << step << ": " << target->name << " is not drawn";
    EXPECT_GE(Area(hole.Intersect(shown)), 0.9f * Area(shown))
        << step << ": the hole shows too little of " << target->name;
    EXPECT_TRUE(hole.Contains(shown.CentreX(), shown.CentreY())) << step << ": " << target->name << "'s middle is dark";
    GameObject* hit = layout.HitTest(shown.CentreX(), shown.CentreY());
    EXPECT_TRUE(LeadsOn(hit, target)) << step << ": a click in the hole reaches " << (hit ? hit->name : "nothing")
                                      << ", not " << target->name;
    // Panels that meet on a fraction of a pixel overlap when drawn: a dark line across the screen.
    for (size_t i = 0; i < spotlight->Side_Panel.size(); ++i) {
      const Rect a = layout.Find(spotlight->Side_Panel[i])->rect;
      for (float edge : {a.x, a.y, a.x + a.w, a.y + a.h})
        EXPECT_NEAR(edge, std::round(edge), 0.01f) << step << ": panel " << i << " ends inside a pixel";
      for (size_t j = i + 1; j < spotlight->Side_Panel.size(); ++j)
        EXPECT_EQ(Area(a.Intersect(layout.Find(spotlight->Side_Panel[j])->rect)), 0.0f)
            << step << ": panels " << i << " and " << j << " overlap";
    }
    if (GameObject* paw = TutorialManager::instance->Tutorial_Guide; paw->activeInHierarchy()) {
      const Rect hand = Drawn(layout, paw);
      EXPECT_TRUE(hand.Intersect(hole).Empty()) << step << ": the paw covers part of the hole";
    }
  }

  struct Walk {
    WindowFrontEnd& fe;
    Runtime& rt;
    double pause;
    std::string tag;
    std::vector<std::string> steps{};
    int shot = 0, group = 0, clicks = 0, messagesSeen = 0;
  };

  // Plays on by clicks, as a newcomer would, while `going`: reads the lines,
  // closes a card that came up over the room, keeps the hire, clicks what
  // the spotlight shows, and waits `pause` seconds before every click.
  void Follow(Walk& w, const std::function<bool()>& going, double maxSeconds) {
    WindowFrontEnd& fe = w.fe;
    auto* tutorial = TutorialManager::instance;
    const double end = w.rt.time() + maxSeconds;
    auto keep = [&](const std::string& what) { Keep(fe, w.tag + std::to_string(++w.shot) + "_" + what); };
    while (going() && w.rt.time() < end && !HasFatalFailure()) {
      Wait(fe, w.pause);
      if (DialogueShown()) {
        if (UI_Tutorial::instance->Group() != w.group) {
          w.group = UI_Tutorial::instance->Group();
          keep("lines_" + std::to_string(w.group));
        }
        ExpectFairDialogue(fe, w.rt, w.messagesSeen);
        ASSERT_TRUE(ClickOn(fe, w.rt.FindActive("Btn_Next")));
        ++w.clicks;
        continue;
      }
      GameObject* target = tutorial->Spotlight_Target();
      // A card over the room is read and closed first; the spotlight waits for it.
      if (GameObject* card = w.rt.popups().Visible(UI_DictionaryInfo_Guest::kPopup); card && !Within(target, card)) {
        EXPECT_FALSE(target) << "the spotlight's target is under the card";
        keep("card");
        ASSERT_TRUE(ClickOn(fe, card->Find("Button_Close")));
        ++w.clicks;
        continue;
      }
      if (GameObject* card = w.rt.popups().Visible(UI_Staff_Employee_Result::kPopup); card && !target) {
        keep("hired");
        ASSERT_TRUE(ClickOn(fe, card->Find("Btn_Pick")));
        ++w.clicks;
        continue;
      }
      if (!target) {
        // A finished wig is put on display from the stand; otherwise a guest walks in, a massage runs.
        if (!w.rt.popups().IsAnyVisible() && TutorialManager::Undone(&Json_Tutorial::Tutorial_Sale_Wig) &&
            !TutorialManager::Undone(&Json_Tutorial::Tutorial_Craft_Wig))
          if (GameObject* stand = w.rt.FindActive("Hair_SaleStand")) ClickOn(fe, stand);
        Wait(fe, 0.5);
        continue;
      }
      // The hole still glides to its target: the player's eye follows it first.
      if (tutorial->Tutorial_Alpha->GetComponent<AlphaModule>()->Moving()) {
        Wait(fe, 0.1);
        continue;
      }
      const std::string step = tutorial->Current_Step();
      if (w.steps.empty() || w.steps.back() != step) {
        w.steps.push_back(step);
        Wait(fe, AlphaModule::kMoveSeconds);  // the paw glides to its place
        if (tutorial->Spotlight_Target() != target) continue;
        keep(step);
      }
      ExpectFairSpotlight(fe, target, step);
      // The player aims at what the hole shows.
      const Rect shown = Drawn(fe.layout(), target);
      Tap(fe, fe.ScreenToWindow({shown.CentreX(), shown.CentreY(), 0}));
      ++w.clicks;
      for (int i = 0; i < 3; ++i) fe.Frame(Runtime::kFixedStep);
    }
  }
};

class WindowTutorialWalkTest : public TutorialWalkFixture, public ::testing::WithParamInterface<double> {};
class WindowWigLessonsTest : public TutorialWalkFixture {};

TEST_P(WindowTutorialWalkTest, ANewcomerClicksThroughTheWholeTutorialToTheNormalGame) {
  const double pause = GetParam();
  GameOnDisk game(TempFile("game_tutorial_walk"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.Boot(false));
  auto* gm = GameManager::instance;
  Walk walk{fe, game.rt, pause, "walk" + std::to_string(int(pause)) + "_"};
  Follow(
      walk, [gm] { return !gm->isGameInitialize; }, 600 + 60 * pause);
  ASSERT_TRUE(gm->isGameInitialize) << "stuck at " << TutorialManager::instance->Current_Step() << " after "
                                    << walk.clicks << " clicks";
  EXPECT_TRUE(Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Complete));
  EXPECT_FALSE(game.rt.FindActive("Btn_Allskip"));
  const std::vector<std::string> lessons = {
      "Tutorial_Facility_Step1", "Tutorial_Facility_Step2",     "Tutorial_Promote_Step1",     "Tutorial_Employee_Step1",
      "Tutorial_Employee_Step2", "Tutorial_Employee_Step3",     "Tutorial_Employee_Step4",    "Tutorial_Skill_Step1",
      "Tutorial_Skill_Step2",    "Tutorial_Skill_Step3",        "Tutorial_Working_Step1",     "Tutorial_Working_Step2",
      "Tutorial_Rest_Step1",     "Tutorial_Rest_Step2",         "Tutorial_Rest_Step3",        "Tutorial_Rest_Step2",
      "Tutorial_Rest_Step4",     "Tutorial_Rest_Instant_Step1", "Tutorial_Rest_Instant_Step2"};
  EXPECT_EQ(walk.steps, lessons);
  // The skill's "learned" message comes up with the next lines.
  if (pause == 0) {
    EXPECT_GT(walk.messagesSeen, 0);
  }
  Keep(fe, walk.tag + "normal_game");
}

INSTANTIATE_TEST_SUITE_P(Pauses, WindowTutorialWalkTest, ::testing::Values(0.0, 3.0, 10.0),
                         [](const auto& info) { return "Wait" + std::to_string(int(info.param)) + "s"; });

// The wig lessons, once the hair room opens: from buying the sale stand to the first wig on display.
TEST_F(WindowWigLessonsTest, AShopkeeperClicksThroughThemFromTheStandToTheFirstWigOnDisplay) {
  GameOnDisk game(TempFile("game_tutorial_wigs"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  HairManager::instance->Cheat_HairOpen();
  ResourcesManager::instance->Update_Apple("+", 10000000, 0);
  ResourcesManager::instance->Update_Honor("+", 100000, 0);
  for (const auto& name : game.rt.popups().VisibleNames()) game.rt.popups().Hide(name);
  ScreenControl::instance->SwipeToHair();
  Wait(fe, 2);
  for (const auto& name : game.rt.popups().VisibleNames()) game.rt.popups().Hide(name);
  Settle(fe);
  ASSERT_TRUE(ClickOn(fe, game.rt.FindActive("Hair_SaleStand")));
  Wait(fe, 0.5);
  GameObject* buy = game.rt.popups().Visible("UI-Popup_Facility_Info_Hair");
  ASSERT_TRUE(buy);
  ASSERT_TRUE(ClickOn(fe, buy->Find("Button_Buy")));
  Wait(fe, 0.5);
  ASSERT_EQ(UI_Tutorial::instance->Group(), 180);

  Walk walk{fe, game.rt, 1.0, "wigs_"};
  Follow(
      walk, [] { return TutorialManager::Undone(&Json_Tutorial::Tutorial_Salestand_Complete); }, 300);
  EXPECT_FALSE(TutorialManager::Undone(&Json_Tutorial::Tutorial_Salestand_Complete));
  const std::vector<std::string> lessons = {
      "Tutorial_Craft_Wig_Step1", "Tutorial_Craft_Wig_Step2", "Tutorial_Craft_Wig_Step3", "Tutorial_Craft_Wig_Step4",
      "Tutorial_Craft_Wig_Step5", "Tutorial_Sale_Wig_Step1",  "Tutorial_Sale_Wig_Step2"};
  EXPECT_EQ(walk.steps, lessons);
  Keep(fe, walk.tag + "done");
}

}  // namespace
