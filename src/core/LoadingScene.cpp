#include "core/LoadingScene.h"

#include "platform/log.h"

void LoadingScene::Start_LoadScene() { plat::Log::Info("Start_LoadScene"); }
