// The window front end under a private Xvfb server: what it draws, what a
// mouse and the keys do, screenshots and sound without a device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/window/sdl_audio_backend.h"
#include "app/window/text_cache.h"
#include "core/ScreenControl.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// ---- The demo scene. ----

struct Taps {
  // The order of these counters matters: the tap cases fill them by position, so {1, 1, 0, 0}
  // reads as one press, one release, no exit and no click.
  int press = 0, release = 0, exit = 0, click = 0;
};

// Records what reaches a component. The key list belongs to the test and is held by plain pointer,
// so it must outlive the object carrying this component.
struct KeyWatcher : Behaviour {
  std::vector<Key>* seen;
  explicit KeyWatcher(std::vector<Key>* s) : seen(s) {}
  // Keys are polled in the fixed step, so a test about keys has to advance time by kFixedStep; an
  // empty record proves nothing if no step ran. Keys down in the same step are recorded in the
  // loop's order, not in the order they were pushed.
  void FixedUpdate() override {
    for (Key k : {Key::Escape, Key::C, Key::Space})
      if (Runtime::Current().GetKeyDown(k)) seen->push_back(k);
  }
  // Keeps one entry per call, so comparing with {true} checks both that the pause arrived and that
  // it arrived once.
  void OnApplicationPause(bool paused) override { pausedWith.push_back(paused); }
  std::vector<bool> pausedWith;
};

// The handlers hold a reference to the counters, so these must stay at the same address for as
// long as the object can be tapped. Clicks are not counted here; a button reports them through its
// own listener.
void Wire(GameObject* o, Taps& t) {
  o->onPress = [&t] { ++t.press; };
  o->onRelease = [&t] { ++t.release; };
  o->onPointerExit = [&t] { ++t.exit; };
}

// BuildDemo hands out references to the two Taps members, so a Demo must not be copied or moved
// once its scene has been built.
struct Demo {
  GameObject *table, *canvas, *korean, *english, *gauge, *button, *buttonText;
  Taps tableTaps, buttonTaps;
};

// A name field on the demo's canvas, as a popup builds one, that keeps each ended edit.
GameObject* AddField(Demo& d, int characterLimit, std::vector<std::string>& ended) {
  // The ended list is captured by reference and must outlive the field. The label's font size of
  // 40 is scaled by the field's height factor: 40 * 0.8 gives the 32 pixels that the caret test
  // expects. Tests that don't exercise the limit pass a characterLimit of 0, which still lets text
  // in.
  GameObject* field = d.canvas->AddChild("Name_Field");
  field->image = UiImage{"Input_Field"};
  field->label = Label("", "Location_Font_Kr", 40);
  field->label->textColor = {1, 1, 1, 1};
  field->inputField = UiInputField{"", characterLimit, [&ended](const std::string& t) { ended.push_back(t); }};
  field->position = {0, 300, 0};
  field->scale = {2.6f, 0.8f, 1};
  return field;
}

// One field can yield several draw items for the same object, so the kind has to match as well.
// The result points into the layout's own items: copy what you need from it before another frame
// is drawn. It is null when the field has no text item.
const DrawItem* FieldTextOf(const FrameLayout& layout, const GameObject* field) {
  for (const auto& it : layout.items())
    if (it.object.get() == field && it.kind == DrawKind::FieldText) return &it;
  return nullptr;
}

// World objects are placed in units from the camera and canvas children in pixels from the
// screen's centre, both with y pointing up. In the 720 by 1280 picture the table at (-1.5, 3.0)
// lands on (210, 340), at 100 pixels per unit, and the button at (250, 560) lands on (610, 80).
// Several tests use these points as literal numbers, so moving an object here means changing them
// too.
void BuildDemo(Runtime& rt, Demo& d) {
  GameObject* cam = rt.CreateObject("Main Camera");
  cam->AddComponent<Camera>();
  d.table = rt.CreateObject("Massage_Table");
  d.table->sprite = "Massage_Table";
  d.table->sortingLayer = "Room_Main";
  d.table->position = {-1.5f, 3.0f, 0};
  d.table->size = 2.5f;
  Wire(d.table, d.tableTaps);

  d.canvas = rt.CreateObject("Canvas_HUD");
  d.canvas->sortingLayer = "UI";
  d.korean = d.canvas->AddChild("Label_Kr");
  d.korean->label = Label("안녕하세요", "Location_Font_Kr", 56);
  d.korean->label->textColor = {1, 1, 1, 1};
  d.korean->position = {0, -120, 0};
  d.english = d.canvas->AddChild("Label_En");
  d.english->label = Label("Hello, shop!", "Location_Font_En", 40);
  d.english->label->textColor = {1, 1, 1, 1};
  d.english->position = {0, -220, 0};
  d.gauge = d.canvas->AddChild("Gauge");
  // The second value is the filled share. With size 3 the bar is 300 pixels wide, from x 210 to
  // 510, and half of it is painted.
  d.gauge->image = UiImage{"Gauge_Bar", 0.5f};
  d.gauge->size = 3.0f;
  d.gauge->scale = {1, 0.5f, 1};
  d.gauge->position = {0, -420, 0};
  d.button = d.canvas->AddChild("Btn_Menu");
  d.button->image = UiImage{"Btn_Menu"};
  d.button->button = UiButton{};
  // A click is counted apart from press and release, which lets the tap cases tell a completed
  // button click from a mere press.
  d.button->button->AddListener([&d] { ++d.buttonTaps.click; });
  d.button->position = {250, 560, 0};
  Wire(d.button, d.buttonTaps);
  d.buttonText = d.button->AddChild("Text");
  d.buttonText->label = Label("Menu", "Location_Font_En", 20);
  d.buttonText->label->textColor = {1, 1, 1, 1};
  d.buttonText->color = {0, 0, 0, 1};
}

