// The art pipeline without a window: SVG checks, the sprite book, the atlas
// and its disk cache, text fitting, motions, and what the renderer draws of
// each sprite kind, on a software renderer over a plain surface.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <array>
#include <cmath>

#include "app/window/motion.h"
#include "app/window/scene_renderer.h"
#include "app/window/sprite_atlas.h"
#include "app/window/sprite_book.h"
#include "app/window/svg_raster.h"
#include "app/window/text_cache.h"
#include "app/common/widgets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// A reference-sized picture drawn by the software renderer, no display needed.
class Canvas {
 public:
  // The renderer draws straight into surface_, which is what lets At read the result without a
  // window. The atlas and the scene are not made here: Draw and atlas() need a UseArt first, while
  // texts() and fonts() work at once.
  Canvas() {
    TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(kScreenWidth), int(kScreenHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    texts_ = std::make_unique<TextCache>(renderer_, fonts_);
  }
  // The order matters. The scene holds references to the atlas and the texts, and textures belong
  // to the renderer, so all three go before it. Left to the members' own destruction they would go
  // after the renderer was already destroyed. The surface goes last because the renderer draws
  // into it.
  ~Canvas() {
    scene_.reset();
    atlas_.reset();
    texts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // Drops the scene and the atlas before book_ is replaced, since both were built on the old book.
  // The new atlas starts with empty memory and zero counters, so calling this again acts as a
  // restart that keeps just the disk cache.
  void UseArt(const std::filesystem::path& dir, const std::filesystem::path& cache = {}) {
    scene_.reset();
    atlas_.reset();
    book_ = SpriteBook::Load(dir);
    atlas_ = std::make_unique<SpriteAtlas>(renderer_, book_, cache);
    scene_ = std::make_unique<SceneRenderer>(renderer_, *texts_, book_, *atlas_);
  }
  // Text is measured by the same cache that later draws it, so the boxes in the returned layout
  // are the ones on the surface. The seconds choose the frame of animated sprites. The layout is
  // returned for tests that need an object's rectangle.
  FrameLayout Draw(const Runtime& rt, double seconds) {
    auto layout = FrameLayout::Build(
        rt, CameraView{}, [this](const TextRequest& r) { return texts_->Fit(r); }, &book_);
    scene_->Draw(layout, nullptr, seconds);
    return layout;
  }
  // The caller must keep x and y on the surface; nothing is checked here. The pitch is in bytes
  // and a pixel takes four, so pitch / 4 is the row length in pixels.
  SDL_Color At(int x, int y) const {
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[size_t(y) * size_t(surface_->pitch / 4) + size_t(x)];
    // Follows the ARGB8888 format chosen in the constructor: red in bits 16 to 23, green in 8 to
    // 15, blue in 0 to 7. The stored alpha is dropped and 255 reported.
    return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
  }
  SDL_Renderer* renderer() { return renderer_; }
  TextCache& texts() { return *texts_; }
  FontBook& fonts() { return fonts_; }
  SpriteAtlas& atlas() { return *atlas_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Declared before texts_, which is built on it, so the fonts outlive the text cache.
  FontBook fonts_;
  std::unique_ptr<TextCache> texts_;
  SpriteBook book_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<SceneRenderer> scene_;
};

// The sum of the three channel differences, from 0 for equal colours to 765 for black against
// white. Alpha does not count.
int Distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string Show(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The flat colours the probes look for in the fixture sprites. Tests compare with a tolerance, so
// rounding while blending does not matter.
constexpr SDL_Color kRed{229, 72, 63, 255}, kGreen{124, 201, 138, 255}, kBlue{95, 143, 191, 255};
constexpr SDL_Color kYellow{244, 197, 66, 255}, kSky{156, 200, 240, 255};
constexpr SDL_Color kInk{107, 79, 79, 255}, kCream{253, 243, 227, 255};
constexpr SDL_Color kBack = SceneRenderer::kBackground;

}  // namespace

// ---- SVG files. ----

struct SvgCase {
  const char* name;
  const char* text;
  const char* problem;  // empty: it draws
};

class SvgProblemTest : public ::testing::TestWithParam<SvgCase> {};

// An empty string means the SVG draws. Anything else is the message that ArtFolder prints beside
// the file's name.
TEST_P(SvgProblemTest, NamesWhatIsWrong) { EXPECT_EQ(SvgProblem(GetParam().text), GetParam().problem); }

// NoSize does contain a rectangle, yet without a viewBox or a width and height there is no scale
// to draw it at. Transparent and NothingDrawn arrive at the same message by different routes: a
// shape with opacity 0, and no shape at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgProblemTest,
    ::testing::Values(
        SvgCase{"Empty", "  \n", "empty"}, SvgCase{"NotSvg", "<html><body>hello</body></html>", "no viewBox or size"},
        SvgCase{"NoSize", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>",
                "no viewBox or size"},
        SvgCase{"Transparent",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><rect width=\"32\" height=\"32\" "
                "fill=\"#ff0000\" opacity=\"0\"/></svg>",
                "fully transparent"},
        SvgCase{"NothingDrawn", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"></svg>",
                "fully transparent"},
        SvgCase{"SizeByAttributes",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\"><rect width=\"16\" height=\"8\" "
                "fill=\"#123456\"/></svg>",
                ""},
        SvgCase{"Drawn",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"><circle cx=\"32\" cy=\"32\" r=\"20\" "
                "fill=\"#f4c542\"/></svg>",
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every SVG the game ships (and the fixture's) draws something at its own size.
TEST(ArtFolder, EverySvgDrawsAtItsSizeAndEveryBookReads) {
  for (const auto& dir : {ShippedArt(), FixtureArt()}) {
    std::error_code ec;
    // A folder that does not exist is skipped without failing. The error_code form keeps the check
    // from throwing.
    if (!std::filesystem::is_directory(dir, ec)) continue;
    // Problems are collected rather than asserted one by one, so a single run names all the broken
    // files of a folder.
    std::vector<std::string> broken;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const auto ext = e.path().extension();
      auto text = ReadFile(e.path());
      if (!text) {
        broken.push_back(e.path().filename().string() + ": unreadable file");
        continue;
      }
      if (ext == ".svg") {
        if (auto problem = SvgProblem(*text); !problem.empty())
          broken.push_back(e.path().filename().string() + ": " + problem);
      } else if (ext == ".json") {
        // A new book for each file: this asks whether the file reads by itself, not how it merges
        // with the others.
        SpriteBook book;
        if (!book.MergeBook(*text, e.path().filename().string()))
          broken.push_back(e.path().filename().string() + ": not a sprite book");
      }
    }
    std::string list;
    for (const auto& b : broken) list += "\n  " + b;
    EXPECT_TRUE(broken.empty()) << dir << " has art that cannot be drawn:" << list;
  }
}

// ---- The sprite book. ----

TEST(SpriteBook, ReadsSizesFromViewBoxOrAttributes) {
  struct Case {
    const char* svg;
    // A width of 0 marks the cases where ParseSize must return nothing.
    float w, h;  // 0: none
  };
  // The viewBox wins when it is usable, with spaces or commas between its numbers. A viewBox of
  // zero width is passed over, so the fourth case takes its size from the attributes, 5 x 6.
  for (auto c : {Case{"<svg viewBox=\"0 0 256 128\">", 256, 128}, Case{"<svg viewBox='0,0,64,32'>", 64, 32},
                 Case{"<?xml version=\"1.0\"?><svg width=\"20\" height=\"10\">", 20, 10},
                 Case{"<svg viewBox=\"0 0 0 10\" width=\"5\" height=\"6\">", 5, 6}, Case{"<svg>", 0, 0},
                 Case{"no svg here", 0, 0}}) {
    auto size = SpriteBook::ParseSize(c.svg);
    if (c.w == 0) {
      EXPECT_FALSE(size) << c.svg;
    } else {
      ASSERT_TRUE(size) << c.svg;
      EXPECT_FLOAT_EQ(size->w, c.w) << c.svg;
      EXPECT_FLOAT_EQ(size->h, c.h) << c.svg;
    }
  }
}

TEST(SpriteBook, MergesBooksAndKnowsWhatHasArt) {
  SpriteBook book;
  Log::Clear();
  const std::string square = "<svg viewBox=\"0 0 8 8\"><rect width=\"8\" height=\"8\"/></svg>";
  // Half@2 is left out on purpose: the Half cycle below names it, and one missing frame is enough
  // for HasArt to say no.
  for (const char* name : {"Panel", "Walker@1", "Walker@2", "Half@1"}) book.AddSvg(name, square);
  book.AddSvg("Sizeless", "<svg><rect/></svg>");
  // Bad has two slice numbers instead of four and a word for its pivot. Both are dropped and the
  // slice is logged, but the merge still succeeds, so one bad entry does not cost the rest of the
  // book.
  EXPECT_TRUE(book.MergeBook(R"({"Panel": {"slice": [2, 2, 2, 2], "pivot": [0.5, 0.5]},
                                 "Walker": {"frames": ["Walker@1", "Walker@2"], "frameTime": 0.25},
                                 "Half": {"frames": ["Half@1", "Half@2"]},
                                 "Bad": {"slice": [1, 2], "pivot": "up"}})",
                             "a.json"));
  EXPECT_TRUE(Log::Contains("Bad's slice"));
  EXPECT_TRUE(Log::Contains("Sizeless.svg has no viewBox"));
  // Merging works field by field: this replaces Panel's slice of 2 with 3 and leaves the pivot
  // from a.json alone.
  EXPECT_TRUE(book.MergeBook(R"({"Panel": {"slice": [3, 3, 3, 3]}})", "b.json"));
  // Valid JSON is not enough; the top level must be an object.
  EXPECT_FALSE(book.MergeBook("[1, 2]", "c.json"));
  EXPECT_FALSE(book.MergeBook("{not json", "d.json"));

  ASSERT_TRUE(book.Entry("Panel").slice);
  EXPECT_FLOAT_EQ((*book.Entry("Panel").slice)[0], 3) << "the later book wins";
  EXPECT_FLOAT_EQ(book.Entry("Panel").pivot[1], 0.5f) << "what the later book leaves out stays";
  EXPECT_FALSE(book.Entry("Bad").slice);
  EXPECT_FLOAT_EQ(book.Entry("Bad").pivot[1], 1.0f);
  EXPECT_FLOAT_EQ(book.Entry("Nobody").pivot[1], 1.0f) << "the feet by default";

  struct Case {
    const char* name;
    bool art;
  };
  // Walker has no SVG of its own but both of its frames do. Solid counts as art without any SVG
  // having been added.
  for (auto c : {Case{"Panel", true}, Case{"Walker", true}, Case{"Solid", true}, Case{"Half", false},
                 Case{"Sizeless", false}, Case{"Missing", false}})
    EXPECT_EQ(book.HasArt(c.name), c.art) << c.name;

  // With a frame time of 0.25 the cycle lasts 0.5 seconds: 0.1 falls in the first frame, 0.3 in
  // the second, and 0.55 is 0.05 into the next round, so the first again.
  EXPECT_EQ(book.FrameAt("Walker", 0.1), "Walker@1");
  EXPECT_EQ(book.FrameAt("Walker", 0.3), "Walker@2");
  EXPECT_EQ(book.FrameAt("Walker", 0.55), "Walker@1") << "the cycle repeats";
  // A sprite without frames answers with its own name at any time.
  EXPECT_EQ(book.FrameAt("Panel", 0.3), "Panel");
  EXPECT_FLOAT_EQ(book.Size("Walker").w, 8) << "a cycle has its first frame's size";
}

// ---- Text fitting. ----

TEST(TextFit, WrapsAndShrinksIntoTheBox) {
  Canvas canvas;
  struct Case {
    const char* name;
    const char* text;
    // size is the pixel size asked for and least the smallest that shrinking may reach. A box side
    // of 0 means no limit on that side.
    int size, least, boxW, boxH;
    bool wrap, shrink;
    // These three are read from the result: whether the block fits, whether its size went down,
    // and whether it takes more than one line.
    bool fits;    // the block is inside the box
    bool shrunk;  // a smaller size than asked
    bool severalLines;
  };
  const Case cases[] = {
      {"FreeOneLine", "Hello, shop!", 30, 12, 0, 0, true, true, true, false, false},
      {"WrapsEnglish", "The massage table is ready for the next guest", 28, 12, 220, 200, true, true, true, false,
       true},
      {"WrapsKorean", "마사지 침대가 다음 손님을 위해 준비되었습니다", 28, 12, 220, 200, true, true, true, false, true},
      {"ShrinksToFitHeight", "A long message that needs several lines to say what it has to say", 40, 10, 300, 60, true,
       true, true, true, true},
      {"OneLineShrinksToWidth", "Congratulations on your new shop", 40, 8, 200, 0, false, true, true, true, false},
      {"LongWordBreaks", "Supercalifragilisticexpialidocious", 30, 30, 120, 400, true, false, true, false, true},
      {"NoShrinkOverflows", "Far too long to fit in a tiny box", 40, 12, 100, 30, true, false, false, false, true},
      {"LeastSizeStillTooBig", "Far too long to fit in a tiny box", 40, 30, 60, 20, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    TextRequest r;
    r.text = c.text;
    r.font = "Location_Font_En";
    r.pixelSize = c.size;
    r.minPixelSize = c.least;
    r.boxWidth = c.boxW;
    r.boxHeight = c.boxH;
    r.wrap = c.wrap;
    r.shrink = c.shrink;
    // Two cases show the limits. NoShrinkOverflows stays at 40 and spills out of its box, because
    // shrinking is off. LeastSizeStillTooBig goes down to 30 and still spills, because the least
    // size wins over the box.
    TextFit fit = canvas.texts().Fit(r);
    bool inside = (!c.boxW || fit.size.w <= c.boxW) && (!c.boxH || fit.size.h <= c.boxH);
    EXPECT_EQ(inside, c.fits) << c.name << ": " << fit.size.w << "x" << fit.size.h;
    EXPECT_EQ(fit.pixelSize < c.size, c.shrunk) << c.name << ": size " << fit.pixelSize;
    EXPECT_GE(fit.pixelSize, c.least) << c.name;
    // Taken at the fitted size, not the one asked for; the line count below would otherwise belong
    // to a larger font.
    TTF_Font* f = canvas.fonts().Get(r.font, fit.pixelSize);
    ASSERT_TRUE(f);
    EXPECT_EQ(WrapText(f, c.text, fit.wrapWidth).size() > 1, c.severalLines) << c.name;
    // The texture drawn is the block measured.
    const auto* e = canvas.texts().Get(r.font, fit.pixelSize, c.text, fit.wrapWidth);
    ASSERT_TRUE(e) << c.name;
    // If measured and drawn sizes differed, the layout would centre and align a block other than
    // the one on the screen.
    EXPECT_EQ(e->w, fit.size.w) << c.name;
    EXPECT_EQ(e->h, fit.size.h) << c.name;
  }
}

TEST(TextFit, LineBreaksKeepEveryCharacterAndExplicitBreaks) {
  Canvas canvas;
  TTF_Font* f = canvas.fonts().Get("Location_Font_Kr", 24);
  ASSERT_TRUE(f);
  // A width of 0 turns wrapping off, so just the written line break splits the text.
  EXPECT_EQ(WrapText(f, "one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
  // The blank line between two breaks comes back as an empty string; dropping it would pull the
  // later lines up.
  EXPECT_EQ(WrapText(f, "one\n\ntwo", 1000), (std::vector<std::string>{"one", "", "two"}));
  // There are no spaces to break at, so the break must fall between syllables. Each takes several
  // bytes in UTF-8, and a cut inside one would leave broken text on both lines.
  auto lines = WrapText(f, "가나다라마바사아자차카타파하", 60);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const auto& l : lines) joined += l;
  EXPECT_EQ(joined, "가나다라마바사아자차카타파하") << "no syllable is cut in half or lost";
}

// ---- Motions. ----

struct MotionCase {
  const char* name;
  std::function<void(GameObject&)> setup;
  float moveX;  // world units per step the object walks
  Activity activity;
  // A range rather than one value: the lower bound shows that the motion is there, the upper that
  // it stays small.
  float squashAtLeast, squashAtMost;  // the largest |scaleY - 1| over three seconds
  // Whether the lift passes 0.5 and the tilt passes 1 at some time in the run, and which way the
  // object faces at its end.
  bool lifts, tilts, facesLeft;
};

class MotionTest : public ::testing::TestWithParam<MotionCase> {};

// Plays three seconds at 60 frames a second, 180 frames, and keeps the largest squash, lift and
// tilt. The activity and the facing are taken from the last frame.
TEST_P(MotionTest, FollowsTheAnimatorAndTheWalk) {
  const MotionCase& c = GetParam();
  Runtime rt;
  GameObject* o = rt.CreateObject("Guest");
  // Set before the case's own setup runs, so that NoController can clear it again.
  o->animController = "Guest_3";
  c.setup(*o);
  MotionTracker tracker;
  float squash = 0, lift = 0, tilt = 0;
  Motion last;
  for (int frame = 0; frame < 180; ++frame) {
    // The tracker is told nothing about walking; it has to see the position change between frames.
    // EndFrame then closes the frame before the next move.
    o->position.x += c.moveX;
    last = tracker.For(*o, frame / 60.0);
    tracker.EndFrame();
    if (frame < 10) continue;  // a walk shows from the second frame that sees the move
    squash = std::max(squash, std::fabs(last.scaleY - 1));
    lift = std::max(lift, last.lift);
    tilt = std::max(tilt, std::fabs(last.tilt));
  }
  EXPECT_EQ(last.activity, c.activity);
  EXPECT_GE(squash, c.squashAtLeast);
  EXPECT_LE(squash, c.squashAtMost);
  EXPECT_EQ(lift > 0.5f, c.lifts);
  EXPECT_EQ(tilt > 1.0f, c.tilts);
  EXPECT_EQ(last.faceLeft, c.facesLeft);
}

// WalkBool walks on the spot, from the animator flag alone, and FastAnimator counts as work from
// an animator speed of 3 without any flag. NoController moves just as WalksRight does and must
// still stay Still, with no squash at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotionTest,
    ::testing::Values(MotionCase{"Idle", [](GameObject&) {}, 0, Activity::Idle, 0.02f, 0.03f, false, false, false},
                      MotionCase{"WalksRight", [](GameObject&) {}, 0.02f, Activity::Walk, 0, 0.001f, true, true, false},
                      MotionCase{"WalksLeft", [](GameObject&) {}, -0.02f, Activity::Walk, 0, 0.001f, true, true, true},
                      MotionCase{"WalkBool", [](GameObject& o) { o.SetBool("Walk", true); }, 0, Activity::Walk, 0,
                                 0.001f, true, true, false},
                      MotionCase{"Massage", [](GameObject& o) { o.SetBool("Massage", true); }, 0, Activity::Work,
                                 0.015f, 0.025f, true, false, false},
                      MotionCase{"FastAnimator", [](GameObject& o) { o.animSpeed = 3; }, 0, Activity::Work, 0.015f,
                                 0.025f, true, false, false},
                      MotionCase{"Sleep", [](GameObject& o) { o.SetBool("Sleep", true); }, 0, Activity::Sleep, 0.025f,
                                 0.035f, false, false, false},
                      MotionCase{"NoController", [](GameObject& o) { o.animController.clear(); }, 0.02f,
                                 Activity::Still, 0, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Motion, WorkBobsFasterThanIdleBreathesAndATriggerPops) {
  Runtime rt;
  GameObject* o = rt.CreateObject("Staff");
  o->animController = "Massage_Staff_Work_0";
  MotionTracker tracker;
  // Counts how often scaleY passes through 1 in 120 frames, which is two seconds. More crossings
  // mean a faster rhythm, whatever its height. The first frame just sets the side to compare with.
  auto crossings = [&](double from) {
    int n = 0;
    float before = 0;
    for (int frame = 0; frame < 120; ++frame) {
      float s = tracker.For(*o, from + frame / 60.0).scaleY - 1;
      if (frame > 0 && (s > 0) != (before > 0)) ++n;
      before = s;
    }
    return n;
  };
  int idle = crossings(0);
  o->SetBool("Massage", true);
  // Starts at 2 seconds, where the idle count left off, so the tracker's clock never runs
  // backwards.
  int work = crossings(2);
  EXPECT_GT(work, 2 * idle) << "idle " << idle << ", work " << work;

  o->SetBool("Massage", false);
  o->SetTrigger("Reaction");
  tracker.For(*o, 4.0);  // the frame that sees it
  // Halfway through the pop, where the widening must be over 8 percent. After twice the pop's
  // length it must be under 3 percent; it is not compared with exactly 1 because the idle motion
  // goes on.
  Motion pop = tracker.For(*o, 4.0 + MotionTracker::kPopSeconds / 2);
  EXPECT_GT(pop.scaleX, 1.08f);
  Motion after = tracker.For(*o, 4.0 + MotionTracker::kPopSeconds * 2);
  EXPECT_LT(after.scaleX, 1.03f);
}

// ---- The atlas and its cache. ----

TEST(SpriteAtlas, ASecondStartReadsTheCacheAndAChangedSvgDrawsAgain) {
  Canvas canvas;
  // Art and cache live in separate scratch folders, so the files can be edited and damaged here
  // without touching the fixture art.
  const auto art = FreshScratch("art/art"), cache = FreshScratch("art/cache");
  for (const char* f : {"Fixture_Cat.svg", "Fixture_Box.svg"}) std::filesystem::copy_file(FixtureArt() / f, art / f);

  canvas.UseArt(art, cache);
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Cat", 120, 120));
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Box", 64, 64));
  // The counters show where each picture came from: with an empty cache both are drawn from their
  // SVG.
  EXPECT_EQ(canvas.atlas().stats().rasterised, 2);
  EXPECT_EQ(canvas.atlas().stats().fromCache, 0);
  // 130 x 112 is near enough to the 120 x 120 already held. Both requests give the same pointer,
  // so a widget that pulses in size keeps using one raster.
  const SpriteImage* cat = canvas.atlas().Get("Fixture_Cat", 130, 112);
  EXPECT_EQ(canvas.atlas().Get("Fixture_Cat", 120, 120), cat) << "a pulse does not rasterise again";
  EXPECT_EQ(canvas.atlas().stats().rasterised, 2);
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Cat", 240, 240));
  EXPECT_EQ(canvas.atlas().stats().rasterised, 3) << "twice the size is drawn again";

  // Acts as the second start: the atlas in memory is gone, so both pictures have to come from the
  // files written by the first.
  canvas.UseArt(art, cache);
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Cat", 120, 120));
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Box", 64, 64));
  EXPECT_EQ(canvas.atlas().stats().rasterised, 0);
  EXPECT_EQ(canvas.atlas().stats().fromCache, 2);

  // A damaged cache file is drawn again, and so is an edited SVG.
  auto boxText = *ReadFile(art / "Fixture_Box.svg");
  // The cache file is found from the SVG's text and the raster size, so the text is read before
  // anything is edited. Cutting the file to 20 bytes leaves it in place but incomplete.
  std::filesystem::resize_file(SpriteAtlas::CacheFile(cache, boxText, 64, 64), 20);
  // The temporary stream closes at the end of this statement, so the edit is on disk before UseArt
  // reads the folder. The comment changes no pixel, yet the changed text alone must make the old
  // cache entry stop matching.
  std::ofstream(art / "Fixture_Cat.svg", std::ios::app) << "<!-- edited -->\n";
  canvas.UseArt(art, cache);
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Cat", 120, 120));
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Box", 64, 64));
  // One for the damaged box and one for the edited cat; neither may come from the cache.
  EXPECT_EQ(canvas.atlas().stats().rasterised, 2);
  EXPECT_EQ(canvas.atlas().stats().fromCache, 0);
  canvas.UseArt(art, cache);
  ASSERT_TRUE(canvas.atlas().Get("Fixture_Box", 64, 64));
  EXPECT_EQ(canvas.atlas().stats().fromCache, 1) << "the damaged file was replaced";
}

TEST(SpriteAtlas, ABrokenSvgIsLoggedOnceAndDrawsThePlaceholder) {
  Canvas canvas;
  const auto art = FreshScratch("art/broken");
  // Has a usable size but a path cut off in the middle, so it gets past loading and is first tried
  // when drawn. Garbage.svg has no size and is reported while loading.
  std::ofstream(art / "Broken.svg") << "<svg viewBox=\"0 0 10 10\"><path d=\"M 0 0 L";
  std::ofstream(art / "Garbage.svg") << "\x01\x02 not a drawing";
  // Must come before UseArt, because loading the folder already writes the line about Garbage.svg.
  Log::Clear();
  canvas.UseArt(art);
  EXPECT_TRUE(Log::Contains("Garbage.svg has no viewBox"));
  EXPECT_EQ(canvas.atlas().Get("Garbage", 10, 10), nullptr);
  Runtime rt;
  GameObject* ui = rt.CreateObject("Canvas");
  ui->sortingLayer = "UI";
  GameObject* o = ui->AddChild("Broken_Image");
  o->image = UiImage{"Broken"};
  o->size = 2;
  canvas.Draw(rt, 0);
  // The second frame asks for the same sprite again; a failure that was not remembered would add
  // another log line here, and one for each later frame.
  canvas.Draw(rt, 0);
  size_t lines = 0;
  for (const auto& l : Log::Lines()) lines += l.find("Broken.svg could not be drawn") != std::string::npos;
  EXPECT_LE(lines, 1u);
  // An object of size 2 at the origin covers the middle of the screen, so this point belongs to
  // it.
  EXPECT_NE(Distance(canvas.At(360, 640), kBack), 0) << "something stands in its place";
}

// ---- What each kind of sprite looks like. ----

struct Probe {
  int x, y;
  SDL_Color colour;
};

struct DrawCase {
  const char* name;
  // Receives the UI canvas object and hangs the case's sprites under it.
  std::function<void(GameObject& canvas)> build;
  double seconds;
  std::vector<Probe> probes;
};

class SpriteDrawTest : public ::testing::TestWithParam<DrawCase> {};

// Puts a square box of size * 100 pixels in the middle of the screen. Cases change the returned
// object before it is drawn.
GameObject* Image(GameObject& canvas, const char* sprite, float size) {
  GameObject* o = canvas.AddChild(std::string("Image_") + sprite);
  o->image = UiImage{sprite};
  o->size = size;
  return o;
}

TEST_P(SpriteDrawTest, DrawsAsTheBookSays) {
  const DrawCase& c = GetParam();
  Canvas canvas;
  canvas.UseArt(FixtureArt());
  Runtime rt;
  GameObject* ui = rt.CreateObject("Canvas");
  ui->sortingLayer = "UI";
  c.build(*ui);
  canvas.Draw(rt, c.seconds);
  for (const Probe& p : c.probes) {
    SDL_Color got = canvas.At(p.x, p.y);
    // A total difference under 16 over three channels absorbs rounding from scaling and tinting,
    // but is far too little to confuse two of the colours above.
    EXPECT_LT(Distance(got, p.colour), 16)
        << c.name << " at " << p.x << "," << p.y << ": " << Show(got) << ", expected " << Show(p.colour);
  }
}

// The colour depends on the sprite's name, so the placeholder cases must use this same name.
const SDL_Color kPlaceholder = SceneRenderer::PlaceholderColour("No_Such_Sprite");

// Probes are in screen pixels. The middle is (360, 640), so a box of size 2 covers x 260 to 460
// and y 540 to 740. Fixture_Tall is narrower than that box: 290 and 430 lie inside it and still
// show the background. Turned by 90 degrees, the same picture lies to the left of (360, 740), the
// middle of its lower edge, so it turns about its feet and not its centre. Fixture_Blink shows its
// first frame at 0.2 seconds and its second at 0.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawTest,
    ::testing::Values(
        DrawCase{"ContainKeepsTheShape",
                 [](GameObject& c) { Image(c, "Fixture_Tall", 2); },
                 0,
                 {{360, 640, kBlue}, {400, 560, kBlue}, {290, 640, kBack}, {430, 640, kBack}}},
        DrawCase{"TintMultiplies",
                 [](GameObject& c) {
                   // Halving red takes kRed from 229 to 114; green and blue are multiplied by 1
                   // and stay.
                   Image(c, "Fixture_Box", 2)->color = {0.5f, 1, 1, 1};
                 },
                 0,
                 {{360, 640, {114, 72, 63, 255}}}},
        DrawCase{"GroupAlphaFades",
                 [](GameObject& c) {
                   GameObject* group = c.AddChild("Group");
                   // Set on the parent, not on the picture, so the fade has to come down the
                   // hierarchy. The result lies halfway between kRed and the background.
                   group->groupAlpha = 0.5f;
                   Image(*group, "Fixture_Box", 2);
                 },
                 0,
                 {{360, 640, {137, 62, 63, 255}}}},
        DrawCase{"FillFromTheLeft",
                 [](GameObject& c) { Image(c, "Fixture_Box", 2)->image->fillAmount = 0.5f; },
                 0,
                 {{300, 640, kRed}, {350, 640, kRed}, {380, 640, kBack}, {440, 640, kBack}}},
        DrawCase{"NegativeScaleMirrors",
                 [](GameObject& c) {
                   // The same two probes as the unmirrored case that follows, with the colours
                   // exchanged.
                   Image(c, "Fixture_Arrow", 2)->scale = {-1, 1, 1};
                 },
                 0,
                 {{300, 640, kGreen}, {420, 640, kRed}}},
        DrawCase{"UnmirroredForComparison",
                 [](GameObject& c) { Image(c, "Fixture_Arrow", 2); },
                 0,
                 {{300, 640, kRed}, {420, 640, kGreen}}},
        DrawCase{"NineSliceKeepsItsBorders",
                 [](GameObject& c) {
                   // The box becomes 300 x 150, from x 210 to 510. The rim is ink 5 pixels in and
                   // already cream 15 pixels in, at 225, so it kept its thickness while the middle
                   // stretched.
                   Image(c, "Fixture_Panel", 1)->scale = {3, 1.5f, 1};
                 },
                 0,
                 {{215, 640, kInk},
                  {505, 640, kInk},
                  {360, 570, kInk},
                  {360, 640, kCream},
                  {250, 590, kCream},
                  {225, 640, kCream},
                  {205, 640, kBack}}},
        DrawCase{"SolidFillsTheBox",
                 [](GameObject& c) {
                   GameObject* o = c.AddChild("Dim");
                   // Uses the object's plain sprite instead of a UI image. Solid has no picture to
                   // fit, so it fills the whole box, and its colour is the object's: 0.2, 0.4 and
                   // 0.6 of 255 are 51, 102 and 153.
                   o->sprite = "Solid";
                   o->size = 2;
                   o->color = {0.2f, 0.4f, 0.6f, 1};
                 },
                 0,
                 {{270, 560, {51, 102, 153, 255}}, {450, 720, {51, 102, 153, 255}}, {250, 640, kBack}}},
        DrawCase{"PlaceholderIsPlainWithoutAName",
                 [](GameObject& c) { Image(c, "No_Such_Sprite", 2); },
                 0,
                 {{360, 640, kPlaceholder},
                  {360, 560, kPlaceholder},
                  {300, 570, kPlaceholder},
                  {420, 600, kPlaceholder},
                  {360, 700, kPlaceholder}}},
        DrawCase{"FirstFrame", [](GameObject& c) { Image(c, "Fixture_Blink", 1); }, 0.2, {{360, 640, kYellow}}},
        DrawCase{"SecondFrame", [](GameObject& c) { Image(c, "Fixture_Blink", 1); }, 0.7, {{360, 640, kSky}}},
        DrawCase{"RotationTurnsAboutThePivot",
                 [](GameObject& c) { Image(c, "Fixture_Tall", 2)->rotation = 90; },
                 0,
                 {{250, 740, kBlue}, {180, 720, kBlue}, {360, 600, kBack}, {420, 740, kBack}}},
        DrawCase{"AnimatorArtWins",
                 [](GameObject& c) {
                   GameObject* o = Image(c, "No_Such_Sprite", 2);
                   // The object names two sprites and the image's has no art, so red in the middle
                   // can come from the animator's name alone.
                   o->animController = "Fixture_Box";
                 },
                 0,
                 {{360, 640, kRed}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A nine-slice smaller than its borders, at a fractional place (a small caption
// plate): its pieces meet without a hairline of the background between them.
TEST(NineSlice, PiecesMeetWithoutAGapAtFractionalPlaces) {
  Canvas canvas;
  canvas.UseArt(FixtureArt());
  struct Place {
    float x, y, w, h;
  };
  for (Place p :
       {Place{0.3f, 0.4f, 74.6f, 23.3f}, Place{-120.45f, 300.7f, 21.5f, 40.3f}, Place{7.5f, -3.5f, 50.2f, 17.7f}}) {
    Runtime rt;
    GameObject* ui = rt.CreateObject("Canvas");
    ui->sortingLayer = "UI";
    GameObject* plate = Image(*ui, "Fixture_Panel", 1);
    plate->position = {p.x, p.y, 0};
    // A sprite of size 1 is 100 pixels, so dividing by 100 gives the plate its size in pixels,
    // fractions included.
    plate->scale = {p.w / 100, p.h / 100, 1};
    const FrameLayout layout = canvas.Draw(rt, 0);
    const Rect r = layout.Find(plate)->rect;
    int gaps = 0;
    // Stays a pixel inside the edges, because a plate at a fractional place covers its outermost
    // pixels just in part: an edge at 10.3 starts the scan at 12. Any pixel left that equals the
    // background exactly is a gap between pieces.
    for (int y = int(std::ceil(r.y)) + 1; y < int(r.y + r.h) - 1; ++y)
      for (int x = int(std::ceil(r.x)) + 1; x < int(r.x + r.w) - 1; ++x) gaps += Distance(canvas.At(x, y), kBack) == 0;
    EXPECT_EQ(gaps, 0) << "the plate at " << p.x << "," << p.y << " (" << p.w << " x " << p.h
                       << ") shows the background";
  }
}

// ---- Labels in their boxes. ----

TEST(LabelLayout, TheBoxScalesWithTheObjectAndAlignmentPlacesTheText) {
  struct Case {
    TextAlign align;
    float left;  // where the text starts, from the box's left edge, as a share of the free width
  };
  for (auto c : {Case{TextAlign::Left, 0}, Case{TextAlign::Centre, 0.5f}, Case{TextAlign::Right, 1}}) {
    Runtime rt;
    GameObject* ui = rt.CreateObject("Canvas");
    ui->sortingLayer = "UI";
    GameObject* o = ui->AddChild("Caption");
    o->label = Label("OK", "Location_Font_En", 20);
    o->label->boxWidth = 200;
    o->label->boxHeight = 40;
    o->label->align = c.align;
    o->scale = {1.5f, 1.5f, 1};
    auto layout = FrameLayout::Build(rt, CameraView{}, [](const TextRequest& r) {
      return TextFit{r.pixelSize, r.boxWidth, {40, r.pixelSize}};
    });
    const DrawItem* it = layout.Find(o);
    ASSERT_TRUE(it);
    EXPECT_FLOAT_EQ(it->box.w, 300);
    EXPECT_FLOAT_EQ(it->box.h, 60);
    EXPECT_FLOAT_EQ(it->box.CentreX(), 360);
    // The object's scale of 1.5 applies to the font as well as to the box: 20 becomes 30, and 200
    // x 40 becomes 300 x 60.
    EXPECT_EQ(it->pixelSize, 30);
    EXPECT_EQ(it->wrapWidth, 300);
    // The free width is 300 - 40 = 260, so the text starts 0, 130 or 260 pixels from the box's
    // left edge.
    EXPECT_FLOAT_EQ(it->rect.x, it->box.x + c.left * (300 - 40)) << int(c.align);
  }
}

TEST(LabelLayout, InkIsTheTextColourTimesTheObjectsAndAnOutlineRimsIt) {
  Canvas canvas;
  canvas.UseArt(FixtureArt());
  // Draws the same caption with or without its outline and counts the pixels near the ink colour
  // and near the rim colour.
  auto draw = [&](bool outlined) {
    Runtime rt;
    GameObject* ui = rt.CreateObject("Canvas");
    ui->sortingLayer = "UI";
    GameObject* o = ui->AddChild("Caption");
    o->label = Label("Hello", "Location_Font_En", 60);
    o->label->textColor = {1, 1, 0, 1};
    // Multiplied with the yellow ink this gives (1, 0.5, 0), which is the 255, 128, 0 looked for
    // below.
    o->color = {1, 0.5f, 1, 1};
    if (outlined) o->label->outline = Color{0, 0, 1, 1};
    auto layout = canvas.Draw(rt, 0);
    const DrawItem* it = layout.Find(o);
    size_t ink = 0, rim = 0;
    // Looks 4 pixels past the text on each side, since an outline may reach beyond the measured
    // rectangle.
    for (int y = int(it->rect.y) - 4; y < int(it->rect.y + it->rect.h) + 4; ++y)
      for (int x = int(it->rect.x) - 4; x < int(it->rect.x + it->rect.w) + 4; ++x) {
        SDL_Color c = canvas.At(x, y);
        // The tolerance keeps the letters' solid pixels and leaves out most of the smoothed edges,
        // which are mixed with the background.
        ink += Distance(c, {255, 128, 0, 255}) < 40;
        rim += Distance(c, {0, 0, 255, 255}) < 40;
      }
    return std::make_pair(ink, rim);
  };
  auto [plainInk, plainRim] = draw(false);
  auto [ink, rim] = draw(true);
  EXPECT_GT(plainInk, 200u) << "the text is orange: yellow ink on an object tinted half green";
  EXPECT_EQ(plainRim, 0u);
  EXPECT_GT(ink, 100u);
  EXPECT_GT(rim, 100u) << "no blue outline";
}

TEST(LabelLayout, AColourSpanDrawsInItsColourAndItsTagsTakeNoRoom) {
  Canvas canvas;
  canvas.UseArt(FixtureArt());
  Runtime rt;
  GameObject* ui = rt.CreateObject("Canvas");
  ui->sortingLayer = "UI";
  // The three captions differ in text and height on the screen alone; with the same font and size,
  // their widths can be compared directly.
  auto caption = [&](const std::string& name, const std::string& text, float y) {
    GameObject* o = ui->AddChild(name);
    o->label = Label(text, "Location_Font_En", 60);
    o->label->textColor = {1, 0, 0, 1};
    o->position.y = y;
    return o;
  };
  GameObject* spanned = caption("Spanned", "Hello <color=#0000ff>World</color>", 200);
  GameObject* plain = caption("Plain", "Hello World", -200);
  // Wrapping squeezes a run of blanks into one: the span still colours its own word.
  GameObject* squeezed = caption("Squeezed", "Hello   <color=#0000ff>World</color>", 450);
  // Giving the box a width is what turns wrapping on. The text still fits on one line, but its
  // three blanks shrink to one, so a span kept as positions in the raw text would start two
  // letters late.
  squeezed->label->boxWidth = 600;
  auto layout = canvas.Draw(rt, 0);
  const DrawItem* it = layout.Find(spanned);
  ASSERT_TRUE(it);
  // Were the tags measured, the spanned caption would come out wider than the plain one.
  EXPECT_FLOAT_EQ(it->rect.w, layout.Find(plain)->rect.w) << "the tags are not measured as text";
  {
    const DrawItem* wrapped = layout.Find(squeezed);
    ASSERT_TRUE(wrapped);
    size_t blueInWorld = 0, redInWorld = 0;
    for (int y = int(wrapped->rect.y); y < int(wrapped->rect.y + wrapped->rect.h); ++y)
      for (int x = int(wrapped->rect.x + wrapped->rect.w * 0.55f); x < int(wrapped->rect.x + wrapped->rect.w); ++x) {
        blueInWorld += Distance(canvas.At(x, y), {0, 0, 255, 255}) < 60;
        redInWorld += Distance(canvas.At(x, y), {255, 0, 0, 255}) < 60;
      }
    EXPECT_GT(blueInWorld, 100u);
    // One red pixel is enough to fail: it would mean the colour began too late in the word.
    EXPECT_EQ(redInWorld, 0u) << "the span's first letter was drawn in the label's ink";
  }
  // "Hello " is the left part of the text, "World" the right.
  auto count = [&](SDL_Color want, float from, float to) {
    size_t n = 0;
    for (int y = int(it->rect.y); y < int(it->rect.y + it->rect.h); ++y)
      for (int x = int(it->rect.x + it->rect.w * from); x < int(it->rect.x + it->rect.w * to); ++x)
        n += Distance(canvas.At(x, y), want) < 60;
    return n;
  };
  const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_GT(count(red, 0, 0.45f), 100u) << "the label's own ink";
  EXPECT_EQ(count(blue, 0, 0.45f), 0u);
  EXPECT_GT(count(blue, 0.55f, 1), 100u) << "the span's colour";
  EXPECT_EQ(count(red, 0.55f, 1), 0u);
}

// ---- Captions read on their plates: at least 4.5:1 (relative luminance). ----

namespace {

// Undoes the sRGB curve of a channel from 0 to 1, so that the weights below apply to light and not
// to stored values.
double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) {
  return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
// Takes the two in either order. Equal colours give 1, and black on white gives (1 + 0.05) / (0 +
// 0.05) = 21.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
double Luminance(const Color& c) { return Luminance(c.r, c.g, c.b); }
// Brings the 0 to 255 channels to the 0 to 1 range that Channel expects; a Color is already in it.
double Luminance(SDL_Color c) { return Luminance(c.r / 255.0, c.g / 255.0, c.b / 255.0); }
constexpr double kReadable = 4.5;

// The plate's colour under a box of the canvas: its most common colour, averaged within its bin.
SDL_Color PlateUnder(const Canvas& canvas, const Rect& box) {
  // Each bin holds the sums of red, green and blue and a pixel count. The plate is taken to be the
  // commonest colour because letters cover less of a caption's box than the plate behind them.
  std::map<uint32_t, std::array<size_t, 4>> bins;
  // Cuts the box to the screen, since At does not check its coordinates.
  const int x0 = std::max(0, int(box.x)), y0 = std::max(0, int(box.y));
  const int x1 = std::min(int(kScreenWidth), int(box.x + box.w)), y1 = std::min(int(kScreenHeight), int(box.y + box.h));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const SDL_Color c = canvas.At(x, y);
      // The key keeps the top four bits of each channel, so slight shading falls into one bin:
      // (253, 243, 227) gives 15, 15 and 14, the key 0xFFE.
      auto& bin = bins[uint32_t(c.r >> 4) << 8 | uint32_t(c.g >> 4) << 4 | uint32_t(c.b >> 4)];
      bin[0] += c.r, bin[1] += c.g, bin[2] += c.b, ++bin[3];
    }
  std::array<size_t, 4> most{0, 0, 0, 0};
  for (const auto& [key, bin] : bins)
    if (bin[3] > most[3]) most = bin;
  // A box wholly off the screen has no pixels; returning black here avoids dividing by zero.
  if (most[3] == 0) return {0, 0, 0, 255};
  return {Uint8(most[0] / most[3]), Uint8(most[1] / most[3]), Uint8(most[2] / most[3]), 255};
}

// A caption is a label on a button or on one of its parts, or a popup's title on its ribbon.
bool IsCaption(const GameObject& o) {
  if (o.name == "Text_Title") return true;
  // Looks at the object, its parent and its grandparent. A label deeper than that under a button
  // is not counted as its caption.
  int up = 0;
  for (const GameObject* a = &o; a && up < 3; a = a->parent(), ++up)
    if (a->button) return true;
  return false;
}

}  // namespace

// Every caption ink the kit gives a plate, on the plate as the art draws it,
// and on the disabled plate that a button's plate gives way to.
TEST(ButtonContrast, EveryPlatesCaptionInkReadsOnItsPlate) {
  // The plates whose ink is checked. A new plate in the kit has to be added here by hand.
  const std::vector<widgets::Plate> plates{widgets::kNeutral, widgets::kPositive, widgets::kNegative,
                                           widgets::kRibbon,  widgets::kTabPlate, widgets::kSaleRibbon};
  for (const widgets::Plate& plate : plates) {
    std::vector<std::string> looks{plate.sprite};
    // True when the name begins with Popup_Button. Ribbons and tabs do not, so they are checked on
    // their own art alone.
    if (std::string(plate.sprite).rfind("Popup_Button", 0) == 0) looks.push_back(widgets::kDisabledSprite);
    for (const std::string& sprite : looks) {
      auto text = ReadFile(ShippedArt() / (sprite + ".svg"));
      ASSERT_TRUE(text) << sprite;
      SDL_Surface* raster = RasteriseSvg(*text, 256, 128);
      ASSERT_TRUE(raster) << sprite;
      // Where the caption goes: the middle of the plate, clear of its rim.
      double worst = 100;
      // Integer shares of the raster: rows 38 to 88 of 128 and columns 51 to 203 of 256.
      for (int y = 128 * 3 / 10; y < 128 * 7 / 10; ++y)
        for (int x = 256 / 5; x < 256 * 4 / 5; ++x) {
          const Uint32 p =
              static_cast<const Uint32*>(raster->pixels)[size_t(y) * size_t(raster->pitch / 4) + size_t(x)];
          // Pixels that are not practically opaque are left out, since their final colour would
          // depend on what lies behind the plate.
          if ((p >> 24) < 250) continue;
          const double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
          worst = std::min(worst, Contrast(Luminance(plate.ink), Luminance(r, g, b)));
        }
      // The raster belongs to the caller, and a new one is made for each look of each plate.
      SDL_FreeSurface(raster);
      EXPECT_GE(worst, kReadable) << "the caption ink of " << plate.sprite << " on " << sprite;
    }
  }
}

// What the player sees: each caption on a button of the main scene and of every
// popup, in its drawn ink against the colour drawn under it.
TEST(ButtonContrast, EveryCaptionOnTheScreensReads) {
  Canvas canvas;
  canvas.UseArt(ShippedArt());
  // A real game in its own scratch folder, in English, so the captions come from its own scenes
  // and popups.
  GameOnDisk game(FreshScratch("art/contrast") / "data", SystemLanguage::English);
  ASSERT_TRUE(game.Boot());
  Runtime& rt = game.rt;
  rt.RunFor(1.0);
  // Keyed by object name and text, so a caption seen on several screens is reported once, with the
  // last place where it was too faint.
  std::map<std::string, std::string> faint;  // caption -> where and how faint
  size_t measured = 0;
  auto look = [&](const std::string& where) {
    const FrameLayout layout = canvas.Draw(rt, rt.time());
    // What lies under the last popup's backdrop is dimmed on purpose: only what is drawn over it counts.
    size_t from = 0;
    // Items are in drawing order, so the last match is the topmost backdrop. Without one, from
    // stays 0 and the whole screen is measured.
    for (size_t i = 0; i < layout.items().size(); ++i)
      if (GameObject* o = layout.items()[i].object.get(); o && o->name == "Popup_Backdrop") from = i;
    for (size_t i = from; i < layout.items().size(); ++i) {
      const DrawItem& it = layout.items()[i];
      GameObject* o = it.object.get();
      // Faded captions are left out: their ink mixes with the plate, so the colour in the layout
      // is not the one seen.
      if (it.kind != DrawKind::Label || it.text.empty() || !o || !IsCaption(*o) || it.color.a < 0.99f) continue;
      ++measured;
      // Compares the ink from the layout with the plate as found on the surface, which includes
      // tints and whatever the art draws there.
      const double ratio = Contrast(Luminance(it.color), Luminance(PlateUnder(canvas, it.box)));
      if (ratio < kReadable)
        faint[o->name + " \"" + it.text + "\""] = where + " (" + std::to_string(ratio).substr(0, 4) + ":1)";
    }
  };
  look("Main");
  ShowEveryPopup(rt, [&](const std::string& name) { look("popup " + name); });
  // Guards against an empty success: if the popups failed to show or no captions were recognised,
  // there would be nothing faint to report.
  EXPECT_GT(measured, 50u);
  std::string list;
  for (const auto& [caption, where] : faint) list += "\n  " + caption + " in " + where;
  EXPECT_TRUE(faint.empty()) << faint.size() << " captions are too faint on their plates:" << list;
}
