/*
 * Builds the business, massage and hair staff cards from one template: a portrait, a name, a
 * description and the share and close buttons. The component type supplies both the popup name and
 * the share action.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_DictionaryInfo_Staff.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// The three staff cards share one layout.
template <typename Card>
void Register_Card(plat::Runtime& rt) {
  rt.popups().Register(Card::kPopup, [](GameObject& root) {
    Frame(root, {600, 720});
    auto* card = root.AddComponent<Card>();
    // All three cards start with the same massage portrait and empty texts, so the component has
    // to fill them in for the chosen staff member.
    card->Staff_Image = Image(root, "Staff_Image", "Massage_Staff_Portrait_0", {0, 160, 0}, {260, 260});
    card->Staff_Name = Label(root, "Staff_Name", "", {0, -10, 0}, {520, 50}, TextStyle{}.Sized(30, 28));
    card->Staff_Content = Label(root, "Staff_Content", "", {0, -110, 0}, {540, 120}, TextStyle{}.Sized(22, 20));
    book_layout::Card_Buttons(
        root, -280, [card] { card->Share(); }, [] { plat::Runtime::Current().popups().Hide(Card::kPopup); });
  });
}
}  // namespace

void RegisterDictionaryInfoStaff(plat::Runtime& rt) {
  Register_Card<UI_DictionaryInfo_Staff_Business>(rt);
  Register_Card<UI_DictionaryInfo_Staff_Massage>(rt);
  Register_Card<UI_DictionaryInfo_Staff_Hair>(rt);
}
