/*
 * Registers the report book, dictionary and massage skill popups, then works on objects already in
 * the scene: it hangs the skill board in the massage room and gives the report manager its card
 * names. Both of these look their object up by name and do nothing when it is missing.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popups.h"
#include "progression/UI_Popup_Massage_Skill_Open.h"
#include "shop/ReportManager.h"

using namespace widgets;

namespace {
namespace layout {
// The skill board stands in the massage room's lower left corner, clear of the
// waiting line and the tables.
constexpr Vec3 kBoard{-2.9f, -4.2f, 0};
constexpr float kBoardSize = 1.1f;
constexpr Vec3 kNotice{0.38f, 0.45f, 0};
constexpr Vec3 kUpgrade{-0.38f, 0.45f, 0};
constexpr float kMarkSize = 0.3f;
}  // namespace layout

void Build_Skill_Board(plat::Runtime& rt) {
  GameObject* room = rt.sceneRoot()->Find("Room_Massage");
  if (!room) return;
  GameObject* board = Sprite(*room, "Skill_Board", "Skill_Board", layout::kBoard, layout::kBoardSize, "Room_Main");
  // The component sits on the board itself and is handed its two marks, which are children of the
  // board and start hidden.
  auto* open = board->AddComponent<UI_Popup_Massage_Skill_Open>();
  open->skill_notice = Sprite(*board, "skill_notice", "Notice_Point", layout::kNotice, layout::kMarkSize, "Room_Main");
  open->skill_notice->sortingOrder = 1;
  open->skill_notice->SetActive(false);
  open->skill_upgrade =
      Sprite(*board, "skill_upgrade", "Icon_Upgrade", layout::kUpgrade, layout::kMarkSize, "Room_Main");
  open->skill_upgrade->sortingOrder = 1;
  open->skill_upgrade->SetActive(false);
}

void Give_Report_Pictures(plat::Runtime& rt) {
  GameObject* managerObj = rt.sceneRoot()->Find("ReportManager");
  // The names run from Report_Card_0 to Report_Card_56. The list is set only if both the object
  // and its component are found.
  if (auto* manager = managerObj ? managerObj->GetComponent<ReportManager>() : nullptr)
    manager->Report_Cutscene = book_layout::Numbered("Report_Card", book_layout::kReportCards);
}
}  // namespace

void RegisterBookScreens(plat::Runtime& rt) {
  RegisterReportBook(rt);
  RegisterDictionary(rt);
  RegisterDictionaryInfoGuest(rt);
  RegisterDictionaryInfoStaff(rt);
  RegisterMassageSkill(rt);
  RegisterMassageSkillInfo(rt);
  // The room and the report manager must be in the scene by now, as neither lookup is tried again
  // here.
  Build_Skill_Board(rt);
  Give_Report_Pictures(rt);
}
