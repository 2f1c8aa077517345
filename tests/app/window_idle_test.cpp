// A window that idles: a frame that would look as the last one is not drawn,
// the loop keeps to the display's rate while the game's clock keeps real
// time, and the sprites' textures and disk cache stay within their bounds.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/common/AutoPlayer.h"
#include "app/window/sprite_atlas.h"
#include "app/window/sprite_book.h"
#include "platform/camera.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// A cat on the floor, a box and a blinking sprite that stay hidden until asked, and a caption.
struct Still {
  GameObject *cat, *box, *blink, *caption;
};

Still BuildStill(Runtime& rt) {
  GameObject* cam = rt.CreateObject("Main Camera");
  cam->AddComponent<Camera>();
  Still s;
  s.cat = rt.CreateObject("Cat");
  s.cat->sprite = "Fixture_Cat";
  s.cat->sortingLayer = "Room_Main";
  s.cat->size = 2.0f;
  s.box = rt.CreateObject("Box");
  s.box->sprite = "Fixture_Box";
  s.box->sortingLayer = "Room_Main";
  s.box->position = {-2, -2, 0};
  s.box->SetActive(false);
  s.blink = rt.CreateObject("Blink");
  s.blink->sprite = "Fixture_Blink";
  s.blink->sortingLayer = "Room_Main";
  s.blink->position = {2, 2, 0};
  s.blink->SetActive(false);
  GameObject* canvas = rt.CreateObject("Canvas_HUD");
  canvas->sortingLayer = "UI";
  s.caption = canvas->AddChild("Caption");
  s.caption->label = Label("12 apples", "Location_Font_En", 40);
  s.caption->label->textColor = {1, 1, 1, 1};
  s.caption->position = {0, 400, 0};
  return s;
}

class WindowIdleTest : public WindowHarness {
 protected:
  std::unique_ptr<WindowFrontEnd> OpenStill() {
    WindowOptions o;
    o.artDir = FixtureArt();
    auto fe = Open(o);
    Settle(*fe);
    return fe;
  }
  void Uncover(WindowFrontEnd& fe) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = fe.windowId();
    SDL_PushEvent(&e);
  }
  // The picture as shown, against a whole new drawing of the same scene; then the window draws it whole
  // again, so that the next change is drawn in part once more.
  void ExpectShownIsWhole(WindowFrontEnd& fe, const std::string& what) {
    auto shown = fe.ReadShown();
    auto whole = fe.RenderAndRead();
    ASSERT_TRUE(shown && whole);
    size_t off = 0;
    int worst = 0;
    for (size_t i = 0; i < shown->rgb.size(); ++i) {
      const int d = std::abs(int(shown->rgb[i]) - int(whole->rgb[i]));
      off += d > 2;
      worst = std::max(worst, d);
    }
    EXPECT_EQ(off, 0u) << what << ": bytes unlike a whole drawing, the worst by " << worst;
    Uncover(fe);
    fe.Frame(0);
  }
  // Frames of game time; how many of them drew.
  uint64_t DrawnOver(WindowFrontEnd& fe, int frames) {
    const uint64_t before = fe.frameStats().drawn;
    for (int i = 0; i < frames; ++i) fe.Frame(Runtime::kFixedStep);
    return fe.frameStats().drawn - before;
  }
};

