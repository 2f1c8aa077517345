// The real game in the window: every object of the title, loading and main
// scenes and of every registered popup has art, every label keeps to its box
// in both languages, and the screens look as they did (golden pictures).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "app/common/AutoPlayer.h"
#include "app/window/sprite_book.h"
#include "core/ItemManager.h"
#include "core/UI_Option.h"
#include "core/UI_Option_Language.h"
#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// A fixed seed makes the game's random choices repeat from run to run, which the golden pictures
// depend on.
constexpr uint64_t kSeed = 20240601;

// Where something was seen: "Main", "popup UI-Popup_Option", ...
using Findings = std::map<std::string, std::set<std::string>>;

// Writes one line for each finding, with the places it was seen in brackets, such as "Icon_X
// (Loading, Main)". The map and the sets keep the report sorted and free of repeats.
std::string Listed(const Findings& found) {
  std::ostringstream out;
  for (const auto& [what, where] : found) {
    out << "\n  " << what << "  (";
    bool first = true;
    for (const auto& w : where) out << (first ? "" : ", ") << w, first = false;
    out << ")";
  }
  return out.str();
}

class WindowSceneTest : public WindowHarness {
 protected:
  // The game booted to its main scene in a window drawing with `art`.
  struct Session {
    // The game is declared before the front end, so it is destroyed after it. The front end works
    // on the game's runtime and must not outlive it.
    std::unique_ptr<GameOnDisk> game;
    std::unique_ptr<WindowFrontEnd> fe;
  };
  Session Start(const std::string& name, const std::filesystem::path& art,
                SystemLanguage language = SystemLanguage::Korean) {
    // Seeding comes before the game is built, so choices made during its construction and boot
    // repeat too.
    Random::Seed(kSeed);
    Session s;
    // The game lives on the heap, so its runtime keeps its address when the session is returned to
    // the test.
    s.game = std::make_unique<GameOnDisk>(TempFile(name), language);
    WindowOptions options = Windowed(450, 800);
    options.artDir = art;
    // The sprite cache goes to the test's own folder, so one test does not draw from what another
    // left behind.
    options.cacheDir = TempFile("sprite_cache");
    s.fe = std::make_unique<WindowFrontEnd>(s.game->rt, options);
    // Start returns a value, so it cannot use ASSERT, which needs a void function. A failed window
    // is recorded and the session is still returned.
    EXPECT_TRUE(s.fe->ok());
    return s;
  }

  // Walks the title, the loading scene, the main scene and every popup, and
  // calls `look` on each frame with where it is.
  void Tour(Session& s, const std::function<void(const std::string& where)>& look) {
    // A frame is drawn before every call to look, because the callers read the front end's last
    // layout. A failed ASSERT leaves only this walk, and the caller then judges what was collected
    // so far.
    Runtime& rt = s.game->rt;
    StartGame(rt);
    rt.Step();
    s.fe->Frame(0);
    look("Title");
    ASSERT_TRUE(rt.RunUntil([&] { return rt.activeScene() == "Loading"; }, 15)) << "no loading scene";
    s.fe->Frame(0);
    look("Loading");
    ASSERT_TRUE(rt.RunUntil([&] { return s.game->MainStarted(); }, 15));
    s.fe->Frame(0);
    look("Main");
    // The callback runs while the named popup is showing, so its frame is drawn and looked at
    // before the walk moves on.
    ShowEveryPopup(rt, [&](const std::string& name) {
      s.fe->Frame(0);
      look("popup " + name);
    });
  }
};

// Takes the earlier findings by value and returns them with this frame's added, so a walk can pass
// its result along. A sprite missing in both Main and a popup stays one entry with two places.
Findings PlaceholdersOf(const FrameLayout& layout, const std::string& where, Findings found = {}) {
  for (const auto& it : layout.items())
    if (it.placeholder) found[it.sprite].insert(where);
  return found;
}

}  // namespace

