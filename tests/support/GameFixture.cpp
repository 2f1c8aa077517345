#include "support/GameFixture.h"

#include "app/common/scenes.h"
#include "core/GameManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Tutorial.h"

GameFixture::GameFixture() {
  // The log and the random generator are static and outlive a fixture, so both are reset here for
  // tests to start alike.
  plat::Log::Clear();
  plat::Random::Seed(1);
  env.device.SetIdentifierForTest(kDeviceId);
  env.device.SetBootTime(StartTime());
  auto be = std::make_unique<plat::MemoryBackend>(StartTime());
  // Taken before the move below, which leaves the unique_ptr null.
  backend = be.get();
  // Reads the device flag each time it is asked, so a later SetInternet also reaches the back-end.
  backend->SetReachability([this] { return env.device.internetReachable; });
  env.backend = std::move(be);
  auto so = std::make_unique<plat::SocialStandin>();
  social = so.get();
  env.social = std::move(so);
  RegisterScenes(rt);
}

GameFixture::~GameFixture() = default;

bool GameFixture::BootToMain(double maxSeconds) {
  StartGame(rt);
  if (!RunUntilMainStarted(maxSeconds)) return false;
  // A newcomer's first lines offer the skip-all: press it, for the normal game.
  if (Json_Tutorial::instance && !Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Complete) &&
      !player.Tap("Tutorial_Dialogue/Btn_Allskip")) {
    ADD_FAILURE() << "a new shop's tutorial shows no skip-all to press";
    return false;
  }
  return true;
}

bool GameFixture::RunUntilMainStarted(double maxSeconds) {
  rt.Step();  // a scene load asked for just now happens on the next step
  return rt.RunUntil(
      [] {
        return plat::Runtime::Current().activeScene() == "Main" && GameManager::instance &&
               !GameManager::instance->IsCoroutineRunning("GameInitialize");
      },
      maxSeconds);
}

bool GameFixture::BootIntoTutorial(double maxSeconds) {
  StartGame(rt);
  return RunUntilMainStarted(maxSeconds);
}

// Starts the game twice, and maxSeconds applies to each start, so the whole call can take about
// twice that.
bool GameFixture::BootReturningPlayer(double maxSeconds) {
  if (!BootIntoTutorial(maxSeconds) || !Json_Tutorial::instance) return false;
  Json_Tutorial::instance->Complete_Tutorial_All_Skip();
  env.prefs->SetInt("GetAttendReward", 1);
  rt.RunFor(1.0);
  rt.LoadScene(0);
  return RunUntilMainStarted(maxSeconds);
}

void GameFixture::Pause(double seconds) {
  rt.SetPaused(true);
  // Both clocks move while the runtime is paused, so the game finds the whole absence at once when
  // it resumes.
  AdvanceServerTime(seconds);
  env.device.AdvanceClock(seconds);
  rt.SetPaused(false);
}

void GameFixture::AdvanceServerTime(double seconds) { backend->AdvanceServerTime(seconds); }

bool GameFixture::Logged(const std::string& fragment) { return plat::Log::Contains(fragment); }

int GameFixture::CountLogged(const std::string& fragment) {
  int n = 0;
  for (const auto& line : plat::Log::Lines())
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

int GameFixture::SavedApples() {
  auto rec = backend->PeekUserData(backend->LoggedInPlayerId(), "UserData");
  auto json = rec ? plat::ParseJson(rec->value) : std::nullopt;
  // A record that is absent, is not valid JSON or lacks the apple field gives -1, which keeps
  // those cases apart from a saved 0.
  return json && json->contains("UserData_Apple") ? (*json)["UserData_Apple"].get<int>() : -1;
}

int GameFixture::AchievementCount(int type) {
  for (auto& row : Json_Achievement_Quest::instance->List_Achievement_Quest)
    if (int(row->Achievement_Quest_Type) == type) return int(row->Achievement_Quest_Count);
  return -1;
}
