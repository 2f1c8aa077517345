#pragma once
// A booted shop where special guests may be tapped: the lessons that gate
// them done and whatever start-up showed put away.
#include <memory>

#include "guests/SpecialGuestManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Tutorial.h"
#include "support/GameFixture.h"

class SpecialGuestFixture : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootToMain());
    Json_Tutorial::instance->Complete_Tutorial_LearnSkill();
    Json_Tutorial::instance->Complete_Tutorial_Complete();
    // Whatever the start-up showed (a report card earned at boot) is put away first.
    for (const auto& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    RunFor(0.1);
  }

  // The special catalogue row drawn with that figure.
  static std::shared_ptr<Data_Guest> Row(int figure) {
    for (const auto& row : Json_Guest::instance->List_Guest_Normal)
      if (row->Guest_Type == 1 && row->Guest_Sprite_Num == figure) return row;
    return nullptr;
  }
  static plat::GameObject* Canvas() { return SpecialGuestManager::instance->SpecialStory_Canvas; }
};