// Every look a room can put on, not only what a new shop shows: the managers'
// sprite lists are where an equipped decor look or a service bubble comes from.
TEST_F(WindowSceneTest, EveryLookTheRoomsCanShowHasArt) {
  // Without shipped art there is nothing to check, so the test is skipped and not failed.
  if (!std::filesystem::is_directory(ShippedArt())) GTEST_SKIP() << "no art is shipped yet in " << ShippedArt();
  const SpriteBook book = SpriteBook::Load(ShippedArt());
  GameOnDisk game(TempFile("every_look"));
  ASSERT_TRUE(game.BootReturning());
  // The managers are reached through pointers that are set once the main scene runs, so they are
  // checked before the references below are taken.
  ASSERT_TRUE(MassageManager::instance && HairManager::instance && RestManager::instance && ItemManager::instance);
  const MassageManager& m = *MassageManager::instance;
  const HairManager& h = *HairManager::instance;
  const RestManager& r = *RestManager::instance;
  // The map holds pointers to the managers' own lists, so the game must stay alive while they are
  // read. A list added to a manager is checked only if it is also named here.
  const std::map<std::string, const std::vector<std::string>*> lists = {
      {"Sprite_Mat", &m.Sprite_Mat},
      {"Sprite_Counter", &m.Sprite_Counter},
      {"Sprite_Window", &m.Sprite_Window},
      {"Sprite_Frame", &m.Sprite_Frame},
      {"Sprite_Rug", &m.Sprite_Rug},
      {"Sprite_Pond", &m.Sprite_Pond},
      {"Anim_Pond", &m.Anim_Pond},
      {"Sprite_Prop", &m.Sprite_Prop},
      {"Sprite_Popup_MassageStaff", &m.Sprite_Popup_MassageStaff},
      {"Anims_MassageStaff", &m.Anims_MassageStaff},
      {"Sprite_Massage_Skill", &m.Sprite_Massage_Skill},
      {"Sprite_Massage_Rest", &m.Sprite_Massage_Rest},
      {"Anims_Massage_Rest", &m.Anims_Massage_Rest},
      {"Sprite_SaleStand", &h.Sprite_SaleStand},
      {"Sprite_Hair_Chair", &h.Sprite_Hair_Chair},
      {"Sprite_Hair_Mirror", &h.Sprite_Hair_Mirror},
      {"Sprite_Hair_Prop", &h.Sprite_Hair_Prop},
      {"Sprite_Hair_Lamp", &h.Sprite_Hair_Lamp},
      {"Sprite_Hair_Train", &h.Sprite_Hair_Train},
      {"Sprite_Popup_HairStaff", &h.Sprite_Popup_HairStaff},
      {"Anims_HairStaff", &h.Anims_HairStaff},
      {"Sprite_Hair_Rest", &h.Sprite_Hair_Rest},
      {"Wig_Sprites", &h.Wig_Sprites},
      {"Sprite_Cushion", &r.Sprite_Cushion},
      {"Sprite_Bookcase", &r.Sprite_Bookcase},
      {"Sprite_Snackbar", &r.Sprite_Snackbar},
      {"Sprite_Restroom_Rug", &r.Sprite_Restroom_Rug},
      {"Sprite_Restroom_FaceRug", &r.Sprite_Restroom_FaceRug},
      {"Trash_Sprites", &ItemManager::instance->Trash_Sprites}};
  Findings missing;
  size_t checked = 0;
  auto check = [&](const std::string& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (name.empty()) continue;  // a look with no animation of its own
      ++checked;
      if (!book.HasArt(name)) missing[name].insert(list);
    }
  };
  for (const auto& [list, names] : lists) check(list, *names);
  // A chair number may have no data, so the pointer is tested before its icons are read.
  for (int n = 0; n < HairManager::kChairs; ++n)
    if (const Data_Hair_Chair* chair = h.Chair(n)) check("hair chair's service bubbles", chair->Behaviour_Skill_Icon);
  // Empty lists would leave nothing missing and pass unnoticed. This floor makes sure that the
  // lists were really filled.
  EXPECT_GT(checked, 300u);
  EXPECT_TRUE(missing.empty()) << missing.size() << " looks have no art:" << Listed(missing);
}

// Every object the player can see has its art.
TEST_F(WindowSceneTest, NothingShownFallsBackToThePlaceholder) {
  if (!std::filesystem::is_directory(ShippedArt())) GTEST_SKIP() << "no art is shipped yet in " << ShippedArt();
  Session s = Start("no_placeholder", ShippedArt());
  Findings missing;
  // Findings gather over the whole walk, so one failure names every missing sprite together with
  // the screens that use it.
  Tour(s, [&](const std::string& where) { missing = PlaceholdersOf(s.fe->layout(), where, missing); });
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprite names have no art:" << Listed(missing);
}

