/*
 * Registers the review and update questions through one template. Each popup's texts come from
 * keys built on its prefix, and its right button calls the page method passed in as a member
 * pointer.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/store_popups.h"
#include "platform/popup.h"
#include "services/UI_Popup_StorePage.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// The review and update questions share one shape: a message, cancel and go.
template <typename Page>
void Register_Page(plat::Runtime& rt, const std::string& prefix, void (Page::*go)()) {
  // The prefix and the member pointer are captured by copy, so the registered builder does not
  // depend on the arguments outliving this call.
  rt.popups().Register(Page::kPopup, [prefix, go](GameObject& root) {
    // With the prefix "Popup_Review" the keys are Popup_Review_Title, Popup_Review_Content and,
    // below, Popup_Review_Button.
    MessagePanel(root, prefix + "_Title", prefix + "_Content");
    auto* page = root.AddComponent<Page>();
    TextButton(root, "Btn_Cancle", "Popup_Common_Button_Cancel", ButtonAt(-1), kButton, kNegative,
               [page] { page->Cancle(); });
    TextButton(root, "Btn_Go", prefix + "_Button", ButtonAt(1), kButton, kPositive, [page, go] { (page->*go)(); });
  });
}
}  // namespace

void RegisterReview(plat::Runtime& rt) { Register_Page(rt, "Popup_Review", &UI_Popup_Review::Go_Review); }

void RegisterUpdate(plat::Runtime& rt) { Register_Page(rt, "Popup_Update", &UI_Popup_Update::Go_Update); }
