#pragma once
// The game's scenes as builder functions: our replacement for scene files.
// Both front ends register them and start the game the same way.
#include "platform/runtime.h"

inline constexpr int kTitleSceneIndex = 0;
inline constexpr int kLoadingSceneIndex = 1;
inline constexpr int kMainSceneIndex = 2;

void RegisterScenes(plat::Runtime& rt);
// Loads the title scene; the game then runs on the runtime's steps.
void StartGame(plat::Runtime& rt);

void BuildTitleScene(plat::Runtime& rt);
void BuildLoadingScene(plat::Runtime& rt);
void BuildMainScene(plat::Runtime& rt);