// The same walk with only the fixture's few sprites finds the game's names
// missing, and a scene of fixture sprites finds none: the check sees what it should.
TEST_F(WindowSceneTest, ThePlaceholderCheckFindsNamesWithoutArt) {
  Session s = Start("placeholder_check", FixtureArt());
  Findings missing;
  Tour(s, [&](const std::string& where) { missing = PlaceholdersOf(s.fe->layout(), where, missing); });
  // These are names from the game that the fixture's art does not have, so the check must report
  // them.
  for (const char* name : {"Btn_Menu", "Btn_Facility", "Icon_Apple", "Popup_Panel"})
    EXPECT_TRUE(missing.count(name)) << name << " is not reported:" << Listed(missing);
  EXPECT_FALSE(missing.count("Solid")) << "Solid needs no art";
  // A lower bound is enough here, as the exact count would change with each sprite added to the
  // game.
  EXPECT_GE(missing.size(), 10u);

  Runtime& rt = s.game->rt;
  // Loading the title again gives a scene under the test's control, to which the fixture's canvas
  // is added.
  rt.LoadScene(kTitleSceneIndex);
  GameObject* canvas = rt.CreateObject("Canvas_Fixture");
  canvas->sortingLayer = "UI";
  // These sprites must not be reported: the fixture has art for the first three, and Solid needs
  // none.
  for (const char* sprite : {"Fixture_Box", "Fixture_Panel", "Fixture_Blink", "Solid"}) {
    GameObject* o = canvas->AddChild(sprite);
    o->image = UiImage{sprite};
  }
  GameObject* missingOne = canvas->AddChild("Not_Drawn_Yet");
  missingOne->image = UiImage{"Not_Drawn_Yet"};
  // The title's own objects also lack fixture art. Switching off everything but the new canvas
  // leaves the one deliberate gap as the only finding.
  for (const auto& child : rt.sceneRoot()->children())
    if (child.get() != canvas) child->SetActive(false);
  s.fe->Frame(0);
  Findings fixture = PlaceholdersOf(s.fe->layout(), "fixture");
  EXPECT_EQ(fixture.size(), 1u) << Listed(fixture);
  EXPECT_TRUE(fixture.count("Not_Drawn_Yet"));
}

// The name goes into both the test's name and its folder, so it must differ between cases.
struct LanguageCase {
  const char* name;
  SystemLanguage language;
};

class WindowLabelTest : public WindowSceneTest, public ::testing::WithParamInterface<LanguageCase> {};

// A label with a box keeps its text inside it; every screen-space label stays on the screen.
TEST_P(WindowLabelTest, NoLabelLeavesItsBox) {
  Session s = Start(std::string("labels_") + GetParam().name, FixtureArt(), GetParam().language);
  Findings outside;
  size_t seen = 0;
  Tour(s, [&](const std::string& where) {
    for (const auto& it : s.fe->layout().items()) {
      if (it.kind != DrawKind::Label) continue;
      ++seen;
      // The rect is where the text was drawn and the box is the room it was given, so the two are
      // compared with each other.
      const Rect& r = it.rect;
      const Rect& b = it.box;
      // Allows for rounding in the text's measures. With a box from 10 to 110, text reaching from
      // 9 to 111 still passes and text reaching 112 does not.
      constexpr float kSlack = 1.0f;
      bool inBox = r.x >= b.x - kSlack && r.y >= b.y - kSlack && r.x + r.w <= b.x + b.w + kSlack &&
                   r.y + r.h <= b.y + b.h + kSlack;
      // Labels that belong to the world and not to the screen are let off this check, since the
      // camera decides where they fall.
      bool onScreen = !it.ui || (r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= kScreenWidth + kSlack &&
                                 r.y + r.h <= kScreenHeight + kSlack);
      if (!inBox || !onScreen) {
        GameObject* o = it.object.get();
        // The text and its object form the key, so a label that overflows on several screens is
        // listed once with all of them.
        outside["\"" + it.text + "\" of " + (o ? o->name : "?") + (inBox ? " (off the screen)" : " (out of its box)")]
            .insert(where);
      }
    }
  });
  // A walk that met no labels would also find none outside, so a minimum number must have been
  // seen.
  EXPECT_GT(seen, 20u);
  EXPECT_TRUE(outside.empty()) << outside.size() << " labels leave their box:" << Listed(outside);
}

