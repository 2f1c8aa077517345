#pragma once
// A booted game for end-to-end tests: a runtime on a virtual clock, an Env with
// a MemoryBackend at a fixed start time, in-memory prefs, a fixed device id,
// the social-login stand-in, resources from the source tree, scenes registered.
//
//   TEST_F(GameFixture, Something) {
//     ASSERT_TRUE(BootToMain());
//     player.Tap("Button_Store");
//     RunFor(60);
//   }
#include <gtest/gtest.h>

#include <string>

#include "platform/datetime.h"
#include "platform/env.h"
#include "platform/memory_backend.h"
#include "platform/runtime.h"
#include "platform/social_standin.h"
#include "support/TestPlayer.h"

class GameFixture : public ::testing::Test {
 public:
  static constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
  // A Wednesday at noon (UTC): daytime, far from a day boundary.
  static plat::DateTime StartTime() { return plat::DateTime::FromCivil(2024, 5, 1, 12, 0, 0); }

 protected:
  GameFixture();
  ~GameFixture() override;

  // Title, login, loading and the main scene's start-up sequence; false when
  // the main scene did not finish starting within the time. A new player's
  // tutorial is skipped with the dialogue's skip-all, so the normal game runs.
  bool BootToMain(double maxSeconds = 10);
  // A new guest left in the first-run tutorial: its first dialogue is shown and
  // the game stays before initialisation with the shop empty.
  bool BootIntoTutorial(double maxSeconds = 10);
  // A player who has finished the tutorial (with nothing of the first shop
  // granted), back for another run of the game.
  bool BootReturningPlayer(double maxSeconds = 20);
  // From the title again (as after a long pause), up to the end of start-up.
  bool RunUntilMainStarted(double maxSeconds = 10);
  void RunFor(double seconds) { rt.RunFor(seconds); }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    return rt.RunUntil(condition, maxSeconds);
  }
  // The app goes to the background for that long (server and device clocks move on), then resumes.
  void Pause(double seconds);
  // Time away with the game closed: the server clock moves, the game does not run.
  void AdvanceServerTime(double seconds);
  void SetInternet(bool on) { env.device.internetReachable = on; }
  // True when a log line containing the text appeared since the fixture began.
  static bool Logged(const std::string& fragment);
  static int CountLogged(const std::string& fragment);
  // Apples as saved on the back-end for this player; -1 when nothing is saved.
  int SavedApples();
  // The count of the first achievement row of that type; -1 when there is none.
  static int AchievementCount(int type);

  plat::Env env;  // declared first: the runtime's objects go while the facilities still exist
  plat::Runtime rt;
  plat::MemoryBackend* backend = nullptr;  // owned by env
  plat::SocialStandin* social = nullptr;   // owned by env
  TestPlayer player{rt};
};
