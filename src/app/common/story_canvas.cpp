#include <string>

#include "app/common/dialogue_layout.h"
#include "app/common/guest_scene.h"
#include "app/common/widgets.h"
#include "core/GetText.h"
#include "core/LocalizationFontSetter.h"
#include "guests/UI_Special_Story.h"

using namespace widgets;
using namespace dialogue_layout;

namespace {
constexpr int kStoryOrder = 90;  // over the HUD, under the popups a story may open

// Picture numbers of the story table's lines: the seven visitors, then the shop's manager.
const char* const kSpeakers[] = {"Special_HumanBird", "Special_EmperorNyang", "Special_Hotdog",
                                 "Special_Giraffe",   "Special_SpaceRabbit",  "Special_Polibear",
                                 "Special_Cricket",   "Special_SpaceShip",    "Loading_Anim_Walk"};
}  // namespace

void BuildStoryCanvas(plat::GameObject& canvas) {
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = kStoryOrder;
  auto* story = canvas.AddComponent<UI_Special_Story>();
  story->Story_sprites.assign(std::begin(kSpeakers), std::end(kSpeakers));

  // The whole screen takes the tap that turns the page.
  GameObject* backdrop = Solid(canvas, "Story_Backdrop", {}, kScreenBox, kBackdrop);
  backdrop->button.emplace();
  backdrop->button->AddListener([story] { story->Next_Story(); });
  story->Story_NPC = Image(canvas, "Story_NPC", kSpeakers[0], {UI_Special_Story::kSpeakerX, kSpeakerY, 0}, kSpeakerBox);
  Image(canvas, "Story_Panel", "Popup_Panel", kPanelAt, kPanel);
  Image(canvas, "Story_Name_Plate", "Popup_Title", kNameAt, kNameBox);
  story->Story_Name = Label(canvas, "Story_Name", "", kNameAt, kNameTextBox, TextStyle{}.Sized(28, 26));
  story->Story_Message = Label(canvas, "Story_Message", "", kMessageAt, kMessageBox,
                               TextStyle{}.Sized(30, 28).Aligned(plat::TextAlign::Left));
  Button(canvas, "Btn_Story_Next", kNextAt, kNextBox, "Right_Arrow", [story] { story->Next_Story(); });
  GameObject* skip = TextButton(canvas, "Btn_Story_Skip", "Tutorial_Button_Skip", kSkipAt, kSkipBox, kNeutral,
                                [story] { story->Story_Skip(); });
  // The canvas wakes its objects only when a story first shows, after the text table is in.
  if (auto* caption = skip->GetComponent<GetText>()) caption->isAwake = true;
  if (auto* font = skip->GetComponent<LocalizationFontSetter>()) font->isAwake = true;
  canvas.SetActive(false);
}
