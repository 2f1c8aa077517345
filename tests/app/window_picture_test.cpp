// Fetched pictures in the window: an image handed a PNG shows its pixels in
// its box; one that cannot be drawn is logged once and its sprite shows; a
// leaderboard row shows the avatar its player's address points to.
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend_service.h"
#include "platform/png.h"
#include "platform/popup.h"
#include "platform/webimage.h"
#include "services/List_RankData.h"
#include "services/UI_Popup_Ranking.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// The two colours differ by 190 in red and 160 in green, so a pixel within 30 of one cannot be
// taken for the other.
constexpr SDL_Color kLeft{220, 40, 190, 255}, kRight{30, 200, 220, 255};

// A w x h PNG, its left half one colour and its right half another.
std::vector<uint8_t> Halves(int w, int h) {
  std::vector<uint8_t> rgb;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // At width 16, columns 0 to 7 are left and 8 to 15 right. An odd width gives the extra
      // column to the right half.
      const SDL_Color c = x < w / 2 ? kLeft : kRight;
      rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
  return EncodePng(w, h, 3, rgb);
}

// Stands in for a finished download. The size is read from the picture's own bytes, because the
// parameter has been moved from by then.
std::shared_ptr<const WebImage> Fetched(std::vector<uint8_t> bytes) {
  auto picture = std::make_shared<WebImage>();
  picture->bytes = std::move(bytes);
  PngSize(picture->bytes, picture->width, picture->height);
  return picture;
}

// The header of a PNG that says it is that large, and nothing after it.
std::vector<uint8_t> HeaderOnly(int w, int h) {
  // Starting from a real PNG keeps the signature and the header's other fields correct, so only
  // the stated size is out of the ordinary.
  std::vector<uint8_t> bytes = Halves(2, 2);
  bytes.resize(33);  // the signature and the header chunk
  // PNG sizes are four bytes, highest first, with the width at byte 16 and the height at 20. For
  // 60000 the bytes are 0, 0, 234 and 96.
  for (int i = 0; i < 4; ++i) {
    bytes[size_t(16 + i)] = uint8_t(uint32_t(w) >> (24 - 8 * i));
    bytes[size_t(20 + i)] = uint8_t(uint32_t(h) >> (24 - 8 * i));
  }
  return bytes;
}

// Counts lines, not occurrences: a line that holds the fragment twice still adds one.
int Logged(const std::string& fragment) {
  int n = 0;
  for (const std::string& line : Log::Lines()) n += line.find(fragment) != std::string::npos;
  return n;
}

class WindowPictureTest : public WindowHarness {
 protected:
  // Draws the current state and reads it back from the capture. An unreadable file gives an empty
  // picture.
  Picture Shown(WindowFrontEnd& fe) {
    fe.Frame(0);
    const auto file = TempFile("pictures.png");
    EXPECT_TRUE(ScreenCapture::CaptureToPng(file));
    auto pic = ReadPng(file);
    return pic ? *pic : Picture{};
  }
  // Turns a fraction of the object's drawn rect into a window pixel. With x 100 and width 40, fx
  // 0.25 means 110 before the conversion. It reads the last drawn frame, so one must be drawn
  // first; an object not in it fails the test and gives the point 0, 0.
  SDL_Point At(WindowFrontEnd& fe, const GameObject* o, float fx, float fy) {
    const DrawItem* item = fe.layout().Find(o);
    EXPECT_TRUE(item) << o->name;
    if (!item) return {};
    return fe.ScreenToWindow({item->rect.x + item->rect.w * fx, item->rect.y + item->rect.h * fy, 0});
  }
};

