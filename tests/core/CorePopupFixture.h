#pragma once
// A returning player in the main scene, with the popups of the core at hand.
#include <string>

#include "core/GameManager.h"
#include "platform/popup.h"
#include "support/GameFixture.h"

class CorePopupFixture : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }

  plat::PopupManager& popups() { return rt.popups(); }
  template <typename T>
  T* Open(const std::string& popup) {
    plat::GameObject* obj = popups().Show(popup);
    return obj ? obj->GetComponentInChildren<T>() : nullptr;
  }
  // The banner's text now.
  std::string Banner() const { return GameManager::instance->SystemMessage->Find("Text_Message")->label->text; }
  // A popup of another part of the game, as an empty stand-in.
  void Stand_In(const std::string& popup) {
    popups().Register(popup, [](plat::GameObject&) {});
  }
  void Type(plat::GameObject* field, const std::string& text) { field->inputField->text = text; }
};
