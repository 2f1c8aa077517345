// Lists in the window: what lies outside a list's well neither shows nor takes
// a click, the wheel and a drag scroll the list under the pointer, and a drag
// that scrolls does not click the row it started on.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/common/widgets.h"
#include "platform/backend_service.h"
#include "platform/camera.h"
#include "platform/popup.h"
#include "services/UI_Popup_Ranking.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

constexpr int kRows = 12;

// A well of 500 x 300 whose top edge is at screen y 290, with rows of 100:
// row i stands centred at screen y 340 + 100 i, so rows 0 to 2 show and row 3
// lies just below the well.
struct ListDemo {
  widgets::ScrollList* list = nullptr;
  std::vector<GameObject*> buttons;
  std::vector<int> clicks = std::vector<int>(kRows, 0);
  GameObject* canvas = nullptr;
};

void BuildList(Runtime& rt, ListDemo& d) {
  rt.CreateObject("Main Camera")->AddComponent<Camera>();
  d.canvas = rt.CreateObject("Canvas_List");
  d.canvas->sortingLayer = "UI";
  d.list = widgets::MakeScrollList(*d.canvas, "List", {0, 200, 0}, {500, 300}, 100);
  for (int i = 0; i < kRows; ++i) {
    GameObject* row = d.list->AddRow("Row_" + std::to_string(i));
    d.buttons.push_back(widgets::Button(*row, "Row_Button_" + std::to_string(i), {}, {480, 90}, "Popup_Button",
                                        [&d, i] { ++d.clicks[size_t(i)]; }));
  }
}

float RowCentreY(int row, float offset) { return 340.0f + 100.0f * float(row) - offset; }

// ---- Without a window ----

FrameLayout LayoutOf(const Runtime& rt) { return FrameLayout::Build(rt, CameraView{}, nullptr); }

TEST(ListLayout, ARowOutsideTheWellIsNeitherDrawnNorTapped) {
  Runtime rt;
  ListDemo d;
  BuildList(rt, d);
  rt.Step();
  FrameLayout layout = LayoutOf(rt);
  EXPECT_TRUE(layout.Find(d.buttons[2]));
  EXPECT_FALSE(layout.Find(d.buttons[3])) << "wholly below the well";
  EXPECT_EQ(layout.HitTest(360, RowCentreY(2, 0)), d.buttons[2]);
  EXPECT_EQ(layout.HitTest(360, RowCentreY(3, 0)), nullptr) << "a hidden row took the click";

  // Half a row in: only the part inside the well takes a tap.
  d.list->ScrollTo(50);
  layout = LayoutOf(rt);
  struct Case {
    float y;
    GameObject* want;
  };
  for (const Case& c : {Case{270, nullptr}, Case{310, d.buttons[0]}, Case{580, d.buttons[3]}, Case{600, nullptr}})
    EXPECT_EQ(layout.HitTest(360, c.y), c.want) << "at y " << c.y;
  const DrawItem* cut = layout.Find(d.buttons[0]);
  ASSERT_TRUE(cut && cut->clip);
  EXPECT_FLOAT_EQ(cut->clip->y, 290);
  EXPECT_FLOAT_EQ(cut->clip->h, 300);
}

// An empty field's text has no width; it keeps its place in a list all the same, for the caret.
TEST(ListLayout, AnEmptyFieldInAListKeepsItsTextPlace) {
  Runtime rt;
  ListDemo d;
  BuildList(rt, d);
  GameObject* field = widgets::InputField(*d.buttons[0]->parent(), "Field", {}, {300, 60});
  rt.Step();
  const FrameLayout layout = LayoutOf(rt);
  bool fieldText = false;
  for (const DrawItem& item : layout.items())
    fieldText = fieldText || (item.kind == DrawKind::FieldText && item.object.get() == field);
  EXPECT_TRUE(fieldText) << "the empty field's text item was culled by the well";
}

TEST(ListLayout, TheListUnderThePointerIsTheTopmostSwitchedOn) {
  Runtime rt;
  ListDemo d;
  BuildList(rt, d);
  rt.Step();
  GameObject* well = d.list->gameObject();
  struct Case {
    float x, y;
    GameObject* want;
  };
  // On a row, between rows, on the well's rim beside them, and outside the well.
  for (const Case& c : {Case{360, 340, well}, Case{360, 390, well}, Case{115, 440, well}, Case{360, 800, nullptr},
                        Case{360, RowCentreY(3, 0), nullptr}})
    EXPECT_EQ(LayoutOf(rt).ScrollViewAt(c.x, c.y), c.want) << c.x << "," << c.y;

  d.list->SetScrollable(false);
  EXPECT_EQ(LayoutOf(rt).ScrollViewAt(360, 340), nullptr);
  d.list->SetScrollable(true);
  // A popup's backdrop over the list takes the wheel from it.
  GameObject* cover = rt.CreateObject("Canvas_Popup");
  cover->sortingLayer = "UI";
  cover->sortingOrder = 5;
  widgets::Solid(*cover, "Popup_Backdrop", {}, {720, 1280}, widgets::kBackdrop);
  EXPECT_EQ(LayoutOf(rt).ScrollViewAt(360, 340), nullptr);
}

