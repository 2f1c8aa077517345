#include "support/GameFixture.h"

#include "app/common/scenes.h"
#include "core/GameManager.h"
#include "platform/log.h"
#include "platform/random.h"

GameFixture::GameFixture() {
  plat::Log::Clear();
  plat::Random::Seed(1);
  env.device.SetIdentifierForTest(kDeviceId);
  env.device.SetBootTime(StartTime());
  auto be = std::make_unique<plat::MemoryBackend>(StartTime());
  backend = be.get();
  env.backend = std::move(be);
  auto so = std::make_unique<plat::SocialStandin>();
  social = so.get();
  env.social = std::move(so);
  RegisterScenes(rt);
}

GameFixture::~GameFixture() = default;

bool GameFixture::BootToMain(double maxSeconds) {
  StartGame(rt);
  return rt.RunUntil(
      [] {
        return plat::Runtime::Current().activeScene() == "Main" && GameManager::instance &&
               !GameManager::instance->IsCoroutineRunning("GameInitialize");
      },
      maxSeconds);
}

void GameFixture::Pause(double seconds) {
  rt.SetPaused(true);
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