// The first frame of the title already names the game on the logo's plate and
// captions the login button beside its paw, in the language's own words.
struct TitleCase {
  const char* name;
  SystemLanguage language;
  const char* gameName;
  const char* login;
};

class WindowTitleTest : public WindowSceneTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(WindowTitleTest, TheFirstFrameShowsTheNameOnTheLogoAndTheLoginCaption) {
  const TitleCase& c = GetParam();
  Session s = Start(std::string("title_") + c.name, FixtureArt(), c.language);
  Runtime& rt = s.game->rt;
  StartGame(rt);
  // One step and one frame with no added time: the labels must be ready at once and not after a
  // later update.
  rt.Step();
  s.fe->Frame(0);
  const FrameLayout& layout = s.fe->layout();
  // Matches the kind as well as the name, because one object can have both an image and a label in
  // the frame. The pointer belongs to this layout and is read before another frame is drawn.
  auto label = [&](const char* name) -> const DrawItem* {
    for (const auto& it : layout.items())
      if (it.object && it.object->name == name && it.kind == DrawKind::Label) return &it;
    return nullptr;
  };
  // Touching edges count as inside, and there is no slack here, unlike in the label test.
  auto within = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  const DrawItem* name = label("Text_GameName");
  const DrawItem* logo = layout.Find(rt.FindActive("Title_Logo"));
  ASSERT_TRUE(name && logo) << "the game's name is not drawn on the first frame";
  EXPECT_EQ(name->text, c.gameName);
  EXPECT_TRUE(within(name->rect, logo->rect)) << "the name is off the logo";
  // Being inside the logo is not enough, as a tiny name would pass that too. It must also be wider
  // than a quarter of the logo.
  EXPECT_GT(name->rect.w, logo->rect.w / 4) << "the name is too small to read";

  const DrawItem* caption = label("Text_GuestLogin");
  GameObject* button = rt.FindActive("Button_GuestLogin");
  const DrawItem* plate = layout.Find(button);
  ASSERT_TRUE(caption && plate) << "the login button has no caption on the first frame";
  EXPECT_EQ(caption->text, c.login);
  EXPECT_TRUE(within(caption->rect, plate->rect));
  // The left 15 percent of the plate is kept for the paw. On a plate at x 100 with width 200, the
  // caption must start beyond 130.
  EXPECT_GT(caption->rect.x, plate->rect.x + plate->rect.w * 0.15f) << "the caption runs over the paw";
  // Tapping the middle of the caption must reach the button under it, or players who press the
  // words could not log in.
  EXPECT_EQ(layout.HitTest(caption->rect.CentreX(), caption->rect.CentreY()), button) << "the caption takes the tap";
}

