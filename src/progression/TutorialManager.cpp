#include "progression/TutorialManager.h"

#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/UI_Tutorial.h"

namespace {
constexpr int kFirstRunFirstGroup = 100;
constexpr int kFirstRunLastGroup = 170;
constexpr int kSalestandCompleteGroup = 200;
}  // namespace

void TutorialManager::Tutorial_Working_Step2() { plat::Log::Info("Tutorial_Working_Step2"); }

bool TutorialManager::Is_First_Run_Group(int id) { return id >= kFirstRunFirstGroup && id <= kFirstRunLastGroup; }

void TutorialManager::Show_Tutorial(int id) {
  plat::Log::Info("Show_Tutorial " + std::to_string(id));
  if (id == kSalestandCompleteGroup) {
    // The wig chapter's last group only completes itself at its end, and the
    // wig kinds past the first unlock on it.
    if (Json_Tutorial::instance) Json_Tutorial::instance->Complete_Tutorial_Salestand_Complete();
    return;
  }
  // A group without pages yet must not raise the canvas: nothing would close
  // it, and the shop would stay in the tutorial.
  if (!Is_First_Run_Group(id)) return;
  if (Tutorial_Canvas) Tutorial_Canvas->SetActive(true);
  if (!UI_Tutorial::instance) {
    plat::Log::Error("Tutorial " + std::to_string(id) + " cannot be skipped: the scene has no tutorial dialogue");
    return;
  }
  UI_Tutorial::instance->Tutorial_AllSkip();
  plat::Log::Info("Tutorial skipped: the first shop is set up");
}

void TutorialManager::Tutorial_Employee_Step2() { plat::Log::Info("Tutorial_Employee_Step2"); }

void TutorialManager::Tutorial_Rest_Step2() { plat::Log::Info("Tutorial_Rest_Step2"); }