TEST_F(WindowPictureTest, AnImageShowsItsPictureAndOneThatCannotBeDrawnShowsItsSprite) {
  GameObject* canvas = rt.CreateObject("Canvas");
  canvas->sortingLayer = "UI";
  auto image = [&](const char* name, float x, std::shared_ptr<const WebImage> picture) {
    GameObject* o = canvas->AddChild(name);
    o->image = UiImage{std::string("Sprite_") + name};
    o->image->picture = std::move(picture);
    o->position = {x, 200, 0};
    o->size = 2;
    return o;
  };
  GameObject* good = image("Good", -200, Fetched(Halves(16, 16)));
  std::vector<uint8_t> cutShort = Halves(16, 16);
  // The closing chunk of a PNG takes its last 12 bytes, so removing 20 also cuts 8 from the chunk
  // before it. The header stays whole and still gives a valid size.
  cutShort.resize(cutShort.size() - 20);  // the download broke off inside the pixels
  GameObject* cut = image("Cut", 0, Fetched(cutShort));
  GameObject* huge = image("Huge", 200, Fetched(HeaderOnly(60000, 60000)));  // more than a picture may be
  auto fe = Open(Windowed(720, 1280));
  // Cleared here so that the counts below cover just the frames drawn from now on.
  Log::Clear();
  Picture pic = Shown(*fe);
  // The second frame meets the same two bad pictures again. Without it, a count of one would not
  // show that repeats are kept quiet.
  Shown(*fe);
  // Reads pic by reference, so it looks at the new capture after pic is assigned again below.
  auto px = [&](SDL_Point p) { return pic.At(p.x, p.y); };
  EXPECT_TRUE(Near(px(At(*fe, good, 0.25f, 0.5f)), kLeft, 30));
  EXPECT_TRUE(Near(px(At(*fe, good, 0.75f, 0.5f)), kRight, 30));
  for (GameObject* o : {cut, huge})
    EXPECT_TRUE(Near(px(At(*fe, o, 0.5f, 0.5f)), SceneRenderer::PlaceholderColour(o->image->sprite), 30)) << o->name;
  EXPECT_EQ(Logged("A fetched picture is not drawn: it does not decode"), 1);
  EXPECT_EQ(Logged("A fetched picture is not drawn: not a PNG of at most"), 1);

  good->image->picture.reset();  // the row moved on: its sprite is back
  pic = Shown(*fe);
  EXPECT_TRUE(Near(px(At(*fe, good, 0.25f, 0.5f)), SceneRenderer::PlaceholderColour("Sprite_Good"), 30));
}

TEST_F(WindowPictureTest, ALeaderboardRowShowsTheAvatarItsAddressPointsTo) {
  GameOnDisk game(TempFile("game_avatar"), SystemLanguage::English);
  const auto mirror = TempFile("avatar_mirror");
  std::filesystem::create_directories(mirror / "pics.test");
  ASSERT_TRUE(WriteFileBytes(mirror / "pics.test" / "mochi.png", Halves(64, 64)));
  game.env.webImages = std::make_unique<WebImageStandin>(mirror);
  WindowFrontEnd fe(game.rt, Windowed(720, 1280));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // The environment holds the backend by its interface, while AddPlayer belongs to this class.
  auto* players = dynamic_cast<BackendService*>(game.env.backend.get());
  ASSERT_TRUE(players);
  // The scores fix the rows: 900 puts Mochi in row 0 and 800 puts Tofu, who has no address, in row
  // 1.
  players->AddPlayer("friend-a", "Mochi", "https://pics.test/mochi.png", {{UI_Popup_Ranking::kStatistic, 900}});
  players->AddPlayer("friend-b", "Tofu", "", {{UI_Popup_Ranking::kStatistic, 800}});
  GameObject* popup = game.rt.popups().Show(UI_Popup_Ranking::kPopup);
  ASSERT_TRUE(popup);
  auto* board = popup->GetComponentInChildren<UI_Popup_Ranking>();
  ASSERT_TRUE(board);
  ASSERT_TRUE(game.rt.RunUntil([&] { return board->List_RankData_Global.size() >= 2; }, 5));
  // The rows exist before their pictures do, so the fetch gets a further second.
  game.rt.RunFor(1);
  auto row = [&](size_t i) { return board->List_RankData_Global[i]->GetComponentInChildren<List_RankData>(); };
  ASSERT_EQ(row(0)->rank_name, "Mochi");
  ASSERT_TRUE(row(0)->Rank_avata->image->picture);
  for (int i = 0; i < 3; ++i) fe.Frame(Runtime::kFixedStep);
  const auto file = TempFile("leaderboard_avatar.png");
  fe.Frame(0);
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  auto px = [&](const GameObject* o, float fx, float fy) {
    const SDL_Point p = At(fe, o, fx, fy);
    return pic->At(p.x, p.y);
  };
  EXPECT_TRUE(Near(px(row(0)->Rank_avata, 0.3f, 0.5f), kLeft, 30));
  EXPECT_TRUE(Near(px(row(0)->Rank_avata, 0.7f, 0.5f), kRight, 30));
  // The wider tolerance makes this check stricter: the colour must be more than slightly off from
  // the picture's left half.
  EXPECT_FALSE(Near(px(row(1)->Rank_avata, 0.3f, 0.5f), kLeft, 60)) << "a row without a picture keeps its sprite";
}

}  // namespace