// The demo draws with the fixture's few sprites: its own names have no art there.
class WindowTest : public WindowHarness {
 protected:
  // Hides the harness's Open to fill in the fixture's art folder, and leaves a folder chosen by
  // the caller alone. Tests that construct WindowFrontEnd directly don't pass through here.
  std::unique_ptr<WindowFrontEnd> Open(WindowOptions options = {}) {
    if (options.artDir.empty()) options.artDir = FixtureArt();
    return WindowHarness::Open(options);
  }
  Demo demo;
};

}  // namespace

TEST_F(WindowTest, CapturedFrameShowsSpriteLabelsAndHalfFilledImage) {
  BuildDemo(rt, demo);
  auto fe = Open();
  // A frame of zero seconds draws the scene and fills the layout without moving game time, so the
  // rectangles looked up below belong to the captured picture.
  fe->Frame(0);
  auto file = TempFile("demo.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  ASSERT_EQ(pic->w, 720);
  ASSERT_EQ(pic->h, 1280);

  size_t painted = 0;
  // Sampling every fourth pixel both ways gives 180 * 320 = 57600 samples, of which more than 1000
  // must differ from the background.
  for (int y = 0; y < pic->h; y += 4)
    for (int x = 0; x < pic->w; x += 4) painted += !IsBackground(pic->At(x, y));
  EXPECT_GT(painted, 1000u) << "the frame is blank";

  // The world sprite sits where the camera puts it, in its name's colour.
  const DrawItem* table = fe->layout().Find(demo.table);
  ASSERT_TRUE(table);
  EXPECT_NEAR(table->rect.CentreX(), 360 - 150, 1);
  // World y points up and picture y points down, hence the subtraction: 640 - 300 = 340.
  EXPECT_NEAR(table->rect.CentreY(), 640 - 300, 1);
  EXPECT_NEAR(table->rect.w, 250, 1);
  SDL_Color tableColour = SceneRenderer::PlaceholderColour("Massage_Table");
  EXPECT_TRUE(Near(pic->At(int(table->rect.x + 20), int(table->rect.y + 20)), tableColour));

  // The gauge is drawn over its left half only.
  const DrawItem* gauge = fe->layout().Find(demo.gauge);
  ASSERT_TRUE(gauge);
  SDL_Color gaugeColour = SceneRenderer::PlaceholderColour("Gauge_Bar");
  int gy = int(gauge->rect.y + 20);
  // A quarter of the way along the bar is x 285, inside the painted half that ends at 360; three
  // quarters is x 435, beyond it.
  EXPECT_TRUE(Near(pic->At(int(gauge->rect.x + gauge->rect.w * 0.25f), gy), gaugeColour));
  EXPECT_TRUE(IsBackground(pic->At(int(gauge->rect.x + gauge->rect.w * 0.75f), gy)));

  // Both labels have ink, not an empty box.
  for (GameObject* label : {demo.korean, demo.english}) {
    const DrawItem* item = fe->layout().Find(label);
    ASSERT_TRUE(item) << label->name;
    EXPECT_GT(item->rect.w, item->rect.h * 2) << label->name;
    Picture area = Crop(*pic, item->rect);
    size_t ink = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) ink += area.At(x, y)[0] > 200;
    // The share of bright pixels is bounded on both sides: below 5 percent the label is
    // practically empty, and above 60 percent it is closer to a filled block than to letters.
    double share = double(ink) / double(area.w * area.h);
    EXPECT_GT(share, 0.05) << label->name;
    EXPECT_LT(share, 0.6) << label->name;
  }
}

// Compares a region with its stored picture, within a small average difference;
// SNUGSHOP_REGEN_GOLDEN=1 stores the region instead.

TEST_F(WindowTest, HangulLabelMatchesGolden) {
  BuildDemo(rt, demo);
  auto fe = Open();
  // Reads the pixels straight from the renderer, so this comparison doesn't depend on the PNG
  // capture path.
  auto frame = fe->RenderAndRead();
  ASSERT_TRUE(frame);
  Picture pic{frame->width, frame->height, frame->rgb};
  const DrawItem* item = fe->layout().Find(demo.korean);
  ASSERT_TRUE(item);
  // Four extra pixels on each side keep glyph edges inside the crop. The stored picture covers
  // this same box, so another margin needs a new golden.
  Rect box{item->rect.x - 4, item->rect.y - 4, item->rect.w + 8, item->rect.h + 8};
  Picture area = Crop(pic, box);

  ExpectMatchesGolden(area, "hangul_label.png", "the Hangul label");
}

TEST_F(WindowTest, GameFontsHaveHangulAndLatinGlyphs) {
  ASSERT_EQ(TTF_Init(), 0);
  for (const char* name : {"Location_Font_Kr", "Location_Font_En", "Anything_Else"}) {
    // The book lives for one pass of the loop and is gone before TTF_Quit, because SDL_ttf fonts
    // must not be closed after the library has shut down.
    FontBook fonts;
    TTF_Font* f = fonts.Get(name, 32);
    ASSERT_NE(f, nullptr) << name;
    // The five Hangul code points are the syllables of the demo's greeting. An unknown font name
    // must also yield a font that has them.
    for (Uint32 cp : {0xC548u, 0xB155u, 0xD558u, 0xC138u, 0xC694u, Uint32('A'), Uint32('z')})
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << name << " lacks U+" << std::hex << cp;
  }
  TTF_Quit();
}

TEST_F(WindowTest, TextIsRasterisedOncePerDistinctLabel) {
  BuildDemo(rt, demo);
  auto fe = Open();
  // The first frames fill the cache. After that, drawing unchanged labels must add nothing, while
  // one changed text adds exactly one entry; the old text's entry is still there right after that
  // frame.
  for (int i = 0; i < 5; ++i) fe->Frame(0);
  size_t settled = fe->texts().size();
  for (int i = 0; i < 5; ++i) fe->Frame(0);
  EXPECT_EQ(fe->texts().size(), settled);
  demo.english->label->text = "Changed";
  fe->Frame(0);
  EXPECT_EQ(fe->texts().size(), settled + 1);
}

