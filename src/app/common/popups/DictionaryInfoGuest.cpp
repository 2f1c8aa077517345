/*
 * Builds the detail cards for guests and special guests from one template, which registers a popup
 * under the card type's own name. The card component receives the picture, the texts and a set of
 * detail lines, and the share button calls back into it. Only the special guest's card also gets a
 * story button.
 */
#include <string>
#include <type_traits>

#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_DictionaryInfo_Guest.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// The guest card and the special guest's card share one layout.
template <typename Card>
void Register_Card(plat::Runtime& rt) {
  rt.popups().Register(Card::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel);
    auto* card = root.AddComponent<Card>();
    card->Sprite_Guest = book_layout::Guest_Pictures();
    card->Sprite_Special_Guest = book_layout::Special_Guest_Pictures();
    card->Guest_Image = Image(root, "Guest_Image", "Guest", {0, 300, 0}, {260, 260});
    card->Guest_Name = Label(root, "Guest_Name", "", {0, 135, 0}, {540, 50}, TextStyle{}.Sized(30, 28));
    card->Guest_Content = Label(root, "Guest_Content", "", {0, 55, 0}, {560, 100}, TextStyle{}.Sized(22, 20));
    const TextStyle line = TextStyle{}.Sized(20, 18).Smallest(11);
    // Lines returns pointers to the card's own label fields, so writing through them stores the
    // new labels in the card. The card type thus decides how many rows are made.
    const auto lines = card->Lines();
    // Rows go down by 50: i = 0 is TextField_01 at y -35, and i = 2 is TextField_03 at y -135.
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string name = "TextField_0" + std::to_string(i + 1);
      *lines[i] = Label(root, name, "", {0, -35 - 50 * float(i), 0}, {570, 46}, line);
    }
    // The test runs at compile time, so the plain guest card does not need Guest_Story or
    // Show_Guest_Story.
    if constexpr (std::is_same_v<Card, UI_DictionaryInfo_Special>) {
      // The story replay sits in the card's top corner, clear of the picture.
      card->Guest_Story = TextButton(root, "Btn_Story", "Dictionary_Button_Story", {215, 425, 0}, {150, 64}, kNeutral,
                                     [card] { card->Show_Guest_Story(); });
      // The button starts hidden; the card has to switch it on when there is a story to replay.
      card->Guest_Story->SetActive(false);
    }
    book_layout::Card_Buttons(
        root, kTallClose.y, [card] { card->Share(); }, [] { plat::Runtime::Current().popups().Hide(Card::kPopup); });
  });
}
}  // namespace

void RegisterDictionaryInfoGuest(plat::Runtime& rt) {
  Register_Card<UI_DictionaryInfo_Guest>(rt);
  Register_Card<UI_DictionaryInfo_Special>(rt);
}
