// The shop-name filter: the character test, the word filter and the byte limits,
// through the popup's own confirm.
#include "core/UI_Popup_Storename.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static UI_Popup_Storename* popup = [] {
    auto& world = FuzzWorld::Get();
    plat::GameObject* root = world.rt.CreateObject("UI-Popup_StoreName");
    auto* p = root->AddComponent<UI_Popup_Storename>();
    p->name_field = root->AddChild("InputField_Name");
    p->name_field->inputField.emplace();
    world.rt.Step();
    return p;
  }();
  popup->name_field->inputField->text = AsText(data, size);
  popup->Confirm_Name();
  UI_Popup_Storename::Has_Korean(UI_Popup_Storename::Clean_Name(AsText(data, size)));
  return 0;
}
