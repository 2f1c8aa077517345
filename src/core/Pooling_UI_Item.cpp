/*
 * Fills a fixed pool of inactive text objects at Start and lends the first one not active in the
 * hierarchy. The caller must handle null and activate what it gets.
 */
#include "core/Pooling_UI_Item.h"

#include "platform/runtime.h"

void Pooling_UI_Item::Start() {
  for (int i = 0; i < kTextCount; ++i) {
    plat::GameObject* obj = plat::Runtime::Current().CreateObject("UI_Item_Text", Panel_Text);
    if (Item_Text) Item_Text(*obj);
    obj->scale = {1, 1, 1};
    obj->SetActive(false);
    List_UI_Item_Text.push_back(obj);
  }
}

plat::GameObject* Pooling_UI_Item::GetPooled_UI_Item_Text() {
  for (plat::GameObject* obj : List_UI_Item_Text)
    if (!obj->activeInHierarchy()) return obj;
  return nullptr;
}