struct TapCase {
  const char* name;
  bool pressOnButton;    // else on the world table
  bool releaseOnTarget;  // else far away from it
  // Expected counts for both objects, whichever one is pressed, so a tap that leaks to the other
  // one fails the case as well. An empty {} means no events at all.
  Taps table, button;
};

class WindowTapTest : public WindowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(WindowTapTest, MouseButtonsBecomeTaps) {
  const TapCase& c = GetParam();
  BuildDemo(rt, demo);
  // A 720 by 1280 picture fitted into 600 by 600 is 337.5 wide, which leaves about 131 at each
  // side. A mapping from window to picture that ignores the bars would miss the targets.
  auto fe = Open(Windowed(600, 600));  // not the phone's shape: the picture has bars
  Settle(*fe);
  GameObject* target = c.pressOnButton ? demo.button : demo.table;
  SDL_Point at = WindowPointOf(*fe, target);
  SDL_Point away = fe->ScreenToWindow({360, 1000, 0});
  PushButton(*fe, SDL_MOUSEBUTTONDOWN, at);
  // Only the height of the far point is used: the release falls almost straight below the press,
  // 660 picture pixels down for the table and 920 for the button. Both events are queued before
  // the next frame, so a whole tap has to survive being handled in a single frame.
  PushButton(*fe, SDL_MOUSEBUTTONUP, c.releaseOnTarget ? at : SDL_Point{at.x + 2, away.y});
  fe->Frame(0);
  auto expectTaps = [](const Taps& got, const Taps& want, const char* who) {
    EXPECT_EQ(got.press, want.press) << who;
    EXPECT_EQ(got.release, want.release) << who;
    EXPECT_EQ(got.exit, want.exit) << who;
    EXPECT_EQ(got.click, want.click) << who;
  };
  expectTaps(demo.tableTaps, c.table, "table");
  expectTaps(demo.buttonTaps, c.button, "button");
}

// The counts read press, release, exit, click. Releasing elsewhere turns the release into an exit,
// and a click needs the release to land on the button. The case name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WindowTapTest,
                         ::testing::Values(TapCase{"WorldClick", false, true, {1, 1, 0, 0}, {}},
                                           TapCase{"WorldReleaseElsewhere", false, false, {1, 0, 1, 0}, {}},
                                           TapCase{"ButtonClick", true, true, {}, {1, 1, 0, 1}},
                                           TapCase{"ButtonReleaseElsewhere", true, false, {}, {1, 0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, LabelOnAButtonPassesTheTapToIt) {
  BuildDemo(rt, demo);
  auto fe = Open();
  Settle(*fe);
  // The caption has no handlers of its own, so the tap has to climb to the parent button for the
  // listener to run.
  SDL_Point at = WindowPointOf(*fe, demo.buttonText);
  PushButton(*fe, SDL_MOUSEBUTTONDOWN, at);
  PushButton(*fe, SDL_MOUSEBUTTONUP, at);
  fe->Frame(0);
  EXPECT_EQ(demo.buttonTaps.click, 1);
}

TEST_F(WindowTest, UiOverTheWorldTakesTheTap) {
  BuildDemo(rt, demo);
  GameObject* panel = demo.canvas->AddChild("Panel_Block");
  panel->image = UiImage{"Panel_Block"};
  // At 100 pixels per unit this is 2000 pixels wide. The panel has no handler either: being a UI
  // image in front is enough to stop the tap from reaching the world.
  panel->size = 20;  // the whole screen
  auto fe = Open();
  Settle(*fe);
  SDL_Point at = fe->ScreenToWindow({210, 340, 0});  // over the table
  PushButton(*fe, SDL_MOUSEBUTTONDOWN, at);
  PushButton(*fe, SDL_MOUSEBUTTONUP, at);
  fe->Frame(0);
  EXPECT_EQ(demo.tableTaps.press, 0);
}

struct SwipeCase {
  // Offsets in picture pixels with y pointing down, so a negative dy is a swipe to the north. The
  // small second component checks that a slightly slanted drag still counts as its main direction.
  int dx, dy;
  const char* direction;
};

class WindowSwipeTest : public WindowTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(WindowSwipeTest, DragBecomesSwipeAndNoClick) {
  BuildDemo(rt, demo);
  auto fe = Open();
  Settle(*fe);
  std::vector<std::string> swipes;
  fe->input().onSwipe = [&](const std::string& d) { swipes.push_back(d); };
  SDL_Point from = WindowPointOf(*fe, demo.table);
  // Starts from the table's centre at (210, 340), so the eastward case ends at (410, 350). The
  // table is 250 wide, 125 to each side, so a 200 pixel drag leaves it and must produce an exit
  // instead of a release.
  SDL_Point to = fe->ScreenToWindow({210.0f + float(GetParam().dx), 340.0f + float(GetParam().dy), 0});
  PushButton(*fe, SDL_MOUSEBUTTONDOWN, from);
  // A halfway point makes the drag arrive as a series of movements, as from a real mouse, and not
  // as a single jump.
  PushMotion(*fe, {(from.x + to.x) / 2, (from.y + to.y) / 2});
  PushMotion(*fe, to);
  PushButton(*fe, SDL_MOUSEBUTTONUP, to);
  fe->Frame(0);
  EXPECT_EQ(swipes, std::vector<std::string>{GetParam().direction});
  EXPECT_EQ(demo.tableTaps.press, 1);
  EXPECT_EQ(demo.tableTaps.release, 0);
  EXPECT_EQ(demo.tableTaps.exit, 1);
  // The pointer state must be reset by the release even though the gesture ended as a swipe;
  // otherwise the next press would start from a stale one.
  EXPECT_FALSE(fe->input().pointerDown);
}

INSTANTIATE_TEST_SUITE_P(Directions, WindowSwipeTest,
                         ::testing::Values(SwipeCase{200, 10, "E"}, SwipeCase{-200, -10, "W"}, SwipeCase{10, -200, "N"},
                                           SwipeCase{-10, 200, "S"}),
                         [](const auto& info) { return std::string(info.param.direction); });

TEST_F(WindowTest, KeysReachTheStep) {
  std::vector<Key> seen;
  GameObject* o = rt.CreateObject("Keys");
  o->AddComponent<KeyWatcher>(&seen);
  auto fe = Open();
  Settle(*fe);
  // Drops anything recorded while the window settled, so that the comparison covers the pushed
  // keys alone.
  seen.clear();
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_c, SDLK_SPACE, SDLK_x}) {
    PushKey(k);
    // One key per frame, and each frame is one fixed step long, so the recorded order is the order
    // of pushing. The X key must not show up as one of the watched keys.
    fe->Frame(Runtime::kFixedStep);
  }
  EXPECT_EQ(seen, (std::vector<Key>{Key::Escape, Key::C, Key::Space}));
}

