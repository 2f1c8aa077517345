/*
 * Registers the popup that compares a staff member's stats before and after training, one line per
 * stat with an arrow between the two values. One template serves massage and hair; the component
 * type decides at compile time whether a fourth line exists and how tall the panel is. The labels
 * start empty and are handed to the component, whose Confirm answers the single button.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/staff_popups.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Training.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr float kLineStep = 70, kTopMargin = 130, kButtonMargin = 80;
constexpr Size kValue{130, 44};

// One stat's line: its label, the value before and the value after the training.
void Line(GameObject& root, float top, int line, const char* key, plat::GameObject*& before, plat::GameObject*& after) {
  // Lines count from 1, so the first sits at top itself. In the hair panel top is 280 - 130 = 150
  // and the lines fall at 150, 80, 10 and -60.
  const float y = top - kLineStep * float(line - 1);
  const std::string n = "Field_0" + std::to_string(line);
  Text(root, n + "_Label", key, {-175, y, 0}, {190, 44}, TextStyle{}.Aligned(plat::TextAlign::Left).OneLine());
  before = Label(root, n + "_Value_Text", "", {-5, y, 0}, kValue);
  Image(root, n + "_Arrow", "Right_Arrow", {85, y, 0}, {34, 34});
  after =
      Label(root, n + "_TrainingValue_Text", "", {180, y, 0}, kValue, TextStyle{}.Inked({0.294f, 0.561f, 0.345f, 1}));
}

template <typename Result>
void Register_Result(plat::Runtime& rt, const char* popup) {
  // The hair result shows a fourth stat, the wool a member uses.
  constexpr bool withMaterial = requires(Result & r) { r.Field_04_Value_Text; };
  rt.popups().Register(popup, [](GameObject& root) {
    // The taller panel adds 70, exactly one line step, so the distance from the last line to the
    // button stays the same. The button lands at -200 in the tall panel and at -165 in the short
    // one.
    const Size panel{600, withMaterial ? 560.0f : 490.0f};
    const float top = panel.h / 2 - kTopMargin;
    Frame(root, panel, "Popup_Staff_Training_Result_Title");
    auto* result = root.AddComponent<Result>();
    Line(root, top, 1, "Staff_Field_Speed", result->Field_01_Value_Text, result->Field_01_TrainingValue_Text);
    Line(root, top, 2, "Staff_Field_Tip", result->Field_02_Value_Text, result->Field_02_TrainingValue_Text);
    Line(root, top, 3, "Staff_Field_Honor", result->Field_03_Value_Text, result->Field_03_TrainingValue_Text);
    // The branch must be decided at compile time: a plain if would still compile the Field_04
    // members for a result type that has none.
    if constexpr (withMaterial) {
      Line(root, top, 4, "Staff_Field_Material", result->Field_04_Value_Text, result->Field_04_TrainingValue_Text);
    }
    TextButton(root, "Btn_Confirm", "Popup_Staff_Training_Result_Button", {0, -panel.h / 2 + kButtonMargin, 0}, kButton,
               kPositive, [result] { result->Confirm(); });
  });
}
}  // namespace

void RegisterStaffTrainingResult(plat::Runtime& rt) {
  Register_Result<UI_Staff_Massage_Training_Result>(rt, MassageStaffKind::kResultPopup);
  Register_Result<UI_Staff_Hair_Training_Result>(rt, HairStaffKind::kResultPopup);
}
