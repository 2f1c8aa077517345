// The entity-file sample in the window: its immediate-mode controls are drawn,
// clicked with the mouse and typed into with the keyboard.
#include <gtest/gtest.h>

#include "services/PlayfabExample.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

class WindowPlayfabTest : public WindowHarness {};

TEST_F(WindowPlayfabTest, AFileIsCreatedAndLoadedWithTheMouseAndTheKeyboard) {
  GameOnDisk game(TempFile("game_playfab"));
  game.env.settings.Set("developer_menu", true);
  game.env.settings.Set("developer_start_scene", "Sample_PlayfabFiles");
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  StartGame(game.rt);
  game.rt.RunFor(0.5);
  Settle(fe);
  auto wait = [&](double seconds) {
    game.rt.RunFor(seconds);
    fe.Frame(0);
  };
  ASSERT_TRUE(ClickPath(fe, game.rt, "Login"));
  wait(0.5);
  ASSERT_TRUE(game.env.backend->IsLoggedIn());
  // The new file's name field is the only one while nothing is loaded.
  ASSERT_TRUE(ClickPath(fe, game.rt, "TextField 0"));
  PushText("notes.json");
  PushKey(SDLK_RETURN);
  for (int i = 0; i < 3; ++i) fe.Frame(Runtime::kFixedStep);
  ASSERT_TRUE(ClickPath(fe, game.rt, "Create notes.json")) << "the typed name reached the sample";
  wait(1);
  EXPECT_TRUE(Log::Contains("File upload success: notes.json"));
  ASSERT_TRUE(ClickPath(fe, game.rt, "(re)Load Files"));
  wait(1);
  GameObject* field = game.rt.FindActive("TextField 0");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->inputField->text, "{}");
  // Each control is drawn at its own screen rectangle, one column per file, the new file's after them.
  const struct {
    const char* name;
    Rect rect;
  } drawn[] = {{"LogOut", {0, 0, 100, 30}},
               {"(re)Load Files", {100, 0, 100, 30}},
               {"Label notes.json", {0, 60, 100, 30}},
               {"TextField 0", {0, 90, 100, 30}},
               {"Save notes.json", {0, 120, 100, 30}},
               {"TextField 1", {100, 60, 100, 30}},
               {"Create notes.json", {100, 90, 100, 60}}};
  for (const auto& d : drawn) {
    const GameObject* o = game.rt.FindActive(d.name);
    const DrawItem* item = o ? fe.layout().Find(o) : nullptr;
    ASSERT_TRUE(item) << d.name << " was not drawn";
    EXPECT_NEAR(item->box.x, d.rect.x, 0.5) << d.name;
    EXPECT_NEAR(item->box.y, d.rect.y, 0.5) << d.name;
    EXPECT_NEAR(item->box.w, d.rect.w, 0.5) << d.name;
    EXPECT_NEAR(item->box.h, d.rect.h, 0.5) << d.name;
  }
  ExpectPainted(fe, "playfab_sample.png");
}

}  // namespace
