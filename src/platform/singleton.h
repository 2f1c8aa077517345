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
      duplicate_ = true;
      Runtime::Current().Destroy(this->gameObject());
      return;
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
  bool duplicate_ = false;
};

}  // namespace plat
