/*
 * Builds the language chooser from a small table, one button per language. Each button carries its
 * own UI_Option_Btn_Language, and the chooser keeps the buttons in a list and receives the clicks.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/UI_Option_Btn_Language.h"
#include "core/UI_Option_Language.h"
#include "platform/popup.h"

using namespace widgets;
using namespace popup_layout;

// Each language is named in itself, so its caption is fixed.
void RegisterLanguage(plat::Runtime& rt) {
  rt.popups().Register(UI_Option_Language::kPopup, [](GameObject& root) {
    Frame(root, {600, 320}, "Popup_Language_Title");
    auto* chooser = root.AddComponent<UI_Option_Language>();
    struct Choice {
      int id;
      const char* name;
      const char* caption;
      float x;
    };
    // Listed in id order, so a button's index in Btn_Languages equals its id: 0 for Korean, 1 for
    // English.
    for (Choice c : {Choice{0, "Btn_Language_Kr", "한국어", ButtonAt(-1).x},
                     Choice{1, "Btn_Language_En", "English", ButtonAt(1).x}}) {
      // The id is captured by value because c is gone once the loop moves on.
      GameObject* button = LabelButton(root, c.name, c.caption, {c.x, -40, 0}, kButton, Plate{"Btn_Language", kInk},
                                       [chooser, id = c.id] { chooser->Translation_Language(id); });
      auto* language = button->AddComponent<UI_Option_Btn_Language>();
      language->location_id = c.id;
      // The selected picture comes first; the second entry is the plate the button starts with.
      language->btn_sprite = {"Btn_Language_Selected", "Btn_Language"};
      chooser->Btn_Languages.push_back(button);
    }
  });
}
