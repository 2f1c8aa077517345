/*
 * Exercises the widget helpers by building each one on a bare canvas, driving it with steps,
 * presses, taps or scrolls, and reading back colours, sprites, positions and callback counts. The
 * WidgetKit fixture gives a test its own runtime and canvas. A look settles during a step, so
 * tests that change a button's switch call rt.Step() before they check its picture. Sizes are
 * compared in reference pixels, as size times 100 times the scale gathered up the parent chain.
 * The last test boots the whole game instead and checks how nested popups stack.
 */
#include "app/common/widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/UI_Popup_Menu.h"
#include "core/UI_Option.h"
#include "core/UI_Option_Language.h"
#include "platform/camera.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "support/GameFixture.h"

using plat::Color;
using plat::GameObject;
using plat::Runtime;
using plat::Vec3;
using namespace widgets;

namespace {

// What the window draws for an object: its scale and place from every ancestor's.
Vec3 DrawnScale(const GameObject& o) {
  // The product runs from the object up to the root, so a parent's stretch counts too; z stays 1.
  // Callers multiply by size * 100 to get pixels: a plate of size 1 with a drawn x scale of 2.6 is
  // 260 pixels wide.
  Vec3 s{1, 1, 1};
  for (const GameObject* a = &o; a; a = a->parent()) s = {s.x * a->scale.x, s.y * a->scale.y, 1};
  return s;
}

// Each test gets a fresh instance, so objects and handlers never carry over from one case to the
// next.
class WidgetKit : public ::testing::Test {
 protected:
  Runtime rt;
  // Must stay declared after rt: members are initialised in declaration order, and this
  // initialiser already calls into the runtime.
  GameObject* canvas = rt.CreateObject("Test_Canvas");
};

// ---- Buttons: pressed and disabled looks ----

struct PressCase {
  const char* name;
  // Set before the first step, so the button wakes in this state rather than being switched later.
  bool interactable;
  bool lift;  // release (a click) rather than leaving the button
  bool clicks;
};

class ButtonPress : public WidgetKit, public ::testing::WithParamInterface<PressCase> {};

// One press and one ending per case. The end colour must match exactly, whether the button was
// released, left or disabled, while the callback counts depend on how the press ended.
TEST_P(ButtonPress, DarkensWhileHeldAndKeepsTheGamesOwnHandlers) {
  const PressCase c = GetParam();
  int clicks = 0, ownPresses = 0, ownReleases = 0;
  GameObject* b = Button(*canvas, "Btn", {}, {200, 80}, kPositive.sprite, [&] { ++clicks; });
  // Neither white nor opaque, so a look that restored plain white or touched the alpha would be
  // caught.
  b->color = {1, 0.5f, 1, 0.9f};
  // Handlers the game put on the object before it woke.
  b->onPress = [&] { ++ownPresses; };
  b->onRelease = [&] { ++ownReleases; };
  b->button->interactable = c.interactable;
  // Wakes the look, which has to keep the handlers already on the object instead of replacing
  // them.
  rt.Step();

  rt.Press(b);
  if (c.interactable) {
    EXPECT_LT(b->color.r, 1.0f) << "held: darker";
    EXPECT_FLOAT_EQ(b->color.a, 0.9f) << "the shade leaves the alpha alone";
  } else {
    // Green started at 0.5, so any shading would show here as a smaller value.
    EXPECT_FLOAT_EQ(b->color.g, 0.5f) << "a disabled button does not react to the press";
  }
  if (c.lift)
    rt.Release(b);
  else
    rt.PointerExit(b);
  EXPECT_EQ(b->color, (Color{1, 0.5f, 1, 0.9f})) << "back to its own colour";
  // Expected in all three cases: being disabled stops the shade and the click, not the object's
  // own press handler.
  EXPECT_EQ(ownPresses, 1);
  // Sliding off ends the press without a release, so SlideOff expects 0 here even though its
  // colour comes back.
  EXPECT_EQ(ownReleases, c.lift ? 1 : 0);
  // A click needs both an enabled button and a release on it; of the three cases just the first
  // has both.
  EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonPress,
                         ::testing::Values(PressCase{"Click", true, true, true},
                                           PressCase{"SlideOff", true, false, false},
                                           PressCase{"DisabledClick", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetKit, ColourTheGameSetsWhileHeldStays) {
  // The press darkens the white button, then the game writes a new colour over the shade. The
  // release must notice that the colour is no longer its own shade and leave it, not put white
  // back.
  GameObject* b = Button(*canvas, "Btn", {}, {200, 80}, kNeutral.sprite, {});
  rt.Step();
  rt.Press(b);
  b->color = {0.2f, 0.3f, 0.4f, 1};
  rt.Release(b);
  EXPECT_EQ(b->color, (Color{0.2f, 0.3f, 0.4f, 1}));
}

struct DisabledCase {
  const char* sprite;
  // True where the disabled look swaps the sprite for the shared disabled plate; false where the
  // art stays and is greyed instead. Popup_Button_Close is false although it begins like the
  // plates, so the name's beginning alone does not decide it.
  bool plate;
};

class DisabledLook : public WidgetKit, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledLook, ShowsWhileNotInteractableAndComesBack) {
  const DisabledCase c = GetParam();
  GameObject* b = Button(*canvas, "Btn", {}, {120, 120}, c.sprite, {});
  // An unusual tint, so that coming back to it cannot be confused with a reset to white.
  b->color = {0.9f, 0.8f, 1, 1};
  rt.Step();
  b->button->interactable = false;
  rt.Step();
  if (c.plate) {
    EXPECT_EQ(b->image->sprite, kDisabledSprite);
    EXPECT_EQ(b->color, (Color{0.9f, 0.8f, 1, 1}));
  } else {
    EXPECT_EQ(b->image->sprite, c.sprite) << "a picture keeps its art";
    // Red falls from 0.9 to below 0.6, so the grey takes away at least a third.
    EXPECT_LT(b->color.r, 0.6f) << "and is greyed";
  }
  b->button->interactable = true;
  rt.Step();
  EXPECT_EQ(b->image->sprite, c.sprite);
  // Compared exactly, not within a tolerance: repeated switching must not let the colour drift.
  EXPECT_EQ(b->color, (Color{0.9f, 0.8f, 1, 1})) << "its own colour again, exactly";
}

INSTANTIATE_TEST_SUITE_P(Cases, DisabledLook,
                         ::testing::Values(DisabledCase{"Popup_Button_Positive", true},
                                           DisabledCase{"Popup_Button", true}, DisabledCase{"Btn_Menu", false},
                                           DisabledCase{"Popup_Button_Close", false}),
                         [](const auto& info) { return std::string(info.param.sprite); });

TEST_F(WidgetKit, TheGamesOwnDisabledSpriteIsNotUndone) {
  GameObject* b = Button(*canvas, "Btn", {}, {200, 80}, kNeutral.sprite, {});
  b->button->interactable = false;
  // Needed before the swap below: the look has to have put its disabled plate on, so that the
  // game's picture replaces that plate and not the button's first sprite.
  rt.Step();
  b->image->sprite = "Switch_Off";  // the game swapped the picture while the button was off
  b->button->interactable = true;
  rt.Step();
  // The look may undo just what it put there itself. Restoring the neutral plate here would wipe
  // out the game's choice.
  EXPECT_EQ(b->image->sprite, "Switch_Off");
  EXPECT_EQ(b->color, (Color{1, 1, 1, 1})) << "a plate is never greyed";
}

// Handlers the game sets after the look woke: the next tap still shows the look first.
TEST_F(WidgetKit, AHandlerSetAfterWakingStillComesAfterThePressedLook) {
  GameObject* b = Button(*canvas, "Btn", {}, {200, 80}, kPositive.sprite, {});
  rt.Step();
  Color seenByGame;
  // Records the colour at the moment the handler runs, which is how the order of look and handler
  // becomes visible.
  b->onPress = [&] { seenByGame = b->color; };
  rt.Press(b);
  EXPECT_LT(seenByGame.r, 1.0f) << "the game's own press handler ran before the look";
  rt.Release(b);
  EXPECT_EQ(b->color, (Color{1, 1, 1, 1}));
}

// A look is stepped only when its button's switch changed, and then at its own
// place in the step: a change made by a behaviour stepped before it shows in that step.
TEST_F(WidgetKit, ALookIsSteppedOnlyAfterItsButtonChanged) {
  // Stands for a game script that flips a button in the middle of a step. It writes on each step
  // while turnOff is set and never switches the button back on.
  struct Switcher : plat::Behaviour {
    GameObject* button = nullptr;
    bool turnOff = false;
    void FixedUpdate() override {
      if (turnOff) button->button->interactable = false;
    }
  };
  // Added before the buttons exist, so it is stepped ahead of their looks and its change can show
  // within the same step.
  auto* switcher = canvas->AddComponent<Switcher>();
  std::vector<GameObject*> buttons;
  for (int i = 0; i < 40; ++i)
    buttons.push_back(Button(*canvas, "Btn_" + std::to_string(i), {}, {100, 60}, kNeutral.sprite, {}));
  switcher->button = buttons[7];
  // Two steps let all forty looks wake and come to rest before the count is taken. What may remain
  // is the switcher, hence at most 1.
  rt.Step();
  rt.Step();
  const size_t stepped = rt.steppedCount();
  EXPECT_LE(stepped, 1u) << "resting looks are still stepped";
  switcher->turnOff = true;
  rt.Step();
  EXPECT_EQ(buttons[7]->image->sprite, kDisabledSprite) << "the look missed the change made earlier in the step";
  // Stops the switcher from writing; otherwise it would turn button 7 off again after the test
  // enables it below.
  switcher->turnOff = false;
  rt.Step();
  EXPECT_EQ(rt.steppedCount(), stepped) << "the look stayed in the step after showing the change";
  buttons[7]->button->interactable = true;
  buttons[3]->button->interactable = false;
  EXPECT_EQ(buttons[3]->image->sprite, kNeutral.sprite) << "the look changes in the step, not at the assignment";
  rt.Step();
  EXPECT_EQ(buttons[7]->image->sprite, kNeutral.sprite);
  EXPECT_EQ(buttons[3]->image->sprite, kDisabledSprite);
  // An inactive button's look catches up when the button shows again.
  buttons[5]->SetActive(false);
  // Changed while the object is inactive. The step that follows must not touch the sprite, and the
  // change must still be remembered for when the button is shown.
  buttons[5]->button->interactable = false;
  rt.Step();
  EXPECT_EQ(buttons[5]->image->sprite, kNeutral.sprite);
  buttons[5]->SetActive(true);
  rt.Step();
  EXPECT_EQ(buttons[5]->image->sprite, kDisabledSprite);
  EXPECT_EQ(rt.steppedCount(), stepped);
}

// ---- Geometry: boxes in reference pixels whatever the scale ----

struct BoxCase {
  float w, h;
  int fontPx;
};

class LabelBox : public WidgetKit, public ::testing::WithParamInterface<BoxCase> {};

// The plate gets its box by scaling, and the label sits on that same scaled object, so its box and
// font have to be counter-scaled. For the 600 x 40 case the caption must end up over 420 and at
// most 600 pixels wide, at most 40 high, with a font of about 20.
TEST_P(LabelBox, CaptionKeepsItsPixelBoxAndFontOnAnyPlate) {
  const BoxCase c = GetParam();
  GameObject* b =
      LabelButton(*canvas, "Btn", "OK", {}, {c.w, c.h}, kNeutral, {}, TextStyle{}.Sized(c.fontPx, c.fontPx));
  const Vec3 s = DrawnScale(*b);
  EXPECT_NEAR(b->size * 100 * s.x, c.w, 0.01) << "the plate fills the box";
  EXPECT_NEAR(b->size * 100 * s.y, c.h, 0.01);
  ASSERT_TRUE(b->label);
  EXPECT_GT(b->label->boxWidth * s.x, 0.7f * c.w);
  EXPECT_LE(b->label->boxWidth * s.x, c.w) << "the caption stays on its plate";
  EXPECT_LE(b->label->boxHeight * s.y, c.h);
  EXPECT_NEAR(float(b->label->fontSize) * s.y, float(c.fontPx), 1.0f);
  EXPECT_EQ(b->label->textColor, kNeutral.ink) << "the caption is in its plate's ink";
  EXPECT_FALSE(b->label->outline);
}

// From nearly square to very wide and very tall, so the x and y scales differ strongly in both
// directions.
INSTANTIATE_TEST_SUITE_P(Sizes, LabelBox,
                         ::testing::Values(BoxCase{220, 84, 28}, BoxCase{120, 120, 24}, BoxCase{600, 40, 20},
                                           BoxCase{84, 300, 30}));

TEST_F(WidgetKit, InsideAScaledWidgetPlacesInPlainPixels) {
  GameObject* b = Button(*canvas, "Btn", {100, -50, 0}, {260, 84}, kNeutral.sprite, {});
  // The offset is in plain pixels although the parent is stretched to 260 x 84: 100 + 122 gives x
  // 222 and -50 + 30 gives y -20.
  GameObject* badge = Badge(*b, "Notice_Point", {122, 30, 0});
  EXPECT_NEAR(badge->WorldPosition().x, 222, 0.01);
  EXPECT_NEAR(badge->WorldPosition().y, -20, 0.01);
  const Vec3 s = DrawnScale(*badge);
  EXPECT_NEAR(badge->size * 100 * s.x, 28, 0.01) << "a round dot, not stretched with its button";
  EXPECT_NEAR(badge->size * 100 * s.y, 28, 0.01);
  EXPECT_FALSE(badge->activeSelf()) << "the game shows it";
}

// ---- Controls ----

// A row places whichever of its slots the game shows, evenly about its middle:
// a lone button stands in the middle, a slot's alternatives share one place.
TEST_F(WidgetKit, AShownRowCentresWhatTheGameShows) {
  GameObject* buy = Node(*canvas, "Buy", {-135, 0, 0});
  GameObject* equip = Node(*canvas, "Equip", {-135, 0, 0});
  GameObject* offer = Node(*canvas, "Offer", {135, 0, 0});
  equip->SetActive(false);
  offer->SetActive(false);
  // The pitch is 270 and each inner list is one slot. Buy and Equip share the first slot, so two
  // slots in use stand at -135 and 135, and one in use stands at 0.
  MakeShownRow(*canvas, "Row", 270, {{buy, equip}, {offer}});
  rt.Step();
  rt.Step();
  EXPECT_FLOAT_EQ(buy->position.x, 0) << "a lone button is centred";
  // The row has to react to a change of visibility by itself; nothing tells it, and the next step
  // does the moving.
  offer->SetActive(true);
  rt.Step();
  EXPECT_FLOAT_EQ(buy->position.x, -135);
  EXPECT_FLOAT_EQ(offer->position.x, 135);
  buy->SetActive(false);
  equip->SetActive(true);
  rt.Step();
  EXPECT_FLOAT_EQ(equip->position.x, -135) << "the alternative takes the slot's place";
  offer->SetActive(false);
  rt.Step();
  EXPECT_FLOAT_EQ(equip->position.x, 0);
}

TEST_F(WidgetKit, SliderKeepsItsValueInRangeAndItsLookFollows) {
  std::vector<float> told;
  // The track is 400 wide and centred on 0, so the handle stands at -200 + 400 * value: 0.25 puts
  // it at -100.
  GameObject* s = Slider(*canvas, "Volume", {}, {400, 30}, 0.25f, [&](float v) { told.push_back(v); });
  auto* look = s->GetComponent<SliderLook>();
  ASSERT_TRUE(look);
  EXPECT_NEAR(look->fill->image->fillAmount, 0.25f, 1e-5);
  EXPECT_NEAR(look->handle->WorldPosition().x, -100, 0.01);
  struct Step {
    float set, value;
    bool tells;
  };
  // The steps build on each other and their order matters. The second repeats 0.75 and must stay
  // silent; 3.0 is held to 1 and -1.0 to 0, and both are told because the held value differs from
  // the one before.
  for (Step st :
       {Step{0.75f, 0.75f, true}, Step{0.75f, 0.75f, false}, Step{3.0f, 1.0f, true}, Step{-1.0f, 0.0f, true}}) {
    const size_t before = told.size();
    SetSliderValue(*s, st.set);
    EXPECT_FLOAT_EQ(s->slider->value, st.value) << st.set;
    EXPECT_EQ(told.size() - before, st.tells ? 1u : 0u) << st.set;
    EXPECT_NEAR(look->fill->image->fillAmount, st.value, 1e-5);
    EXPECT_NEAR(look->handle->WorldPosition().x, -200 + 400 * st.value, 0.01);
  }
  // The game writes the value directly: the look catches up on the next step.
  s->slider->value = 0.5f;
  // A direct write goes round SetSliderValue, so the look is not refreshed until this step.
  rt.Step();
  EXPECT_NEAR(look->fill->image->fillAmount, 0.5f, 1e-5);
}

TEST_F(WidgetKit, TabsShowTheSelectedOneAndTellTheirListener) {
  std::vector<int> chosen;
  TabGroup* tabs = Tabs(*canvas, "Tabs", {}, {140, 60}, {{"Tab_A", "", "A"}, {"Tab_B", "", "B"}, {"Tab_C", "", "C"}},
                        [&](int i) { chosen.push_back(i); });
  ASSERT_EQ(tabs->tabs.size(), 3u);
  // Three tabs 140 wide, centred on 0, stand at -140, 0 and 140.
  EXPECT_NEAR(tabs->tabs[0]->WorldPosition().x, -140, 0.01);
  EXPECT_NEAR(tabs->tabs[2]->WorldPosition().x, 140, 0.01);
  rt.Step();
  rt.Tap(tabs->tabs[2]);
  rt.Tap(tabs->tabs[0]);
  // There is no tab 7: the call must change neither the selection nor the listener's list.
  tabs->Select(7);
  EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
  EXPECT_EQ(tabs->selected, 0);
  EXPECT_EQ(tabs->tabs[0]->image->sprite, "Tab_On");
  EXPECT_EQ(tabs->tabs[1]->image->sprite, "Tab_Off");
  EXPECT_EQ(tabs->tabs[2]->image->sprite, "Tab_Off");
  EXPECT_EQ(tabs->tabs[2]->label->text, "C");
}

struct ScrollCase {
  int rows;
  float to, expected;
};

class Scrolling : public WidgetKit, public ::testing::WithParamInterface<ScrollCase> {};

// The furthest offset is rows * rowHeight - wellHeight, and never below 0. Five rows give 500 -
// 300 = 200, so 900 stops at 200; two rows fit in the well, so asking for 50 stays at 0.
TEST_P(Scrolling, StaysWithinItsRows) {
  const ScrollCase c = GetParam();
  ScrollList* list = MakeScrollList(*canvas, "List", {0, 100, 0}, {500, 300}, 100);
  EXPECT_TRUE(list->gameObject()->clipChildren);
  std::vector<GameObject*> rows;
  for (int i = 0; i < c.rows; ++i) rows.push_back(list->AddRow("Row_" + std::to_string(i)));
  list->ScrollTo(c.to);
  EXPECT_FLOAT_EQ(list->offset(), c.expected);
  if (!rows.empty()) {
    // The first row's centre: half a row under the well's top edge (y 250), moved up by the offset.
    EXPECT_NEAR(rows[0]->WorldPosition().y, 250 - 50 + c.expected, 0.01);
    // Rows run downwards in the order they were added, one row height apart: five rows put the
    // last centre 400 below the first.
    EXPECT_NEAR(rows[0]->WorldPosition().y - rows.back()->WorldPosition().y, 100.0f * float(c.rows - 1), 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Scrolling,
                         ::testing::Values(ScrollCase{2, 50, 0}, ScrollCase{5, 150, 150}, ScrollCase{5, 900, 200},
                                           ScrollCase{5, -20, 0}, ScrollCase{0, 10, 0}));

struct ScrollByCase {
  const char* name;
  float from;
  std::vector<float> steps;
  float expected;
};

class ScrollingBy : public WidgetKit, public ::testing::WithParamInterface<ScrollByCase> {};

// Five rows of 100 in a 300 well: 200 pixels to scroll.
TEST_P(ScrollingBy, MovesFromWhereItIsWithinItsRows) {
  const ScrollByCase c = GetParam();
  ScrollList* list = MakeScrollList(*canvas, "List", {}, {500, 300}, 100);
  for (int i = 0; i < 5; ++i) list->AddRow("Row_" + std::to_string(i));
  list->ScrollTo(c.from);
  // The limit applies after each step, not to the sum. From 150, +500 stops at 200 and then -20
  // gives 180; adding first and limiting afterwards would give 200.
  for (float step : c.steps) list->ScrollBy(step);
  EXPECT_FLOAT_EQ(list->offset(), c.expected);
  EXPECT_NEAR(list->content->WorldPosition().y, c.expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollingBy,
                         ::testing::Values(ScrollByCase{"Down", 0, {30, 40}, 70}, ScrollByCase{"Up", 150, {-60}, 90},
                                           ScrollByCase{"PastTheEnd", 150, {80, 10}, 200},
                                           ScrollByCase{"PastTheEndAndBack", 150, {500, -20}, 180},
                                           ScrollByCase{"AboveTheTop", 50, {-80}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetKit, AListSwitchedOffIgnoresThePlayersScrollButTheGameStillPlacesIt) {
  ScrollList* list = MakeScrollList(*canvas, "List", {}, {500, 300}, 100);
  // Eight rows leave 800 - 300 = 500 pixels to scroll, so the moves below never meet a limit.
  for (int i = 0; i < 8; ++i) list->AddRow("Row_" + std::to_string(i));
  const plat::UiScrollView& view = *list->gameObject()->scrollView;
  EXPECT_FLOAT_EQ(view.wheelStep, 50) << "half a row a notch";
  EXPECT_TRUE(view.Scroll(120));
  EXPECT_FLOAT_EQ(list->offset(), 120) << "the window's scroll reaches the list";

  list->SetScrollable(false);
  EXPECT_FALSE(list->scrollable());
  // The return value says whether the list took the scroll, and a switched-off list refuses it.
  // ScrollBy is refused too, while ScrollTo still moves.
  EXPECT_FALSE(view.Scroll(60));
  list->ScrollBy(60);
  EXPECT_FLOAT_EQ(list->offset(), 120);
  list->ScrollTo(0);
  EXPECT_FLOAT_EQ(list->offset(), 0);

  list->SetScrollable(true);
  EXPECT_TRUE(view.Scroll(60));
  EXPECT_FLOAT_EQ(list->offset(), 60);
}

// ---- Popups ----

using PopupStack = GameFixture;

// An object that is not drawn gets drawn.size(), one past the last place. A missing Btn_Close
// therefore fails the order check below instead of passing it.
size_t Order(const std::vector<GameObject*>& drawn, const GameObject* o) {
  return size_t(std::find(drawn.begin(), drawn.end(), o) - drawn.begin());
}

// Walks from the main scene through the menu and the options to the language popup by tapping,
// checks the backdrop and panel of the two nested popups, then picks a language to see the stack
// close.
TEST_F(PopupStack, EveryPopupStandsOnItsOwnBackdropAndANestedOneOverTheFirst) {
  ASSERT_TRUE(BootToMain());
  for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);  // the first report's card
  RunFor(0.5);
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  RunFor(0.5);
  ASSERT_TRUE(rt.popups().IsVisible(UI_Popup_Menu::kPopup));
  ASSERT_TRUE(player.Tap(std::string(UI_Popup_Menu::kPopup) + "/Btn_Option"));
  RunFor(0.5);
  ASSERT_TRUE(player.Tap(std::string(UI_Option::kPopup) + "/Btn_Language"));
  RunFor(0.5);
  GameObject* option = rt.popups().Visible(UI_Option::kPopup);
  GameObject* language = rt.popups().Visible(UI_Option_Language::kPopup);
  ASSERT_TRUE(option && language);

  for (GameObject* popup : {option, language}) {
    GameObject* backdrop = popup->Find("Popup_Backdrop");
    ASSERT_TRUE(backdrop) << popup->name;
    // Children are drawn in order, so a backdrop that was not the first child would dim parts of
    // its own popup.
    EXPECT_EQ(popup->children().front().get(), backdrop) << "the backdrop lies under the rest of " << popup->name;
    EXPECT_EQ(backdrop->image->sprite, "Solid");
    EXPECT_NEAR(backdrop->color.a, 0.5f, 0.1f);
    EXPECT_EQ(backdrop->color.r, 0.0f);
    const Vec3 s = DrawnScale(*backdrop);
    // At least the full screen, so no strip of what lies behind stays bright at the edges.
    EXPECT_GE(backdrop->size * 100 * s.x, plat::kScreenWidth);
    EXPECT_GE(backdrop->size * 100 * s.y, plat::kScreenHeight);
    EXPECT_TRUE(popup->Find("Popup_Panel")) << popup->name;
    GameObject* title = popup->Find("Text_Title");
    ASSERT_TRUE(title) << popup->name;
    EXPECT_FALSE(title->label->text.empty()) << popup->name;
  }
  // Drawn in hierarchy order on the popups' canvas: the second popup's backdrop covers the whole first popup.
  const auto drawn = rt.AllActiveObjects();
  EXPECT_GT(Order(drawn, language->Find("Popup_Backdrop")), Order(drawn, option->Find("Btn_Close")));
  EXPECT_LT(Order(drawn, language->Find("Popup_Backdrop")), Order(drawn, language->Find("Popup_Panel")));

  // The taps still reach the popup's own buttons by name.
  ASSERT_TRUE(player.Tap(std::string(UI_Option_Language::kPopup) + "/Btn_Language_En"));
  RunFor(0.5);
  EXPECT_FALSE(rt.popups().IsAnyVisible()) << "choosing a language closes the options";
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  RunFor(0.5);
  GameObject* menu = rt.popups().Visible(UI_Popup_Menu::kPopup);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->Find("Text_Title")->label->text, "Menu") << "the titles follow the language";
}

}  // namespace