TEST_F(WindowIdleTest, AStillSceneIsNotDrawnAgainAndEachKindOfChangeIs) {
  Still s = BuildStill(rt);
  auto fe = OpenStill();
  EXPECT_EQ(DrawnOver(*fe, 60), 0u) << "a second of a scene where nothing changes";

  // `inPart`: the same objects still drawn in the same order, so only where it shows is drawn again.
  struct Change {
    const char* what;
    bool inPart;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a move by two pixels", true, [&] { s.cat->position.x += 0.02f; }},
      {"a new text", true, [&] { s.caption->label->text = "13 apples"; }},
      {"a fade", true, [&] { s.cat->color.a = 0.5f; }},
      {"an object shown", false, [&] { s.box->SetActive(true); }},
      {"a turn", true, [&] { s.box->rotation = 10; }},
      {"a turn by a tenth of a degree", true, [&] { s.box->rotation = 10.1f; }},
      {"a caption moved over the cat", true,
       [&] {
         s.caption->position = {0, -40, 0};
       }},
      {"the cat faded out", true, [&] { s.cat->color.a = 0; }},
      {"the box gone", false, [&] { s.box->SetActive(false); }},
  };
  for (const Change& c : changes) {
    c.make();
    const uint64_t partial = fe->frameStats().partial;
    EXPECT_EQ(DrawnOver(*fe, 1), 1u) << c.what;
    EXPECT_EQ(fe->frameStats().partial, partial + (c.inPart ? 1 : 0)) << c.what;
    EXPECT_EQ(DrawnOver(*fe, 10), 0u) << c.what << ", then nothing";
    ExpectShownIsWhole(*fe, c.what);
  }
}

TEST_F(WindowIdleTest, AFrameCycleDrawsAtEachNewFrameOfItsArtOnly) {
  Still s = BuildStill(rt);
  s.blink->SetActive(true);
  auto fe = OpenStill();
  // Two frames of art, half a second each: two seconds show four pictures, not 120.
  const uint64_t drawn = DrawnOver(*fe, 120);
  EXPECT_GE(drawn, 3u);
  EXPECT_LE(drawn, 5u);
}

TEST_F(WindowIdleTest, AnUncoveredWindowIsShownAgainUnchanged) {
  BuildStill(rt);
  auto fe = OpenStill();
  Uncover(*fe);
  EXPECT_EQ(DrawnOver(*fe, 1), 1u);
  EXPECT_EQ(DrawnOver(*fe, 5), 0u);
}

// A breathing cat under a caption: only the cat's part of the picture is drawn again, and the picture
// is the one a whole new drawing gives.
TEST_F(WindowIdleTest, BreathingDrawsOnlyWhereItMovedAndTheResultIsTheWholePicture) {
  Still s = BuildStill(rt);
  s.cat->animController = "Fixture_Cat";
  s.cat->size = 4.0f;
  s.cat->rotation = 8;                // turned, so that its reach is wider than its box
  s.caption->position = {0, -60, 0};  // over the cat
  s.box->SetActive(true);
  auto fe = OpenStill();
  const auto before = fe->frameStats();
  for (int i = 0; i < 90; ++i) fe->Frame(Runtime::kFixedStep);
  EXPECT_GT(fe->frameStats().drawn - before.drawn, 10u) << "the cat breathes";
  EXPECT_EQ(fe->frameStats().changed, before.changed) << "breathing is not a change of layout";
  EXPECT_EQ(fe->frameStats().partial - before.partial, fe->frameStats().drawn - before.drawn);
  ExpectShownIsWhole(*fe, "breathing");
}

// The shop in play, with its own art: what is drawn in part always looks as a whole drawing would.
TEST_F(WindowIdleTest, TheShopInPlayDrawnInPartLooksAsAWholeDrawing) {
  GameOnDisk game(TempFile("idle_shop"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  AutoPlayer(game.rt).PlayFor(180);
  const auto before = fe.frameStats();
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 40; ++i) fe.Frame(Runtime::kFixedStep);
    ExpectShownIsWhole(fe, "after " + std::to_string((round + 1) * 40) + " frames");
  }
  EXPECT_GT(fe.frameStats().partial, before.partial) << "nothing was drawn in part";
}

