/*
 * Registers the core popups with the runtime, then creates the cheat manager's object and adds a
 * frame checker when the game manager has a FrameCheck object.
 */
#include "app/common/core_popups.h"

#include "app/common/popups/popups.h"
#include "core/CheatManager.h"
#include "core/FrameChecker.h"
#include "core/GameManager.h"

void BuildCorePopups(plat::Runtime& rt, GameManager* gm) {
  RegisterMenu(rt);
  RegisterOption(rt);
  RegisterLanguage(rt);
  RegisterRename(rt);
  RegisterStoreName(rt);
  RegisterCheat(rt);
  RegisterFBLogin(rt);
  rt.CreateObject("CheatManager")->AddComponent<CheatManager>();
  if (gm && gm->FrameCheck) gm->FrameCheck->AddComponent<FrameChecker>();
}