TEST_F(WindowTest, TypingFillsAFieldUpToItsLimitAndBackspaceErasesWholeSyllables) {
  BuildDemo(rt, demo);
  std::vector<std::string> ended;
  // The limit of 4 counts characters, not bytes: a Hangul syllable takes three bytes in UTF-8, so
  // a byte count would refuse even the second one.
  GameObject* field = AddField(demo, 4, ended);
  auto fe = Open();
  Settle(*fe);
  PushText("z");
  fe->Frame(0);
  EXPECT_EQ(field->inputField->text, "") << "typing before the field was tapped";

  Tap(*fe, WindowPointOf(*fe, field));
  PushText("가나");
  PushText("ab");
  // The field is full by now, two syllables plus two letters, so this letter is dropped.
  PushText("c");
  fe->Frame(0);
  EXPECT_EQ(field->inputField->text, "가나ab");
  // Three erasures remove b, a and then the whole second syllable. Removing single bytes would
  // leave a broken sequence behind.
  for (int i = 0; i < 3; ++i) PushKey(SDLK_BACKSPACE);
  fe->Frame(0);
  EXPECT_EQ(field->inputField->text, "가");
  // Four syllables arrive with room for three: the text is cut to what fits, not refused as a
  // whole.
  PushText("다라마바");
  fe->Frame(0);
  EXPECT_EQ(field->inputField->text, "가다라마");
  Log::Clear();
  // The erasure comes first so that the field has a free place. The bad byte is then turned away
  // for its encoding and not because of the limit, and the log line confirms it.
  PushKey(SDLK_BACKSPACE);
  PushText("\xff");
  fe->Frame(0);
  EXPECT_EQ(field->inputField->text, "가다라");
  EXPECT_TRUE(Log::Contains("not UTF-8"));
  // Typing and erasing report nothing; the callback waits for the end of the edit.
  EXPECT_TRUE(ended.empty());

  PushKey(SDLK_RETURN);
  fe->Frame(0);
  // With the edit over, neither this text nor the second Return may have an effect, so the list
  // keeps its single entry.
  PushText("x");
  PushKey(SDLK_RETURN);
  fe->Frame(0);
  EXPECT_EQ(ended, std::vector<std::string>{"가다라"});
  EXPECT_EQ(field->inputField->text, "가다라");
}

TEST_F(WindowTest, EscapeWhileTypingEndsTheEditAndIsNotTheBackKey) {
  BuildDemo(rt, demo);
  std::vector<std::string> ended;
  GameObject* field = AddField(demo, 0, ended);
  std::vector<Key> seen;
  rt.CreateObject("Keys")->AddComponent<KeyWatcher>(&seen);
  auto fe = Open();
  Settle(*fe);
  Tap(*fe, WindowPointOf(*fe, field));
  PushKey(SDLK_c);  // a game key, typed as a letter
  // SDL reports a typed letter twice, as a key event and as text input. The field takes the text,
  // and the game must not see the key.
  PushText("c");
  PushKey(SDLK_ESCAPE);
  // Runs a fixed step so that the watcher really polls while the letter and Escape are being
  // handled; the empty list then means that the keys were held back.
  fe->Frame(Runtime::kFixedStep);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(ended, std::vector<std::string>{"c"});
  PushKey(SDLK_ESCAPE);
  fe->Frame(Runtime::kFixedStep);
  EXPECT_EQ(seen, std::vector<Key>{Key::Escape}) << "once the edit is over, Escape is the back key again";
}

TEST_F(WindowTest, TheEditedFieldShowsItsTextAndACaretUntilAPressElsewhere) {
  BuildDemo(rt, demo);
  std::vector<std::string> ended;
  GameObject* field = AddField(demo, 0, ended);
  auto fe = Open();
  Settle(*fe);
  // Renders a fresh frame on every call. A failed read is reported and gives an empty picture
  // instead of dereferencing nothing.
  auto picture = [&] {
    auto frame = fe->RenderAndRead();
    EXPECT_TRUE(frame);
    return frame ? Picture{frame->width, frame->height, frame->rgb} : Picture{};
  };
  // Near-white pixels: the field's text and caret are white, its placeholder is not.
  auto white = [](const Picture& pic, const Rect& r) {
    Picture area = Crop(pic, r);
    size_t n = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) n += area.At(x, y)[0] > 230 && area.At(x, y)[1] > 230 && area.At(x, y)[2] > 230;
    return n;
  };
  // Taken before the tap and later measured over the same rectangle, so that white pixels already
  // there are not counted as typed text.
  Picture untouched = picture();
  Tap(*fe, WindowPointOf(*fe, field));
  PushText("가게");
  fe->Frame(0);

  Picture editing = picture();
  const DrawItem* text = FieldTextOf(fe->layout(), field);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->font, "Location_Font_Kr");
  EXPECT_EQ(text->pixelSize, 32);
  EXPECT_GT(text->rect.w, text->rect.h) << "two syllables are wider than tall";
  // A copy, because more frames are drawn before the caret is checked for the last time.
  const Rect textRect = text->rect;
  EXPECT_GT(white(editing, textRect), white(untouched, textRect) + 40) << "the typed syllables have no glyphs";
  // A strip two pixels wide, one pixel after the text, trimmed by two pixels at the top and bottom
  // to stay clear of the caret's ends. During the edit over 90 percent of it must be white, and
  // afterwards less than half.
  const Rect caret{textRect.x + textRect.w + 1, textRect.y + 2, 2, textRect.h - 4};
  const double caretArea = double(caret.w * caret.h);
  EXPECT_GT(double(white(editing, caret)), 0.9 * caretArea) << "no caret after the text";

  // One press has two effects to check: it closes the field and reports its text, and it still
  // reaches the table as a normal tap.
  Tap(*fe, WindowPointOf(*fe, demo.table));
  EXPECT_EQ(ended, std::vector<std::string>{"가게"});
  EXPECT_EQ(demo.tableTaps.release, 1) << "the press that ends the edit still taps";
  Picture after = picture();
  EXPECT_LT(double(white(after, caret)), 0.5 * caretArea) << "the caret stays after the edit ended";
}

