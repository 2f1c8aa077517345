/*
 * Lays out the popup that presents a newly granted report and hands its parts to UI_Report_Result,
 * which runs the show. The parts are built in their starting state, with the effect hidden, the
 * card outside the panel and the buttons shrunk to nothing.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_Report_Result.h"
#include "shop/ReportManager.h"

using namespace widgets;
using namespace popup_layout;

// The card a granted report flies in on.
void RegisterReportResult(plat::Runtime& rt) {
  rt.popups().Register(ReportManager::kResultPopup, [](GameObject& root) {
    PopupFrame frame = Frame(root, {600, 780}, "Popup_Report_Title");
    auto* result = root.AddComponent<UI_Report_Result>();
    result->Report_grade = book_layout::Report_Frames();
    result->Report_Background = frame.panel;
    result->Report_Effect = Image(root, "Report_Effect", "Grade_Effect", {0, 133, 0}, {440, 440});
    result->Report_Effect->SetActive(false);
    // Icon and frame are children of this node, so moving it moves the whole card. At x -760 the
    // right edge of the 340 wide frame is at -590, well outside the panel's left edge at -300.
    result->Report_Card = Node(root, "Report_Card", {-760, -525, 0});
    result->Report_Image_Background =
        Image(*result->Report_Card, "Report_Image_Background", "Report_Frame_0", {}, {340, 340});
    result->Report_Icon = Image(*result->Report_Card, "Report_Icon", "Report_Card_0", {0, 10, 0}, {270, 270});
    result->Report_Content_Background =
        Image(root, "Report_Content_Background", "Scroll_Back", {0, -150, 0}, {540, 140});
    result->Report_Content = Label(root, "Text_Content", "", {0, -150, 0}, {510, 120}, TextStyle{}.Sized(24, 22));
    result->Report_Btns = Node(root, "Report_Btns", {0, -300, 0});
    // Both buttons hang on this node, so one change of scale brings them in together.
    result->Report_Btns->scale = {0, 0, 1};
    result->Report_Get =
        TextButton(*result->Report_Btns, "Button_Confirm", "Popup_Report_Button_00", {-kShareButtonsDx, 0, 0}, kButton,
                   kPositive, [result] { result->Confirm_Report_Result(); });
    result->Report_Share = book_layout::Share_Button(*result->Report_Btns, {kShareButtonsDx, 0, 0},
                                                     [result] { result->Share_Report_Result(); });
  });
}
