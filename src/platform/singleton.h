#pragma once
// A scene singleton: the first object of the class becomes `instance`; a later
// one destroys its own object at once. The instance is cleared when its object
// goes, so a later scene (or test) starts clean. `Base` lets a family of
// components share a base behaviour while each class keeps its own instance.
#include "platform/object.h"
#include "platform/runtime.h"

namespace plat {

template <typename T, typename Base = Behaviour>
class SceneSingleton : public Base {
 public:
  static inline T* instance = nullptr;

  void Awake() override {
    if (instance && instance != this) {
      if (!Going(instance->gameObject())) {
        duplicate_ = true;
        Runtime::Current().Destroy(this->gameObject());
        return;
      }
      // The one in place is on its way out (a popup hidden and shown again in
      // one step): it gives up now rather than outliving its replacement.
      static_cast<SceneSingleton*>(instance)->OnSingletonDestroy();
    }
    instance = static_cast<T*>(this);
    OnSingletonAwake();
  }
  void OnDestroy() override {
    if (instance == this) {
      OnSingletonDestroy();
      instance = nullptr;
    }
  }

 protected:
  // Awake and OnDestroy of the one kept instance.
  virtual void OnSingletonAwake() {}
  virtual void OnSingletonDestroy() {}
  bool isDuplicate() const { return duplicate_; }

 private:
  static bool Going(const GameObject* obj) {
    for (; obj; obj = obj->parent())
      if (obj->destroyPending()) return true;
    return false;
  }
  bool duplicate_ = false;
};

}  // namespace plat