// ---- In the window ----

class WindowScrollTest : public WindowHarness {
 protected:
  std::unique_ptr<WindowFrontEnd> OpenList() {
    BuildList(rt, demo);
    WindowOptions options = Windowed(450, 800);
    options.artDir = FixtureArt();
    auto fe = Open(options);
    Settle(*fe);
    fe->input().onSwipe = [this](const std::string& dir) { swipes.push_back(dir); };
    return fe;
  }
  SDL_Point At(WindowFrontEnd& fe, float x, float y) { return fe.ScreenToWindow({x, y, 0}); }
  void PushWheel(WindowFrontEnd& fe, SDL_Point at, int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = fe.windowId();
    e.wheel.y = notches;
    e.wheel.preciseY = float(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = at.x;
    e.wheel.mouseY = at.y;
    SDL_PushEvent(&e);
  }
  // Press at `from`, move there in a few steps and release.
  void Drag(WindowFrontEnd& fe, SDL_Point from, SDL_Point to) {
    PushButton(fe, SDL_MOUSEBUTTONDOWN, from);
    for (int k = 1; k <= 4; ++k) PushMotion(fe, {from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4});
    PushButton(fe, SDL_MOUSEBUTTONUP, to);
    fe.Frame(0);
  }
  int AllClicks() const {
    int n = 0;
    for (int c : demo.clicks) n += c;
    return n;
  }

  ListDemo demo;
  std::vector<std::string> swipes;
};

TEST_F(WindowScrollTest, TheWheelBringsAHiddenRowIntoTheWellWhereAClickReachesIt) {
  auto fe = OpenList();
  Tap(*fe, At(*fe, 360, RowCentreY(3, 0)));
  EXPECT_EQ(AllClicks(), 0) << "the row below the well was clicked unseen";

  PushWheel(*fe, At(*fe, 360, 440), -4);  // towards the player: the later rows come up
  fe->Frame(0);
  EXPECT_FLOAT_EQ(demo.list->offset(), 4 * 50);
  Settle(*fe);
  Tap(*fe, WindowPointOf(*fe, demo.buttons[3]));
  EXPECT_EQ(demo.clicks[3], 1);
  EXPECT_EQ(AllClicks(), 1);

  PushWheel(*fe, At(*fe, 360, 440), 100);  // far past the top
  fe->Frame(0);
  EXPECT_FLOAT_EQ(demo.list->offset(), 0);
  PushWheel(*fe, At(*fe, 360, 900), -4);  // not over the list
  fe->Frame(0);
  EXPECT_FLOAT_EQ(demo.list->offset(), 0);
}

struct DragCase {
  const char* name;
  bool scrollable;
  float fromX, fromY, toX, toY;
  float offset;       // where the list ends
  const char* swipe;  // empty: none
};

class WindowListDrag : public WindowScrollTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(WindowListDrag, ADragOnAListScrollsItWithoutAClickAndElsewhereSwipes) {
  const DragCase& c = GetParam();
  auto fe = OpenList();
  demo.list->SetScrollable(c.scrollable);
  auto* look = demo.buttons[1]->GetComponent<widgets::ButtonLook>();
  Drag(*fe, At(*fe, c.fromX, c.fromY), At(*fe, c.toX, c.toY));
  // The window's points are whole window pixels: a reference pixel or two either way.
  EXPECT_NEAR(demo.list->offset(), c.offset, 2.0f);
  EXPECT_EQ(AllClicks(), 0);
  EXPECT_FALSE(look->pressed()) << "the row kept its pressed look";
  EXPECT_EQ(swipes, *c.swipe ? std::vector<std::string>{c.swipe} : std::vector<std::string>{});
  EXPECT_FALSE(fe->input().pointerDown);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowListDrag,
                         ::testing::Values(
                             // From row 1 up by 150: the rows follow the pointer.
                             DragCase{"UpOnARow", true, 360, 440, 360, 290, 150, ""},
                             DragCase{"DownPastTheTop", true, 360, 440, 360, 580, 0, ""},
                             // A short drag still scrolls rather than clicking.
                             DragCase{"ShortOnARow", true, 360, 440, 360, 420, 20, ""},
                             DragCase{"SwitchedOff", false, 360, 440, 360, 290, 0, "N"},
                             DragCase{"SidewaysOnTheList", true, 360, 440, 160, 450, 0, "W"},
                             DragCase{"OutsideTheList", true, 360, 900, 360, 700, 0, "N"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowScrollTest, AShortWobbleOnARowIsStillAClick) {
  auto fe = OpenList();
  SDL_Point at = WindowPointOf(*fe, demo.buttons[1]);
  SDL_Point near = At(*fe, 360 + 4, RowCentreY(1, 0) + 4);
  PushButton(*fe, SDL_MOUSEBUTTONDOWN, at);
  PushMotion(*fe, near);
  PushButton(*fe, SDL_MOUSEBUTTONUP, near);
  fe->Frame(0);
  EXPECT_EQ(demo.clicks[1], 1);
  EXPECT_FLOAT_EQ(demo.list->offset(), 0);
}

// ---- The leaderboard in the real game ----

TEST_F(WindowScrollTest, TheLeaderboardsRowsBelowTheWellComeUpWithTheWheelAndADrag) {
  GameOnDisk game(TempFile("game_ranking"));
  auto* service = dynamic_cast<BackendService*>(game.env.backend.get());
  ASSERT_TRUE(service);
  for (int i = 0; i < UI_Popup_Ranking::kMaxResults; ++i)
    service->AddPlayer("player-" + std::to_string(i), "Player " + std::to_string(i), "",
                       {{UI_Popup_Ranking::kStatistic, 5000 - i * 10}});
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  GameObject* popup = game.rt.popups().Show(UI_Popup_Ranking::kPopup);
  ASSERT_TRUE(popup);
  for (int i = 0; i < 30; ++i) fe.Frame(Runtime::kFixedStep);
  auto* rank = popup->GetComponentInChildren<UI_Popup_Ranking>();
  ASSERT_TRUE(rank);
  ASSERT_EQ(rank->List_RankData_Global.size(), size_t(UI_Popup_Ranking::kMaxResults));
  GameObject* well = popup->Find("Field_Rank_Global_List");
  ASSERT_TRUE(well);
  auto* list = well->GetComponent<widgets::ScrollList>();
  ASSERT_TRUE(list);
  Settle(fe);
  const DrawItem* wellItem = fe.layout().Find(well);
  ASSERT_TRUE(wellItem);
  const Rect shown = wellItem->rect;
  GameObject* row10 = rank->List_RankData_Global[10].get();
  // Only the rows in the well show, not over the player's own row and the close button below it.
  int drawn = 0;
  for (const auto& row : rank->List_RankData_Global) drawn += fe.layout().Find(row->Find("Rank_Back")) != nullptr;
  EXPECT_EQ(drawn, 7) << "six rows and a part of the seventh fit the well";
  EXPECT_FALSE(fe.layout().Find(row10->Find("Rank_Back")));

  const SDL_Point middle = fe.ScreenToWindow({shown.CentreX(), shown.CentreY(), 0});
  const int notches = 18;
  PushWheel(fe, middle, -notches);
  fe.Frame(0);
  EXPECT_FLOAT_EQ(list->offset(), float(notches) * list->rowHeight * widgets::ScrollList::kRowsPerNotch);
  Settle(fe);
  const DrawItem* back = fe.layout().Find(row10->Find("Rank_Back"));
  ASSERT_TRUE(back) << "the wheel did not bring row 10 up";
  EXPECT_TRUE(shown.Contains(back->rect.CentreX(), back->rect.CentreY()));

  // A drag up the board from a row scrolls further, and the popup stays as it was.
  const float before = list->offset();
  Drag(fe, middle, fe.ScreenToWindow({shown.CentreX(), shown.CentreY() - 200, 0}));
  EXPECT_NEAR(list->offset(), before + 200, 3.0f);
  EXPECT_TRUE(game.rt.popups().IsVisible(UI_Popup_Ranking::kPopup));
  // Rows cut by both edges of the well: a picture to look at.
  const auto file = TempFile("ranking_scrolled.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  if (const char* keep = std::getenv("SNUGSHOP_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);

  // The last row, at the most the wheel goes, sits on the well's bottom edge.
  PushWheel(fe, middle, -1000);
  fe.Frame(0);
  Settle(fe);
  EXPECT_FLOAT_EQ(list->offset(), list->MaxOffset());
  const DrawItem* last = fe.layout().Find(rank->List_RankData_Global.back()->Find("Rank_Back"));
  ASSERT_TRUE(last);
  EXPECT_NEAR(last->rect.y + last->rect.h, shown.y + shown.h - 4, 2.0f);
}

}  // namespace
