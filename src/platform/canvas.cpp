/*
 * Climbs an object's parents to tell screen UI from world objects, stopping short of the two
 * roots.
 */
#include "platform/canvas.h"

#include <string>

#include "platform/runtime.h"

namespace plat {

namespace {
bool IsRoot(const Runtime& rt, const GameObject* o) { return o == rt.sceneRoot() || o == rt.persistentRoot(); }
}  // namespace

const GameObject* OutermostCanvas(const Runtime& rt, const GameObject* obj) {
  const GameObject* canvas = nullptr;
  for (const GameObject* o = obj; o && !IsRoot(rt, o); o = o->parent()) {
    const bool topLevel = !o->parent() || IsRoot(rt, o->parent());
    // No break on a match: a higher canvas found later replaces it, so the outermost wins.
    if (o->name.find("Canvas") != std::string::npos || (topLevel && o->sortingLayer == "UI")) canvas = o;
  }
  return canvas;
}

}  // namespace plat
