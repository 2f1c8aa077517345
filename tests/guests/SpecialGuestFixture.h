#pragma once
// A booted shop where special guests may be tapped: the lessons that gate
// them done and whatever start-up showed put away. Ads are played by the
// stand-in when a test installs them before the boot (BeforeBoot).
#include <memory>

#include "guests/SpecialGuestManager.h"
#include "platform/object.h"
#include "platform/popup.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Tutorial.h"
#include "services/ads_fixture.h"

class SpecialGuestFixture : public AdsFixture {
 protected:
  void SetUp() override {
    BeforeBoot();
    ASSERT_TRUE(BootToMain());
    Json_Tutorial::instance->Complete_Tutorial_LearnSkill();
    Json_Tutorial::instance->Complete_Tutorial_Complete();
    // Whatever the start-up showed (a report card earned at boot) is put away first.
    HideAll();
    RunFor(0.1);
  }
  virtual void BeforeBoot() {}
  void HideAll() {
    for (const auto& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
  }

  // The special catalogue row drawn with that figure.
  static std::shared_ptr<Data_Guest> Row(int figure) {
    for (const auto& row : Json_Guest::instance->List_Guest_Normal)
      if (row->Guest_Type == 1 && row->Guest_Sprite_Num == figure) return row;
    return nullptr;
  }
  static plat::GameObject* Canvas() { return SpecialGuestManager::instance->SpecialStory_Canvas; }

  // The pooled special guest `obj` comes in at the door as the row of that figure.
  template <typename Special>
  Special* Invite(plat::GameObject* obj, int figure) {
    if (!obj) return nullptr;
    obj->position = {-1.7f, 3.5f, 0};
    obj->SetActive(true);
    auto* special = obj->GetComponent<Special>();
    special->data_special = Row(figure);
    special->Invite_Special_Guest();
    return special;
  }
};
