#pragma once
// A started shop (the tutorial's first table, staff member and cushion) for the
// rest, dismissal and reward screens, with what their tests set up again and
// again: staff hired into a place, popups out of the way, the banner's text.
#include <string>

#include "core/GameManager.h"
#include "core/UI_SystemMessage.h"
#include "platform/popup.h"
#include "screens/Staff_Screen_Kinds.h"
#include "shop/EmployeeManager.h"
#include "support/GameFixture.h"

class RestScreensFixture : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootToMain());
    Close_Popups();
  }

  void Close_Popups() {
    for (const std::string& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    RunFor(0.1);
    if (GameManager::instance) GameManager::instance->Select_Guest = nullptr;
  }

  // Hires a member of that kind into place `n`, as the hiring popup's accept does.
  template <typename Kind>
  std::shared_ptr<typename Kind::Staff> Hire(int n) {
    auto place = Row_At(Kind::Places(), n);
    if (!place || !EmployeeManager::instance) return nullptr;
    if constexpr (Kind::kType == Massage_Staff_Kind::kType)
      EmployeeManager::instance->Employee_Staff_Massage("Massage", n, place);
    else
      EmployeeManager::instance->Employee_Staff_Hair("Hair", n, place);
    EmployeeManager::instance->Pick_Employee();
    return Staff_Of_Place<Kind>(n);
  }

  // The system message shown last (cleared by Clear_Banner).
  std::string Banner() const {
    auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
    return banner->message && banner->message->label ? banner->message->label->text : std::string();
  }
  void Clear_Banner() {
    auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
    if (banner->message && banner->message->label) banner->message->label->text.clear();
  }

  plat::GameObject* Find(const std::string& path) { return player.Find(path); }
};
