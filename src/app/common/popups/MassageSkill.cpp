/*
 * Builds the paged list of massage skills: one button per skill, each with its own
 * UI_Massage_Skill component, gathered in the popup's list. The cells are made first, then
 * arranged into pages, then the page arrows and close button are added on the root, outside the
 * paged area.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Popup_Massage_Skill.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kCell{140, 180};
constexpr book_layout::Grid kCells{4, 4, {150, 195}, 300};
}  // namespace

void RegisterMassageSkill(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Massage_Skill::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Massage_Skill_Title");
    auto* list = root.AddComponent<UI_Popup_Massage_Skill>();
    UI_Book_Pages* pages = book_layout::Paged(root, "Scroll_Skill", kCells);
    list->Scroll_Skill = pages->gameObject();
    const std::vector<std::string> icons = book_layout::Numbered("Massage_Skill", book_layout::kSkills);
    for (int k = 0; k < book_layout::kSkills; ++k) {
      // Made without a handler because the cell component that answers the click is added to this
      // very button on the next line.
      GameObject* button = Button(*list->Scroll_Skill, "Skill_" + std::to_string(k), {}, kCell, "Popup_Button", {});
      auto* cell = button->AddComponent<UI_Massage_Skill>();
      button->button->AddListener([cell] { cell->Open_Skill_Info(); });
      cell->Skill_Icons = icons;
      GameObject* face = Inside(*button, "Face");
      // The cell holds the whole picture list, but starts with the one at its own index. The index
      // is unchecked, so the list needs at least kSkills entries.
      cell->skill_icon = Image(*face, "skill_icon", icons[size_t(k)], {0, 22, 0}, {104, 104});
      cell->skill_name = Label(*face, "skill_name", "", {0, -58, 0}, {132, 50}, TextStyle{}.Sized(17, 16).Smallest(10));
      cell->Skill_Lock = Image(*face, "Skill_Lock", "Icon_Lock", {0, 22, 0}, {64, 64});
      cell->Skill_Notice = Badge(*button, "Skill_Notice", {56, 76, 0});
      cell->Skill_Upgradeable = Image(*face, "Skill_Upgradeable", "Icon_Upgrade", {-48, 62, 0}, {40, 40});
      cell->Skill_Upgradeable->SetActive(false);
      list->List_Massage_Skills.push_back(cell);
    }
    // Comes after the loop so that the cells are already children of the paged object when they
    // are laid out.
    pages->Arrange();
    book_layout::Page_Arrows(root, pages, -420);
    book_layout::Close_Button(root, kTallClose, [list] {
      // The banner is hidden through the component while the popup is still shown.
      list->Hide_Banner();
      plat::Runtime::Current().popups().Hide(UI_Popup_Massage_Skill::kPopup);
    });
  });
}