TEST_F(WindowTest, ClosingTheWindowPausesTheGameOnce) {
  std::vector<Key> seen;
  auto* watcher = rt.CreateObject("Keys")->AddComponent<KeyWatcher>(&seen);
  auto fe = Open();
  Settle(*fe);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(fe->Frame(0));
  // The second call checks that a closed window stays closed and that the pause is not sent again.
  EXPECT_FALSE(fe->Frame(0));
  EXPECT_EQ(watcher->pausedWith, std::vector<bool>{true});
}

TEST_F(WindowTest, GameQuitEndsTheLoopAfterPausing) {
  std::vector<Key> seen;
  auto* watcher = rt.CreateObject("Keys")->AddComponent<KeyWatcher>(&seen);
  auto fe = Open();
  // Quit is requested before the loop starts, so Run has to notice it, send the pause and return 0
  // instead of waiting for a window event.
  rt.Quit();
  EXPECT_EQ(fe->Run({}), 0);
  EXPECT_EQ(watcher->pausedWith, std::vector<bool>{true});
}

TEST_F(WindowTest, ScreenshotRunWritesAfterThatMuchGameTime) {
  BuildDemo(rt, demo);
  double shownAt = -1;
  // Changes the label midway, before the shot at 0.75. The new text in the final layout shows that
  // scheduled work ran during the wait and was drawn.
  rt.Schedule(0.5, [&] {
    demo.korean->label->text = "반가워요";
    shownAt = rt.unscaledTime();
  });
  auto fe = Open();
  auto file = TempFile("after.png");
  // Removes a picture left by an earlier run, which would otherwise satisfy the read below.
  std::filesystem::remove(file);
  EXPECT_EQ(fe->Run({file, 0.75}), 0);
  // Time advances in fixed steps, so the end may differ from 0.75 by up to one step.
  EXPECT_NEAR(rt.unscaledTime(), 0.75, Runtime::kFixedStep);
  EXPECT_GT(shownAt, 0);
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->w, 720);
  EXPECT_EQ(fe->layout().Find(demo.korean)->text, "반가워요");
}

TEST_F(WindowTest, NoSoundDeviceMeansSilenceNotFailure) {
  // SDL reads the variable when its audio starts, so it has to be set before the backend is
  // opened.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Clear();
  EXPECT_EQ(SdlAudioBackend::Open(), nullptr);
  EXPECT_TRUE(Log::Contains("the game runs silent"));
  {
    auto fe = Open();
    AudioSource src;
    src.clip = Audio::Music(0);
    src.loop = true;
    src.Play();
    EXPECT_TRUE(fe->Frame(Runtime::kFixedStep));
    // The source counts as playing although nothing can be heard, so game logic that waits for a
    // clip behaves the same without a device. A backend without a device asks for no frames.
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(fe->audio().backend().FramesWanted(), 0u);
  }
  // SDL's dummy driver accepts sound without any hardware. The variable keeps this value for tests
  // that run later in the same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlAudioBackend::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_GT(device->FramesWanted(), 0u);
}

// ---- The real game in the window, on a data folder of its own. ----

// The game as the desktop starts it, with a Korean system language.

