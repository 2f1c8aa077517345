// The tutorial's spotlight in the window: a tap inside its hole reaches what the
// hole shows, a tap anywhere else lands on the dark panels around it.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "progression/TutorialManager.h"
#include "shop/MassageManager.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

class WindowTutorialTest : public WindowHarness {};

TEST_F(WindowTutorialTest, OnlyTheSpotlightsHoleLetsATapThrough) {
  GameOnDisk game(TempFile("game_tutorial"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.Boot(false));
  for (int page = 0; page < 10 && GameManager::instance->Tutorial_Canvas->activeSelf(); ++page) {
    game.rt.Tap(game.rt.FindActive("Btn_Next"));
    game.rt.RunFor(0.1);
  }
  auto* tutorial = TutorialManager::instance;
  ASSERT_EQ(tutorial->Current_Step(), "Tutorial_Facility_Step1");
  game.rt.RunFor(0.2);
  Settle(fe);

  GameObject* table = MassageManager::instance->List_Massage[0];
  const DrawItem* shown = fe.layout().Find(table);
  ASSERT_TRUE(shown);
  EXPECT_EQ(fe.layout().HitTest(shown->rect.CentreX(), shown->rect.CentreY()), table)
      << "the hole shows the first table";
  for (const char* elsewhere : {"Btn_Menu", "Btn_Staff", "Spot_Massage_Table_1"}) {
    GameObject* obj = game.rt.FindActive(elsewhere);
    const DrawItem* item = fe.layout().Find(obj);
    ASSERT_TRUE(item) << elsewhere;
    GameObject* hit = fe.layout().HitTest(item->rect.CentreX(), item->rect.CentreY());
    EXPECT_NE(hit, obj) << elsewhere << " is covered by the spotlight";
  }

  // A click in the hole opens the table's purchase, and the hole glides onto its buy button.
  Tap(fe, fe.ScreenToWindow({shown->rect.CentreX(), shown->rect.CentreY(), 0}));
  game.rt.RunFor(1.0);
  Settle(fe);
  ASSERT_EQ(tutorial->Current_Step(), "Tutorial_Facility_Step2");
  GameObject* buy = tutorial->Spotlight_Target();
  ASSERT_TRUE(buy);
  const DrawItem* button = fe.layout().Find(buy);
  ASSERT_TRUE(button);
  EXPECT_EQ(fe.layout().HitTest(button->rect.CentreX(), button->rect.CentreY()), buy);
}

}  // namespace
