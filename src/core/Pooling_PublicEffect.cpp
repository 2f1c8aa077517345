/*
 * Creates a fixed set of inactive cloud objects at Start and hands out the first one not active in
 * the hierarchy. The caller activates it; the pool never grows.
 */
#include "core/Pooling_PublicEffect.h"

#include "platform/runtime.h"

void Pooling_PublicEffect::Start() {
  for (int i = 0; i < kCloudCount; ++i) {
    plat::GameObject* obj = plat::Runtime::Current().CreateObject("Effect_Cloud", Panel_Effect_Cloud);
    if (Effect_Cloud) Effect_Cloud(*obj);
    obj->SetActive(false);
    List_Effect_Cloud.push_back(obj);
  }
}

plat::GameObject* Pooling_PublicEffect::GetPooled_Effect_Cloud() {
  for (plat::GameObject* obj : List_Effect_Cloud)
    if (!obj->activeInHierarchy()) return obj;
  return nullptr;
}