// The loop as the desktop runs it: two seconds of wall clock at the display's rate at most, and the
// game's clock has kept up with them.
TEST_F(WindowIdleTest, TheLoopKeepsToTheDisplaysRateAndTheGameToTheWallClock) {
  Still s = BuildStill(rt);
  auto fe = OpenStill();
  const double rate = fe->DisplayRate();
  EXPECT_GE(rate, 30);
  // Something moves every step, so that every frame would draw if the loop let it.
  struct Mover : Behaviour {
    GameObject* cat;
    explicit Mover(GameObject* c) : cat(c) {}
    void FixedUpdate() override { cat->position.x = std::fmod(cat->position.x + 0.05f, 3.0f); }
  };
  s.cat->AddComponent<Mover>(s.cat);
  constexpr double kWall = 2.0;
  rt.Schedule(
      kWall, [this] { rt.Quit(); }, true);
  const double gameBefore = rt.unscaledTime();
  const auto start = std::chrono::steady_clock::now();
  const uint64_t framesBefore = fe->frameStats().frames;
  EXPECT_EQ(fe->Run(RunOptions{}), 0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double frames = double(fe->frameStats().frames - framesBefore);
  EXPECT_LE(frames, rate * wall * 1.05 + 2) << "frames beyond the display's rate";
  EXPECT_GE(frames, rate * wall * 0.25) << "the loop stalls";
  EXPECT_NEAR(rt.unscaledTime() - gameBefore, wall, 0.1) << "the game's clock did not follow the wall clock";
}

// A start on a cache folder grown past its budget by earlier starts brings it back within it.
TEST_F(WindowIdleTest, AStartPrunesAnOvergrownSpriteCache) {
  BuildStill(rt);
  const auto cache = FreshScratch("idle/overgrown_cache");
  const auto now = std::filesystem::file_time_type::clock::now();
  constexpr int kFiles = 48;
  for (int i = 0; i < kFiles; ++i) {
    const auto file = cache / ("old_" + std::to_string(i) + "_64x64.px");
    std::ofstream(file, std::ios::binary) << std::string(1 << 20, 'x');
    std::filesystem::last_write_time(file, now - std::chrono::hours(kFiles - i));
  }
  WindowOptions o;
  o.artDir = FixtureArt();
  o.cacheDir = cache;
  auto fe = Open(o);
  uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(cache)) bytes += e.file_size();
  EXPECT_LE(bytes, SpriteCacheLimits{}.bytes);
  EXPECT_TRUE(std::filesystem::exists(cache / ("old_" + std::to_string(kFiles - 1) + "_64x64.px")))
      << "the most recent stays";
  EXPECT_FALSE(std::filesystem::exists(cache / "old_0_64x64.px")) << "the oldest goes";
  EXPECT_TRUE(Log::Contains("old files left the sprite cache"));
  fe.reset();
  std::filesystem::remove_all(cache);
}

// ---- The sprites' bounds, without a window. ----

class AtlasCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
  }
  void TearDown() override {
    atlas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // An art folder of `count` different round sprites.
  SpriteAtlas& Atlas(int count, const std::filesystem::path& cache = {}) {
    const auto art = FreshScratch("idle/art");
    for (int i = 0; i < count; ++i)
      std::ofstream(art / ("Dot_" + std::to_string(i) + ".svg"))
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><circle cx=\"32\" cy=\"32\" r=\""
          << 8 + i % 20 << "\" fill=\"#f2c46d\"/></svg>\n";
    book_ = SpriteBook::Load(art);
    atlas_ = std::make_unique<SpriteAtlas>(renderer_, book_, cache);
    return *atlas_;
  }
  void Frames(SpriteAtlas& atlas, uint64_t n, const char* keep = nullptr) {
    for (uint64_t i = 0; i < n; ++i) {
      if (keep) atlas.Get(keep, 100, 100);
      atlas.EndFrame();
    }
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SpriteBook book_;
  std::unique_ptr<SpriteAtlas> atlas_;
};

// Sizes a popup passed through as it grew fill pages; once they are no longer drawn, the pages are
// packed afresh with what still is.
TEST_F(AtlasCanvas, PagesBeyondTheirBudgetArePackedAfreshWithWhatIsStillDrawn) {
  SpriteAtlas& atlas = Atlas(60);
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(atlas.Get("Dot_" + std::to_string(i), 500, 500));
  atlas.EndFrame();
  ASSERT_GT(atlas.livePages(), SpriteAtlas::kPageBudget);
  Frames(atlas, SpriteAtlas::kForgetFrames - 1, "Dot_0");
  EXPECT_GT(atlas.livePages(), SpriteAtlas::kPageBudget) << "nothing is let go while it may still be drawn";
  Frames(atlas, 1, "Dot_0");
  EXPECT_EQ(atlas.livePages(), 0);
  EXPECT_EQ(atlas.stats().repacks, 1);
  const int rasterised = atlas.stats().rasterised;
  ASSERT_TRUE(atlas.Get("Dot_0", 100, 100));
  EXPECT_EQ(atlas.livePages(), 1);
  EXPECT_EQ(atlas.stats().rasterised, rasterised + 1) << "without a disk cache, drawn again";
}

TEST_F(AtlasCanvas, AScenesOwnWorkingSetIsNeverRepackedUnderIt) {
  SpriteAtlas& atlas = Atlas(60);
  for (uint64_t frame = 0; frame < SpriteAtlas::kForgetFrames + 10; ++frame) {
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(atlas.Get("Dot_" + std::to_string(i), 500, 500));
    atlas.EndFrame();
  }
  EXPECT_GT(atlas.livePages(), SpriteAtlas::kPageBudget);
  EXPECT_EQ(atlas.stats().repacks, 0);
  EXPECT_EQ(atlas.stats().rasterised, 60);
}

TEST_F(AtlasCanvas, ALargeSpriteNotDrawnForAWhileLetsGoOfItsTexture) {
  const auto cache = FreshScratch("idle/own_cache");
  SpriteAtlas& atlas = Atlas(2, cache);
  ASSERT_TRUE(atlas.Get("Dot_0", 700, 700));
  ASSERT_TRUE(atlas.Get("Dot_1", 600, 900));
  EXPECT_EQ(atlas.liveOwnTextures(), 2);
  for (uint64_t i = 0; i <= SpriteAtlas::kForgetFrames; ++i) {
    atlas.Get("Dot_1", 600, 900);
    atlas.EndFrame();
  }
  EXPECT_EQ(atlas.liveOwnTextures(), 1) << "the one still drawn stays";
  ASSERT_TRUE(atlas.Get("Dot_0", 700, 700));
  EXPECT_EQ(atlas.stats().fromCache, 1) << "it comes back from the disk cache";
  EXPECT_EQ(atlas.liveOwnTextures(), 2);
}

// The disk cache: files not read for a month go, then the least recently read beyond the budget;
// a write cut short long ago goes, one under way stays, and what is not the cache's is left alone.
TEST(SpriteCache, PruningKeepsTheMostRecentlyReadWithinItsBudgetAndAge) {
  const auto dir = FreshScratch("idle/prune");
  const auto now = std::filesystem::file_time_type::clock::now();
  using std::chrono::hours;
  struct File {
    const char* name;
    hours age;
    size_t bytes;
    bool kept;
  };
  const File files[] = {
      {"fresh_a.px", hours(0), 400, true},        {"fresh_b.px", hours(1), 400, true},
      {"older.px", hours(48), 400, false},      // over the budget once the two fresher ones count
      {"stale.px", hours(24 * 40), 10, false},  // past the age, however small
      {"cut_short.px.part", hours(5), 10, false}, {"writing.px.part", hours(0), 10, true},
      {"notes.txt", hours(24 * 400), 10, true},
  };
  for (const File& f : files) {
    std::ofstream(dir / f.name, std::ios::binary) << std::string(f.bytes, 'x');
    std::filesystem::last_write_time(dir / f.name, now - f.age);
  }
  SpriteAtlas::CacheLimits limits;
  limits.bytes = 1000;
  limits.age = hours(24 * 30);
  EXPECT_EQ(SpriteAtlas::PruneCache(dir, limits), 3);
  for (const File& f : files) EXPECT_EQ(std::filesystem::exists(dir / f.name), f.kept) << f.name;
  EXPECT_EQ(SpriteAtlas::PruneCache(dir, limits), 0) << "a second pruning finds nothing to do";
}

TEST(SpriteCache, AMissingFolderIsNothingToPrune) {
  EXPECT_EQ(SpriteAtlas::PruneCache(std::filesystem::temp_directory_path() / "snug_no_such_cache_folder"), 0);
}

}  // namespace
