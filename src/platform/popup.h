#pragma once
// Named popups. Each fetch makes a fresh copy from the popup's template, so its
// controller's set-up runs at every showing; hiding a popup ends that copy.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"

namespace plat {

class Runtime;

class PopupManager {
 public:
  // Builds the popup's objects and controller under `root` (named as the popup).
  using Template = std::function<void(GameObject& root)>;

  explicit PopupManager(Runtime& rt) : rt_(rt) {}

  void Register(const std::string& name, Template build);
  // Takes a popup's template away: from then on the popup does not exist.
  void Unregister(const std::string& name) { templates_.erase(name); }
  bool Has(const std::string& name) const { return templates_.count(name) > 0; }
  // Every registered popup's name, in name order.
  std::vector<std::string> Names() const;
  // A fresh, not yet shown copy; null when the popup does not exist.
  GameObject* Get(const std::string& name);
  void Show(GameObject* popup);
  // Get and show in one; null when the popup does not exist.
  GameObject* Show(const std::string& name);
  void Hide(const std::string& name);
  bool IsVisible(const std::string& name) const;
  bool IsAnyVisible() const;
  std::vector<std::string> VisibleNames() const;
  // The shown copies themselves, in the order they were shown.
  std::vector<GameObject*> VisibleObjects() const;
  // The last of them shown (the one on top); null when none is.
  GameObject* TopVisible() const;
  GameObject* Visible(const std::string& name) const;

  void SetBackButtonEnabled(bool enabled) { backButtonEnabled_ = enabled; }
  bool backButtonEnabled() const { return backButtonEnabled_; }

  // Templates belong to a scene; a scene change clears them with its objects.
  void ClearScene();
  GameObject* canvas();

 private:
  Runtime& rt_;
  std::map<std::string, Template> templates_;
  std::vector<ObjRef> copies_;
  ObjRef canvas_;
  bool backButtonEnabled_ = true;
};

}  // namespace plat