// The last argument names each run after its case, so a failure reads Korean or English and not a
// number. Test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTitleTest,
                         ::testing::Values(TitleCase{"Korean", SystemLanguage::Korean, "스너그 숍", "게스트로 시작"},
                                           TitleCase{"English", SystemLanguage::English, "Snug Shop", "Play as guest"}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Languages, WindowLabelTest,
                         ::testing::Values(LanguageCase{"Korean", SystemLanguage::Korean},
                                           LanguageCase{"English", SystemLanguage::English}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Golden pictures of the screens, at half size. ----

namespace {

// Averages each block of four pixels into one, so a 450 by 800 frame becomes 225 by 400. An odd
// last row or column is dropped, which keeps 2 * x + 1 and 2 * y + 1 inside the source.
Picture Half(const Picture& p) {
  Picture out{p.w / 2, p.h / 2, {}};
  out.rgb.resize(size_t(out.w) * size_t(out.h) * 3);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      for (int c = 0; c < 3; ++c) {
        // The sum is an int because four bytes can reach 1020. Channel values of 10, 20, 30 and 41
        // add up to 101 and give 25, as the division rounds down.
        int sum = p.At(2 * x, 2 * y)[c] + p.At(2 * x + 1, 2 * y)[c] + p.At(2 * x, 2 * y + 1)[c] +
                  p.At(2 * x + 1, 2 * y + 1)[c];
        // Pixels are stored row by row with three bytes each. At width 225, channel 1 of the pixel
        // at x 3, y 2 is byte (2 * 225 + 3) * 3 + 1 = 1360.
        out.rgb[(size_t(y) * size_t(out.w) + size_t(x)) * 3 + size_t(c)] = uint8_t(sum / 4);
      }
  return out;
}

}  // namespace

// The name is also part of the golden picture's file name, so renaming a case means renaming its
// picture.
struct GoldenCase {
  const char* name;
  SystemLanguage language;
  // Takes the booted game (or the title, for the first two) to the screen to compare.
  std::function<bool(GameOnDisk& game, WindowFrontEnd& fe)> reach;
};

class WindowGoldenTest : public WindowSceneTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(WindowGoldenTest, ScreenLooksAsItDid) {
  const GoldenCase& c = GetParam();
  Session s = Start(std::string("golden_") + c.name, ShippedArt(), c.language);
  // A screen that was not reached stops the test here, so a wrong screen is never compared with
  // the golden picture.
  ASSERT_TRUE(c.reach(*s.game, *s.fe)) << c.name << " was not reached";
  // These frames add no time, so animations stay where the reach function left them and the
  // picture can repeat.
  for (int i = 0; i < 3; ++i) s.fe->Frame(0);
  auto frame = s.fe->RenderAndRead();
  ASSERT_TRUE(frame);
  ExpectMatchesGolden(Half(FromImage(*frame)), (std::string("screen_") + c.name + ".png").c_str(), c.name);
}

namespace {

// Takes a single step after the start, so the title is caught before the game moves on to loading.
bool ToTitle(GameOnDisk& game, WindowFrontEnd&) {
  StartGame(game.rt);
  game.rt.Step();
  return game.rt.activeScene() == "Title";
}

// Builds on ToTitle and then waits up to 15 seconds. The run stops as soon as the loading scene is
// active, which fixes the moment of the picture.
bool ToLoading(GameOnDisk& game, WindowFrontEnd& fe) {
  return ToTitle(game, fe) && game.rt.RunUntil([&] { return game.rt.activeScene() == "Loading"; }, 15);
}

// A new shop with its first report card closed.
bool ToNewShop(GameOnDisk& game, WindowFrontEnd&) {
  if (!game.Boot()) return false;
  for (const auto& name : game.rt.popups().VisibleNames()) game.rt.popups().Hide(name);
  // The second lets the closing end, and the check after it fails the case if some popup is still
  // open or has opened again.
  game.rt.RunFor(1.0);
  return !game.rt.popups().IsAnyVisible();
}

// Unlike ToNewShop, this leaves the popups of the first boot open, as the report card is the
// screen wanted.
bool ToReportCard(GameOnDisk& game, WindowFrontEnd&) {
  if (!game.Boot()) return false;
  game.rt.RunFor(2.0);  // the card has flown in and its button grown
  return game.rt.popups().IsAnyVisible();
}

bool ToAnHourIn(GameOnDisk& game, WindowFrontEnd& fe) {
  if (!ToNewShop(game, fe)) return false;
  AutoPlayer player(game.rt);
  // An hour of play in game time. It repeats only because Start seeded the random numbers before
  // the boot.
  player.PlayFor(3600);
  // Play can end with popups open. They are hidden so that the picture shows the shop itself.
  for (const auto& name : game.rt.popups().VisibleNames()) game.rt.popups().Hide(name);
  game.rt.RunFor(1.0);
  return true;
}

bool ToMenu(GameOnDisk& game, WindowFrontEnd& fe) {
  if (!ToNewShop(game, fe) || !game.rt.popups().Show(UI_Popup_Menu::kPopup)) return false;
  game.rt.RunFor(0.5);
  return game.rt.popups().IsVisible(UI_Popup_Menu::kPopup);
}

bool ToLanguageChoice(GameOnDisk& game, WindowFrontEnd& fe) {
  if (!ToNewShop(game, fe)) return false;
  // The options open on top of the menu, which is not hidden, so both lie behind the language
  // choice in the picture. The half second after each lets it finish opening.
  for (const char* popup : {UI_Popup_Menu::kPopup, UI_Option::kPopup}) {
    if (!game.rt.popups().Show(popup)) return false;
    game.rt.RunFor(0.5);
  }
  // Through the options' own button, which marks the language in use.
  GameObject* language = game.rt.FindActive("Btn_Language");
  if (!language) return false;
  // Showing the popup directly would skip the button's own work, and the current language would
  // then not be marked.
  game.rt.Tap(language);
  game.rt.RunFor(0.5);
  return game.rt.popups().IsVisible(UI_Option_Language::kPopup);
}

}  // namespace

// Each case pairs a screen with one language. Only the new shop is taken in both, and its two
// names keep the pictures apart.
INSTANTIATE_TEST_SUITE_P(Screens, WindowGoldenTest,
                         ::testing::Values(GoldenCase{"title", SystemLanguage::Korean, ToTitle},
                                           GoldenCase{"loading", SystemLanguage::Korean, ToLoading},
                                           GoldenCase{"new_shop_kr", SystemLanguage::Korean, ToNewShop},
                                           GoldenCase{"new_shop_en", SystemLanguage::English, ToNewShop},
                                           GoldenCase{"an_hour_in", SystemLanguage::Korean, ToAnHourIn},
                                           GoldenCase{"menu", SystemLanguage::English, ToMenu},
                                           GoldenCase{"menu_options_language", SystemLanguage::Korean,
                                                      ToLanguageChoice},
                                           GoldenCase{"report_card", SystemLanguage::Korean, ToReportCard}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pay's floating text and a collected item in flight are drawn over every
// room object, the guest they leave included.
TEST_F(WindowSceneTest, FloatingTextsAndFlyingItemsDrawOverTheRoom) {
  Session s = Start("over_the_room", FixtureArt());
  Runtime& rt = s.game->rt;
  ASSERT_TRUE(s.game->Boot());
  AutoPlayer player(rt);
  auto isText = [](const GameObject* o) { return o->name == "UI_Item_Text" && o->label && !o->label->text.empty(); };
  // A flying item is known by its UI layer and by a grandparent named Pooling_Item. Both parents
  // are tested first, since a root object has none.
  auto isFlying = [](const GameObject* o) {
    return o->sortingLayer == "UI" && o->parent() && o->parent()->parent() &&
           o->parent()->parent()->name == "Pooling_Item";
  };
  // Holds the kinds seen so far, "text" and "item". Two entries mean that both were checked, and
  // the loop can stop.
  std::set<std::string> checked;
  // At most 36000 steps are played, so a game that never shows one of the two ends in a failure
  // and not in an endless loop.
  for (int beat = 0; beat < 60 * 600 && checked.size() < 2; ++beat) {
    rt.Step();
    player.Update();
    bool any = false;
    // Looks through the objects before drawing, because a frame is needed only on the beats when a
    // text or an item is there.
    for (GameObject* o : rt.AllActiveObjects()) any = any || isText(o) || isFlying(o);
    if (!any) continue;
    s.fe->Frame(0);
    const auto& items = s.fe->layout().items();
    size_t lastRoom = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      const GameObject* o = items[i].object.get();
      // Finding the prefix at position 0 means that the layer's name starts with Room_. Items come
      // in drawing order, so the last match is the topmost room object.
      if (o && !items[i].ui && o->sortingLayer.rfind("Room_", 0) == 0) lastRoom = i;
    }
    for (size_t i = 0; i < items.size(); ++i) {
      const GameObject* o = items[i].object.get();
      if (!o || !(isText(o) || isFlying(o))) continue;
      checked.insert(isText(o) ? "text" : "item");
      // Every text and item is compared with the topmost room object, so being over that one means
      // being over them all.
      EXPECT_GT(i, lastRoom) << o->name << " is drawn under a room object";
    }
  }
  // If neither had turned up, no order would have been checked and the test would pass empty. This
  // count prevents that.
  EXPECT_EQ(checked.size(), 2u) << "a floating text and a flying item were both seen";
}
