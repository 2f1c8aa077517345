/*
 * Creates the quest managers and the HUD's guide button, then registers the four quest and
 * attendance popups. The button and its manager refer to each other: the manager keeps the button
 * in UI_Guide, and a press calls the manager's Open_GuideQuest.
 */
#include "app/common/popups/popups.h"
#include "app/common/popups/quest_popups.h"
#include "app/common/widgets.h"
#include "progression/GuideQuestManager.h"
#include "progression/QuestManager.h"

using namespace widgets;

namespace {
namespace layout {
// In the HUD bar, between the amounts and the store: never over the counter or its staff.
constexpr Vec3 kGuideIndicator{214, 590, 0};
constexpr float kGuideIndicatorSize = 88;
}  // namespace layout

void BuildGuideIndicator(plat::Runtime& rt) {
  auto* guide = rt.CreateObject("GuideQuestManager")->AddComponent<GuideQuestManager>();
  guide->Test_Guide = Node(*guide->gameObject(), "Test_Guide");
  // Filled before the button is built, since the button takes its first picture from entry 0.
  guide->UI_Guide_Icons = {"Icon_Quest", "Icon_Gift"};
  GameObject* hud = rt.sceneRoot()->Find("HUD");
  // Without a HUD the manager still exists with its icons and Test_Guide, but no button is made.
  if (!hud) return;
  guide->UI_Guide = RoundButton(*hud, "UI_Guide", guide->UI_Guide_Icons[0], layout::kGuideIndicator,
                                layout::kGuideIndicatorSize, [guide] { guide->Open_GuideQuest(); });
  TagCaption(*guide->UI_Guide, layout::kGuideIndicatorSize, "UI_Button_Guide", 17, 15);
  guide->UI_Guide->SetActive(false);
}
}  // namespace

void RegisterQuestScreens(plat::Runtime& rt) {
  rt.CreateObject("QuestManager")->AddComponent<QuestManager>();
  BuildGuideIndicator(rt);
  RegisterQuest(rt);
  RegisterAchievementBonus(rt);
  RegisterGuideQuest(rt);
  RegisterAttendance(rt);
}
