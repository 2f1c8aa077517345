#pragma once
// The ranking prototype's scenes and the remote-asset and entity-file samples,
// kept apart from the game: no game scene leads to them. A developer starts one by name with
// the settings "developer_menu" on and "developer_start_scene" naming it.
#include <string>

#include "platform/runtime.h"

void RegisterPrototypeScenes(plat::Runtime& rt);
bool IsPrototypeScene(const std::string& name);
