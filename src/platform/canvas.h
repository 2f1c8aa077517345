#pragma once
// Which objects are screen-space UI. A canvas is an object whose name contains
// "Canvas" ("PopupCanvas", "Canvas_SystemMessage", "Tutorial_Canvas"), or one
// directly under the scene root (or the survivors' root) on the sorting layer
// "UI"; an object lies in the outermost canvas among its ancestors. Drawing,
// tapping and whatever measures a UI object on screen all go by this one rule.
#include "platform/object.h"

namespace plat {

class Runtime;

// The outermost canvas `obj` lies in (itself included); null for a world object.
const GameObject* OutermostCanvas(const Runtime& rt, const GameObject* obj);

}  // namespace plat
