#pragma once
// The tutorial's side of the main scene: the dialogue on the game manager's
// tutorial canvas, the spotlight with its guide paw on a canvas of its own,
// the promote counter and the rest room's hiring board.
#include "platform/runtime.h"

class GameManager;

void BuildTutorial(plat::Runtime& rt, GameManager& gm);