TEST_F(WindowTest, TheGameReachesAMainSceneWithRoomsHudAndKoreanLabels) {
  GameOnDisk game(TempFile("game_korean"));
  // 450 by 800 has the same 9:16 shape as the 720 by 1280 picture, so there are no bars here.
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.Boot());
  // The first report's card dims the whole screen; the player closes it first, and it flies out.
  if (GameObject* ok = game.rt.FindActive("Button_Confirm")) game.rt.Tap(ok);
  // These steps go through the runtime and not the window, so nothing is drawn until the
  // zero-length frame after the cards have gone.
  for (int i = 0; i < 3; ++i) game.rt.Step();
  // Then the day's attendance card, which closes as its reward lands.
  if (GameObject* claim = game.rt.FindActive("Btn_Claim")) game.rt.Tap(claim);
  game.rt.RunFor(1.0);
  // A card left open would dim the scene and take its taps, so stop here instead of failing on
  // every check that follows.
  ASSERT_FALSE(game.rt.popups().IsAnyVisible());
  fe.Frame(0);
  auto file = TempFile("main_scene.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  EXPECT_GT(PaintedSamples(*pic), 20000u) << "the main scene is blank";

  // Table 0 is the new guest's first table and shows its mat instead of the spot.
  for (const char* name : {"Spot_Massage_Table_1", "Spot_Massage_Table_5", "Object_Counter", "Text_Apple",
                           "Btn_Facility", "Btn_Staff", "Btn_Promote", "Btn_Menu"}) {
    EXPECT_TRUE(OnScreen(fe.layout().Find(game.rt.FindActive(name)))) << name << " is not on screen";
  }
  EXPECT_FALSE(OnScreen(fe.layout().Find(game.rt.FindActive("Spot_Cushion_0")))) << "the rest room lies to the right";

  GameObject* menu = game.rt.FindActive("Btn_Menu")->Find("Btn_Menu_Caption");
  ASSERT_TRUE(menu && menu->label);
  EXPECT_EQ(menu->label->text, "메뉴");
  EXPECT_EQ(menu->label->font, "Location_Font_Kr");
  EXPECT_EQ(game.rt.FindActive("Text_Apple")->label->text, "2130")
      << "the start's 1000, the first massage's pay and the first day's attendance";

  // Selects the item by kind as well as by object, to be sure of getting the rectangle of the text
  // itself.
  const DrawItem* label = nullptr;
  for (const auto& it : fe.layout().items())
    if (it.object.get() == menu && it.kind == DrawKind::Label) label = &it;
  ASSERT_TRUE(label);
  EXPECT_EQ(fe.layout().HitTest(label->rect.CentreX(), label->rect.CentreY()), game.rt.FindActive("Btn_Menu"))
      << "a tap on the caption is a tap on its button";
  Picture area = Crop(*pic, {label->rect.x - 4, label->rect.y - 4, label->rect.w + 8, label->rect.h + 8});
  EXPECT_GT(InkPixels(area), 40u) << "the Korean caption has no glyphs";

  ExpectMatchesGolden(area, "main_menu_button_kr.png", "the menu button's Korean caption");
}

