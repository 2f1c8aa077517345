/*
 * Builds popups from registered templates and keeps weak references to the copies, so one
 * destroyed elsewhere simply reads as null. Get makes an inactive copy under a shared canvas, Show
 * activates it, and Hide deactivates and destroys it. The queries work from the same list and
 * count a copy as visible only while it is active in the hierarchy and not waiting to be
 * destroyed.
 */
#include "platform/popup.h"

#include <algorithm>

#include "platform/runtime.h"

namespace plat {

std::vector<std::string> PopupManager::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, build] : templates_) names.push_back(name);
  return names;
}

void PopupManager::Register(const std::string& name, Template build) { templates_[name] = std::move(build); }

GameObject* PopupManager::canvas() {
  // The reference reads as null once the canvas object is gone, so the next call makes a new one.
  if (!canvas_) {
    GameObject* c = rt_.CreateObject("PopupCanvas");
    c->sortingLayer = "UI";
    c->sortingOrder = 100;
    canvas_ = c->Ref();
  }
  return canvas_.get();
}

GameObject* PopupManager::Get(const std::string& name) {
  auto it = templates_.find(name);
  if (it == templates_.end()) return nullptr;
  GameObject* root = rt_.CreateObject(name, canvas());
  // Switched off before the template runs, so a copy does not count as visible until Show.
  root->SetActive(false);
  {
    BuildScope scope(rt_);
    it->second(*root);
  }
  // A copy's place in the list is fixed here, not at Show; TopVisible searches this order from the
  // end.
  copies_.push_back(root->Ref());
  return root;
}

void PopupManager::Show(GameObject* popup) {
  if (!popup) return;
  popup->SetActive(true);
}

GameObject* PopupManager::Show(const std::string& name) {
  GameObject* p = Get(name);
  Show(p);
  return p;
}

void PopupManager::Hide(const std::string& name) {
  for (auto& ref : copies_) {
    GameObject* o = ref.get();
    if (o && o->name == name && !o->destroyPending()) {
      o->SetActive(false);
      rt_.Destroy(o);
    }
  }
  // Removal waits until the loop is over, as erasing inside it would invalidate its iterators.
  // Dead references to other popups go too.
  std::erase_if(copies_, [](const ObjRef& r) { return !r || r->destroyPending(); });
}

GameObject* PopupManager::Visible(const std::string& name) const {
  for (auto& ref : copies_) {
    GameObject* o = ref.get();
    if (o && o->name == name && !o->destroyPending() && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

bool PopupManager::IsVisible(const std::string& name) const { return Visible(name) != nullptr; }

bool PopupManager::IsAnyVisible() const {
  for (auto& ref : copies_) {
    GameObject* o = ref.get();
    if (o && !o->destroyPending() && o->activeInHierarchy()) return true;
  }
  return false;
}

std::vector<std::string> PopupManager::VisibleNames() const {
  std::vector<std::string> names;
  for (GameObject* o : VisibleObjects()) names.push_back(o->name);
  return names;
}

std::vector<GameObject*> PopupManager::VisibleObjects() const {
  std::vector<GameObject*> shown;
  for (auto& ref : copies_) {
    GameObject* o = ref.get();
    if (o && !o->destroyPending() && o->activeInHierarchy()) shown.push_back(o);
  }
  return shown;
}

GameObject* PopupManager::TopVisible() const {
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) {
    GameObject* o = it->get();
    if (o && !o->destroyPending() && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

// Only forgets the copies and the canvas; it destroys no object itself.
void PopupManager::ClearScene() {
  templates_.clear();
  copies_.clear();
  canvas_ = ObjRef();
}

}  // namespace plat
