/*
 * Builds the tutorial's objects and wires them to the components that drive them. BuildTutorial
 * makes the TutorialManager first, since the spotlight step stores its canvas and nodes there,
 * then fills the game manager's own tutorial canvas with the dialogue and puts the hiring board in
 * the rest room. The promote counter is drawn with the spotlight, but its pointers go to the
 * GameManager. Button handlers hold a reference to the dialogue component that sits on the root
 * above them.
 */
#include "app/common/tutorial_scene.h"

#include <iterator>
#include <string>

#include "app/common/dialogue_layout.h"
#include "app/common/widgets.h"
#include "core/GameManager.h"
#include "platform/canvas_scaler.h"
#include "progression/AlphaModule.h"
#include "progression/TutorialManager.h"
#include "guests/UI_Special_Story.h"
#include "progression/UI_Tutorial.h"
#include "screens/UI_Staff_Employee.h"

using namespace widgets;
using namespace dialogue_layout;

namespace {
// Over every popup: the spotlight, and the dialogue above it.
constexpr int kSpotlightOrder = 10;
// Both canvases share the "Tutorial" layer, so only these two orders decide which is on top.
constexpr int kDialogueOrder = 20;
constexpr Color kShade{0, 0, 0, 0.6f};
// Lighter than the spotlight's shade because this one covers the whole screen, the hole included.
constexpr Color kDim{0, 0, 0, 0.35f};
// The lines stand clear above the menu bar whose buttons they talk about.
constexpr Vec3 kBoxLift{0, 100, 0};
// Skip sits on the panel's corner opposite the name plate, clear of the
// system messages under the HUD bar.
constexpr Vec3 kBoxSkipAt{235, kNameAt.y, 0};
constexpr Vec3 kAllSkipAt{220, 470, 0};
constexpr Size kAllSkipBox{250, 64};
// Centres 140 apart with boxes 130 wide leave a gap of 10 between the two language buttons.
constexpr Vec3 kKoreanAt{-270, 470, 0}, kEnglishAt{-130, 470, 0};
constexpr Size kLanguageBox{130, 60};
constexpr Size kHandBox{96, 96};
constexpr Size kCounterBox{220, 56};
// The hiring board stands by the rest room's left wall, above the first
// cushion, so that the hole on the one leaves the other dark.
constexpr Vec3 kHireBoard{-2.6f, 2.3f, 0};
constexpr float kHireBoardSize = 1.6f;

// Speakers by a line's picture number: the shop's manager, the first staff member.
const char* const kSpeakers[] = {"Loading_Anim_Walk", "Massage_Staff_Portrait_7"};

void BuildSpotlight(GameObject& gmObj, TutorialManager& tutorial, GameManager& gm) {
  GameObject* canvas = Node(gmObj, "Tutorial_FadeCanvas");
  canvas->sortingLayer = "Tutorial";
  canvas->sortingOrder = kSpotlightOrder;
  canvas->AddComponent<plat::CanvasScaler>();
  tutorial.Tutorial_FadeCanvas = canvas;

  GameObject* alpha = Node(*canvas, "Tutorial_Alpha");
  auto* spotlight = alpha->AddComponent<AlphaModule>();
  // The hole is built as a bare node with no picture; the dark belongs to the four panels, stored
  // as left, right, top, bottom at indexes 0 to 3.
  spotlight->Main_Image = Node(*alpha, "Alpha_Hole");
  for (const char* side : {"Alpha_Panel_Left", "Alpha_Panel_Right", "Alpha_Panel_Top", "Alpha_Panel_Bottom"})
    spotlight->Side_Panel.push_back(Solid(*alpha, side, {}, {100, 100}, kShade));
  tutorial.Tutorial_Alpha = alpha;
  tutorial.Tutorial_Guide = Image(*alpha, "Tutorial_Guide", "Tutorial_Hand", {}, kHandBox);
  // The hand and the counter start hidden on their own, and as children of the spotlight node they
  // also need that node active to be seen.
  tutorial.Tutorial_Guide->SetActive(false);

  gm.Tutorial_Promote_Count = Image(*alpha, "Tutorial_Promote_Count", "Popup_Title", {}, kCounterBox);
  gm.Tutorial_Promote_Count_Value =
      Label(*gm.Tutorial_Promote_Count, "Tutorial_Promote_Count_Value", "", {}, kCounterBox, TextStyle{}.Sized(26, 24));
  gm.Tutorial_Promote_Count->SetActive(false);
  alpha->SetActive(false);
}

void BuildDialogue(GameObject& canvas) {
  canvas.sortingLayer = "Tutorial";
  canvas.sortingOrder = kDialogueOrder;
  GameObject* root = Node(canvas, "Tutorial_Dialogue");
  UI_Tutorial& dialogue = *root->AddComponent<UI_Tutorial>();
  dialogue.Tutorial_Canvas = &canvas;
  dialogue.tutorial_sprites.assign(std::begin(kSpeakers), std::end(kSpeakers));
  // A tap anywhere turns the page, as the arrow does.
  GameObject* backdrop = Solid(*root, "Tutorial_Backdrop", {}, kScreenBox, kDim);
  // A bare button without AddButtonLook, so a press does not darken the whole backdrop.
  backdrop->button.emplace();
  backdrop->button->AddListener([&dialogue] { dialogue.Next_Tutorial(); });
  // Whatever hangs on the box moves up with it: a part placed at y 50 ends up at 150. The skip-all
  // and language buttons hang on the root and stay where their constants say.
  GameObject* box = Node(*root, "Tutorial_Box", kBoxLift);
  dialogue.Tutorial_NPC =
      Image(*box, "Tutorial_NPC", kSpeakers[0], {UI_Special_Story::kSpeakerX, kSpeakerY, 0}, kSpeakerBox);
  Image(*box, "Tutorial_Panel", "Popup_Panel", kPanelAt, kPanel);
  Image(*box, "Tutorial_Name_Plate", "Popup_Title", kNameAt, kNameBox);
  dialogue.Tutorial_Name = Label(*box, "Tutorial_Name", "", kNameAt, kNameTextBox, TextStyle{}.Sized(28, 26));
  dialogue.Tutorial_Message = Label(*box, "Tutorial_Message", "", kMessageAt, kMessageBox,
                                    TextStyle{}.Sized(30, 28).Aligned(plat::TextAlign::Left));
  Button(*box, "Btn_Next", kNextAt, kNextBox, "Right_Arrow", [&dialogue] { dialogue.Next_Tutorial(); });
  TextButton(*box, "Btn_Skip", "Tutorial_Button_Skip", kBoxSkipAt, kSkipBox, kNeutral,
             [&dialogue] { dialogue.Tutorial_Skip(); });
  dialogue.Btn_Allskip = TextButton(
      *root, "Btn_Allskip", "Tutorial_Button_AllSkip", kAllSkipAt, kAllSkipBox, kNegative,
      [&dialogue] { dialogue.Tutorial_AllSkip(); }, OnPlate(kNegative));
  // Each caption is fixed text in its own language, so it does not change with the language
  // chosen.
  LabelButton(*root, "Btn_Language_Kr", "한국어", kKoreanAt, kLanguageBox, kNeutral,
              [&dialogue] { dialogue.Temp_Trans(0); });
  LabelButton(*root, "Btn_Language_En", "English", kEnglishAt, kLanguageBox, kNeutral,
              [&dialogue] { dialogue.Temp_Trans(1); });
}

void BuildHireBoard(plat::Runtime& rt) {
  GameObject* room = rt.sceneRoot()->Find("Room_Rest");
  // The room has to be built before this runs; without it the board is left out and nothing else
  // changes.
  if (!room) return;
  GameObject* board = Sprite(*room, "Spot_Employee", "Hire_Board", kHireBoard, kHireBoardSize, "Room_Main");
  board->AddComponent<UI_Employee_Staff_Select>();
}

}  // namespace

void BuildTutorial(plat::Runtime& rt, GameManager& gm) {
  GameObject* gmObj = gm.gameObject();
  GameObject* managerObj = rt.CreateObject("TutorialManager");
  auto* tutorial = managerObj->AddComponent<TutorialManager>();
  tutorial->Tutorial_Canvas = gm.Tutorial_Canvas;
  BuildSpotlight(*gmObj, *tutorial, gm);
  // The canvas is dereferenced here, so the game manager must already hold it when BuildTutorial
  // is called.
  BuildDialogue(*gm.Tutorial_Canvas);
  BuildHireBoard(rt);
}