TEST_F(WindowTest, AMouseSwipeTakesTheCameraToTheRestRoomAndBack) {
  GameOnDisk game(TempFile("game_swipe"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  Settle(fe);
  // Drags level at picture height 700, then runs 40 fixed steps so that the camera can finish its
  // move before its position is read.
  auto drag = [&](float fromX, float toX) {
    SDL_Point from = fe.ScreenToWindow({fromX, 700, 0});
    SDL_Point to = fe.ScreenToWindow({toX, 700, 0});
    PushButton(fe, SDL_MOUSEBUTTONDOWN, from);
    PushMotion(fe, {(from.x + to.x) / 2, from.y});
    PushMotion(fe, to);
    PushButton(fe, SDL_MOUSEBUTTONUP, to);
    for (int i = 0; i < 40; ++i) fe.Frame(Runtime::kFixedStep);
  };
  Camera* cam = Camera::Main();
  ASSERT_TRUE(cam);
  drag(500, 200);  // the finger moves left: the room to the right comes in
  EXPECT_EQ(ScreenControl::instance->Room_Num, ScreenControl::kRestRoom);
  // 10.8 units are 1080 pixels, more than the 720 pixel screen width, so the first table must be
  // out of view once the rest room is in.
  EXPECT_NEAR(cam->gameObject()->position.x, 10.8f, 1e-3);
  EXPECT_TRUE(OnScreen(fe.layout().Find(game.rt.FindActive("Spot_Cushion_0"))));
  EXPECT_FALSE(OnScreen(fe.layout().Find(game.rt.FindActive("Spot_Massage_Table_0"))));
  EXPECT_FALSE(game.rt.FindActive("Right_Arrow")) << "nothing lies right of the rest room";
  drag(200, 500);
  EXPECT_EQ(ScreenControl::instance->Room_Num, ScreenControl::kMassageRoom);
  EXPECT_NEAR(cam->gameObject()->position.x, 0.0f, 1e-3);
}

TEST_F(WindowTest, AMouseTapOnASeatedGuestStartsItsMassage) {
  GameOnDisk game(TempFile("game_guest"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.Boot());  // a new shop: the tutorial's set-up gives it its first table and staff
  Settle(fe);
  // Aims at the middle of the object's rectangle in the last drawn layout. The runtime can move on
  // without the window drawing, so settle the window before calling this. Returns false when the
  // object isn't drawn, which lets the caller's assertion stop the test.
  auto tapObject = [&](GameObject* obj) {
    const DrawItem* item = fe.layout().Find(obj);
    if (!item) return false;
    Tap(fe, fe.ScreenToWindow({item->rect.x + item->rect.w / 2.0f, item->rect.y + item->rect.h / 2.0f, 0}));
    return true;
  };
  // The first report's card is open; once its buttons have grown in, a real click closes it and it flies out.
  if (GameObject* ok = game.rt.FindActive("Button_Confirm")) {
    game.rt.RunFor(2.0);
    Settle(fe);
    ASSERT_TRUE(tapObject(ok));
    game.rt.RunFor(1.0);
  }
  // Then the day's attendance card, which closes as its reward lands.
  if (GameObject* claim = game.rt.FindActive("Btn_Claim")) {
    ASSERT_TRUE(tapObject(claim));
    for (int i = 0; i < 60; ++i) fe.Frame(Runtime::kFixedStep);
  }
  ASSERT_FALSE(game.rt.popups().IsAnyVisible());

  GameObject* seated = nullptr;
  // Guests arrive on game time, so the scene runs until one has sat down or the limit of 90 is
  // reached. The condition also stores the guest that it found.
  ASSERT_TRUE(game.rt.RunUntil(
      [&] {
        for (GameObject* g : Pooling_Guest::instance->List_Guest)
          if (g->activeInHierarchy() && g->GetComponent<Guest_BehaviourTree>()->GS == Guest_State::Massage_Prepared)
            seated = g;
        return seated != nullptr;
      },
      90))
      << "a guest sits down at the first table";
  auto* table = MassageManager::instance->List_Massage[0]->GetComponent<Data_MassageTable>();
  // Checked before the click, so that the later change can be put down to the tap and not to a
  // service that started by itself.
  EXPECT_FALSE(table->isWorking);
  Settle(fe);
  ASSERT_TRUE(tapObject(seated));
  for (int i = 0; i < 5; ++i) fe.Frame(Runtime::kFixedStep);
  EXPECT_TRUE(table->isWorking) << "the click started the service";
  EXPECT_EQ(seated->GetComponent<Guest_BehaviourTree>()->GS, Guest_State::Massage);
}

// ---- The layout rules, without a window. ----

TEST(FrameLayout, DrawsByLayerThenOrderWithUiOnTop) {
  Runtime rt;
  // Gives each object a sprite named after itself, so the order of the draw items can be compared
  // as a list of names.
  auto make = [&](const char* name, const char* layer, int order, GameObject* parent = nullptr) {
    GameObject* o = rt.CreateObject(name, parent);
    o->sprite = name;
    o->sortingLayer = layer;
    o->sortingOrder = order;
    return o;
  };
  GameObject* canvas = make("Canvas", "UI", 5);
  // Sorted alone, -100 would put it before its canvas. It is still expected right after the
  // canvas, because an object inside a canvas is drawn on top of it; the same holds for Dialogue
  // with its -5.
  make("InCanvas", "", -100, canvas);
  make("Tutorial", "Tutorial", 0);
  GameObject* pool = rt.CreateObject("Pool_Items");  // a world panel: its items fly on the UI layer
  make("FlyingApple", "UI", 7, pool);
  // The layer outranks the order: with no layer this is drawn first, although its order of 10 is
  // above that of the room.
  make("Floor", "", 10);
  GameObject* room = make("Room", "Room_Main", 0);
  make("Table", "", 3, room);  // takes the room's layer
  make("Guest", "Room_Waiting", 50);
  // An unknown layer name is drawn after the room layers and before the UI.
  make("Odd", "Something_New", 0);
  // Inactive objects don't enter the layout, however high their order.
  make("Hidden", "UI", 99)->SetActive(false);
  GameObject* manager = rt.CreateObject("GameManager");  // canvases a manager holds, known by their names
  make("Banner", "", 0, make("Canvas_SystemMessage", "", 9, manager));
  make("Dialogue", "", -5, make("Tutorial_Canvas", "Tutorial", 0, manager));
  auto layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  std::vector<std::string> order;
  for (auto& it : layout.items()) order.push_back(it.object->name);
  EXPECT_EQ(order,
            (std::vector<std::string>{"Floor", "Guest", "Room", "Table", "Odd", "Canvas", "InCanvas", "FlyingApple",
                                      "Canvas_SystemMessage", "Banner", "Tutorial", "Tutorial_Canvas", "Dialogue"}));
  EXPECT_TRUE(layout.Find(canvas)->ui);
  EXPECT_TRUE(layout.Find(rt.FindActive("Banner"))->ui);
  EXPECT_FALSE(layout.Find(rt.FindActive("FlyingApple"))->ui) << "a world sprite on the UI layer stays in the world";
}

// A waiting line: the guests were taken from the pool in no order of height,
// each a root with its body on the line's layer.
TEST(FrameLayout, SameLayerAndOrderDrawBackToFrontByHeightAndTapsFollow) {
  Runtime rt;
  GameObject* pool = rt.CreateObject("Panel_Guest");
  std::vector<GameObject*> bodies;
  for (int slot : {1, 3, 0, 2}) {
    GameObject* guest = pool->AddChild("Guest_" + std::to_string(slot));
    // The heights are 1.6, 1.95, 2.3 and 2.65 for slots 0 to 3, and higher means further back. The
    // bodies lie 35 pixels apart, and the pool's order 1, 3, 0, 2 must not show in the result.
    guest->position = {-1.7f, 1.6f + 0.35f * float(slot), 0};
    GameObject* body = guest->AddChild("Body_" + std::to_string(slot));
    body->sprite = "Guest";
    body->size = 0.6f;
    body->sortingLayer = "Room_Waiting";
    // An empty handler is enough to make the body take taps.
    body->onPress = [] {};
    bodies.push_back(body);
  }
  // A cushion with its resting staff above its middle: one group, drawn in hierarchy order at the cushion's height.
  GameObject* cushion = rt.CreateObject("Cushion");
  cushion->sprite = "Cushion";
  cushion->sortingLayer = "Room_Waiting";
  cushion->position = {-1.7f, 2.0f, 0};
  GameObject* staff = cushion->AddChild("Staff");
  staff->sprite = "Staff";
  // This puts the staff at height 2.35, above slot 2 at 2.3. Sorted alone it would be drawn before
  // Body_2; as part of the cushion's group it follows the cushion at 2.0, between slots 2 and 1.
  staff->position = {0, 0.35f, 0};
  // Floors keep their build order even when placed lower than what they lie under.
  GameObject* floorA = rt.CreateObject("FloorA");
  floorA->sprite = "FloorA";
  floorA->position = {0, -3, 0};
  GameObject* floorB = rt.CreateObject("FloorB");
  floorB->sprite = "FloorB";
  // Sorting by height would draw FloorB first, being the higher one; the expected order keeps
  // FloorA first.
  floorB->position = {0, 3, 0};

  auto layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  std::vector<std::string> order;
  for (auto& it : layout.items()) order.push_back(it.object->name);
  EXPECT_EQ(order,
            (std::vector<std::string>{"FloorA", "FloorB", "Body_3", "Body_2", "Cushion", "Staff", "Body_1", "Body_0"}));
  // Where two neighbours overlap, the tap reaches the one in front, the lower one.
  const DrawItem* front = layout.Find(rt.FindActive("Body_0"));
  const DrawItem* behind = layout.Find(rt.FindActive("Body_1"));
  ASSERT_TRUE(front && behind);
  ASSERT_GT(front->rect.y, behind->rect.y);
  ASSERT_LT(front->rect.y, behind->rect.y + behind->rect.h) << "the fixture's neighbours overlap";
  // Halfway between the top of the front body and the bottom of the one behind, so inside both.
  // The second check, one pixel below the rear body's top, lies above the front one and must reach
  // the rear body.
  const float overlapY = (front->rect.y + behind->rect.y + behind->rect.h) / 2;
  EXPECT_EQ(layout.HitTest(front->rect.CentreX(), overlapY), rt.FindActive("Body_0"));
  EXPECT_EQ(layout.HitTest(behind->rect.CentreX(), behind->rect.y + 1), rt.FindActive("Body_1"));
}

TEST(FrameLayout, UiIsPlacedInPixelsFromTheCentreAndAlphaMultiplies) {
  Runtime rt;
  GameObject* canvas = rt.CreateObject("Canvas");
  canvas->sortingLayer = "UI";
  canvas->position = {999, 999, 0};  // a canvas is the screen, wherever it is put
  GameObject* panel = canvas->AddChild("Panel");
  panel->position = {100, 200, 0};
  panel->scale = {2, 2, 1};
  panel->groupAlpha = 0.5f;
  GameObject* icon = panel->AddChild("Icon");
  icon->image = UiImage{"Icon", 0.3f};
  // The parent's scale applies to the offset too: (10, -10) becomes (20, -20), so the centre is x
  // 360 + 100 + 20 = 480 and y 640 - 200 + 20 = 460. The width is 100 * 2 = 200, and the alpha 0.5
  // * 0.8 = 0.4.
  icon->position = {10, -10, 0};
  icon->color.a = 0.8f;
  auto layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  const DrawItem* it = layout.Find(icon);
  ASSERT_TRUE(it);
  EXPECT_FLOAT_EQ(it->rect.CentreX(), 360 + 100 + 20);
  EXPECT_FLOAT_EQ(it->rect.CentreY(), 640 - 200 + 20);
  EXPECT_FLOAT_EQ(it->rect.w, 200);
  EXPECT_FLOAT_EQ(it->color.a, 0.4f);
  EXPECT_FLOAT_EQ(it->fill, 0.3f);
}

TEST(FrameLayout, WorldFollowsTheCamera) {
  Runtime rt;
  GameObject* cam = rt.CreateObject("Main Camera");
  // The size is half the visible height, so 1280 / 6.4 gives 200 pixels per unit. The cushion is 1
  // unit right of the camera and 0.5 above it, which makes 200 and 100 pixels.
  cam->AddComponent<Camera>()->orthographicSize = 3.2f;  // zoomed in twice
  cam->position = {10.8f, 0, 0};
  GameObject* o = rt.CreateObject("Cushion");
  o->sprite = "Cushion";
  o->position = {11.8f, 0.5f, 0};
  auto layout = FrameLayout::Build(rt, Camera::MainView(), nullptr);
  const DrawItem* it = layout.Find(o);
  ASSERT_TRUE(it);
  EXPECT_NEAR(it->rect.CentreX(), 360 + 200, 1e-3);
  EXPECT_NEAR(it->rect.CentreY(), 640 - 100, 1e-3);
  EXPECT_NEAR(it->rect.w, 200, 1e-3);
}

TEST(FrameLayout, TapsReachTheFrontmostTakerUiFirst) {
  Runtime rt;
  GameObject* back = rt.CreateObject("Back");
  back->onPress = [] {};
  back->size = 4;
  GameObject* front = rt.CreateObject("Front");
  front->onPress = [] {};
  front->sortingOrder = 1;
  GameObject* decor = rt.CreateObject("Decor");  // drawn on top, takes no taps
  decor->sprite = "Decor";
  decor->sortingOrder = 2;
  GameObject* canvas = rt.CreateObject("Canvas");
  canvas->sortingLayer = "UI";
  GameObject* button = canvas->AddChild("Button");
  button->button = UiButton{};
  button->position = {0, 400, 0};
  GameObject* caption = button->AddChild("Caption");
  caption->label = Label("OK", "", 30);
  GameObject* panel = canvas->AddChild("Panel");
  panel->image = UiImage{"Panel"};
  panel->position = {0, -400, 0};
  GameObject* farWorld = rt.CreateObject("FarWorld");
  farWorld->onPress = [] {};
  farWorld->position = {0, -4, 0};

  auto layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  struct Case {
    float x, y;
    GameObject* want;
  };
  // Front covers 50 pixels around the centre and Back 200, so x 510 reaches Back. Decor is on top
  // at the centre but lets the tap through. At y 240 the caption hands the tap to its button. At y
  // 1040 the panel has no handler, yet it keeps the tap from FarWorld, so the answer is null, as
  // it is in the empty corner.
  for (auto c : {Case{360, 640, front}, Case{360 + 150, 640, back}, Case{360, 240, button}, Case{362, 242, button},
                 Case{360, 1040, nullptr}, Case{700, 20, nullptr}})
    EXPECT_EQ(layout.HitTest(c.x, c.y), c.want) << c.x << "," << c.y;
}

// A capture is a real compressed PNG holding exactly the frame's pixels.
TEST_F(WindowTest, CapturesAreCompressedAndLossless) {
  BuildDemo(rt, demo);
  auto fe = Open();
  fe->Frame(0);
  auto file = TempFile("compressed.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  // No game time passes between the capture and this second rendering, so the two must agree byte
  // for byte.
  auto frame = fe->RenderAndRead();
  ASSERT_TRUE(frame);
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->rgb, frame->rgb);
  // Three bytes per pixel: 720 * 1280 * 3 = 2764800, so the file must stay below 138240 bytes.
  const auto raw = size_t(frame->width) * size_t(frame->height) * 3;
  EXPECT_LT(std::filesystem::file_size(file), raw / 20) << "a mostly flat frame compresses far below its raw size";
  // 3 by 2 pixels need 18 bytes. With 17 the encoder must return nothing instead of reading past
  // the end.
  EXPECT_TRUE(EncodeCompressedPng(3, 2, std::vector<uint8_t>(17)).empty()) << "a buffer of the wrong size";
}
