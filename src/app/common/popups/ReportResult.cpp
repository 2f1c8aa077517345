#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/Popup_Hide.h"
#include "platform/popup.h"
#include "progression/UI_Report_Result.h"
#include "shop/ReportManager.h"

using namespace widgets;
using namespace popup_layout;

// The card a granted report shows on.
void RegisterReportResult(plat::Runtime& rt) {
  rt.popups().Register(ReportManager::kResultPopup, [](GameObject& root) {
    Frame(root, {600, 440}, "Popup_Report_Title");
    auto* result = root.AddComponent<UI_Report_Result>();
    result->Text_Content = Label(root, "Text_Content", "", {0, 40, 0}, {530, 200});
    auto* hide = root.AddComponent<Popup_Hide>();
    hide->popup_name = ReportManager::kResultPopup;
    TextButton(root, "Button_Confirm", "Popup_Report_Button_00", {0, -135, 0}, kButton, kPositive,
               [hide] { hide->HidePopup(); });
  });
}
