#include "app/common/waterpark_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/ScreenControl.h"
#include "guests/Data_Path.h"
#include "guests/Test_Waterpark_Guest.h"
#include "guests/Timed_Effect.h"
#include "guests/Waterpark_Decor.h"
#include "guests/Waterpark_Moves.h"
#include "guests/WaterparkManager.h"
#include "app/common/widgets.h"
#include "platform/camera.h"

using plat::GameObject;
using plat::Vec3;

namespace {

// Room units, from the room's centre; the camera shows y from about -5.7 to 4.6
// between the bars. The pool fills the middle; the places ring it.
namespace layout {
constexpr float kPoolLeft = -1.7f, kPoolRight = 1.7f, kPoolBottom = -4.5f, kPoolTop = 1.7f;
constexpr float kWalkClear = 0.25f;  // walks keep this far from the water's edge
// The guests stand under one node; the pool's swimming box is local to it.
constexpr Vec3 kGuestNode{0, 0.5f, 0};
constexpr int kTestGuests = 8;
constexpr int kGuestLooks = 34;
constexpr float kGuestSize = 0.6f;

constexpr std::array<Vec3, 7> kPlaces = {{
    {3.0f, -1.0f, 0},   // Base: where a guest is parked, left of the park's entrance
    {-2.5f, 3.0f, 0},   // Chair_01
    {2.6f, 3.0f, 0},    // Chair_02
    {-2.9f, 0.9f, 0},   // Deco_01, under the parasol
    {-2.9f, -2.0f, 0},  // Deco_02, by the rings
    {0.2f, -5.2f, 0},   // Bottom
    {2.8f, -4.2f, 0},   // Bottom_Tree
}};
// Where a pool route ends, by the place it starts from: the spot of its jump, dive or slide.
constexpr Vec3 kJumpLeftFromBase{2.3f, -0.6f, 0};
constexpr Vec3 kJumpLeftFromTree{2.3f, -3.2f, 0};
constexpr Vec3 kJumpDownFromChair01{-0.7f, 2.5f, 0};
constexpr Vec3 kJumpDownFromChair02{-0.2f, 2.5f, 0};
constexpr Vec3 kSlideTop{1.1f, 2.9f, 0};
constexpr Vec3 kJumpRightFromDeco01{-2.3f, 0.6f, 0};
constexpr Vec3 kJumpRightFromDeco02{-2.3f, -2.3f, 0};
constexpr Vec3 kDivingBoardEnd{-2.2f, -3.4f, 0};
// The ladder out of the pool, on its right side.
constexpr Vec3 kLadderInWater{1.3f, -2.0f, 0};
constexpr Vec3 kLadderTop{2.3f, -2.0f, 0};

struct Decor {
  const char* name;
  const char* sprite;
  Vec3 at;
  float size;
};
constexpr Decor kDecor[] = {
    {"Waterpark_Chair_01", "Waterpark_Chair", {-2.5f, 3.4f, 0}, 1.1f},
    {"Waterpark_Chair_02", "Waterpark_Chair", {2.6f, 3.4f, 0}, 1.1f},
    {"Waterpark_Slide", "Waterpark_Slide", {1.1f, 2.6f, 0}, 1.5f},
    {"Waterpark_Parasol", "Waterpark_Parasol", {-3.0f, 1.2f, 0}, 1.4f},
    {"Waterpark_Rings", "Waterpark_Rings", {-2.9f, -1.5f, 0}, 0.8f},
    {"Waterpark_DivingBoard", "Waterpark_DivingBoard", {-2.5f, -3.6f, 0}, 1.1f},
    {"Waterpark_Ladder", "Waterpark_Ladder", {1.9f, -2.1f, 0}, 0.8f},
};
constexpr Vec3 kPalms[] = {{3.1f, 1.2f, 0}, {3.2f, -3.4f, 0}, {-3.0f, -5.0f, 0}};
constexpr float kPalmSize = 1.7f;
constexpr Vec3 kPalmLight{0.1f, 0.6f, 0};  // a lamp among the leaves
constexpr int kStars = 5;
constexpr float kStarSize = 0.35f;
constexpr Vec3 kWaveNode{0, (kPoolTop + kPoolBottom) / 2, 0};
constexpr float kWaveSquash = (kPoolTop - kPoolBottom) / 2 / 4.3f;  // the wave's run spans the pool
}  // namespace layout

Vec3 Room_Origin() { return {ScreenControl::Room_X(ScreenControl::kWaterPark), 0, 0}; }

// A drawn part of the room, on the room's layer at that order.
GameObject* Piece(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at, float size,
                  int order) {
  GameObject* obj = widgets::Sprite(parent, name, sprite, at, size, "Room_Main");
  obj->sortingOrder = order;
  return obj;
}

// ---- routes ----

Vec3 Place(Waterpark_Position at) { return layout::kPlaces[size_t(at)]; }

// Where a route of that list and that move ends.
Vec3 End_Of(Waterpark_From from, const Waterpark_Move& move) {
  using namespace layout;
  switch (move.entry) {
    case Pool_Entry::None: return Place(move.to);
    case Pool_Entry::Left: return from == Waterpark_From::Bottom_Tree ? kJumpLeftFromTree : kJumpLeftFromBase;
    case Pool_Entry::Down: return from == Waterpark_From::Chair_01 ? kJumpDownFromChair01 : kJumpDownFromChair02;
    case Pool_Entry::Slide: return kSlideTop;
    case Pool_Entry::Right: return from == Waterpark_From::Deco_01 ? kJumpRightFromDeco01 : kJumpRightFromDeco02;
    case Pool_Entry::Diving: return kDivingBoardEnd;
  }
  return Place(move.to);
}

// Whether the straight walk from a to b would cross the water.
bool Crosses_Pool(Vec3 a, Vec3 b) {
  using namespace layout;
  const float left = kPoolLeft - kWalkClear, right = kPoolRight + kWalkClear;
  const float bottom = kPoolBottom - kWalkClear, top = kPoolTop + kWalkClear;
  constexpr int kSamples = 40;
  for (int i = 1; i < kSamples; ++i) {
    const float t = float(i) / kSamples;
    const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
    if (x > left && x < right && y > bottom && y < top) return true;
  }
  return false;
}

// The walk from a to b around the pool: straight when it can, else by one or two of its corners.
std::vector<Vec3> Around_Pool(Vec3 a, Vec3 b) {
  using namespace layout;
  const float m = kWalkClear + 0.25f;
  const std::array<Vec3, 4> corners = {{{kPoolLeft - m, kPoolTop + m, 0},
                                        {kPoolRight + m, kPoolTop + m, 0},
                                        {kPoolRight + m, kPoolBottom - m, 0},
                                        {kPoolLeft - m, kPoolBottom - m, 0}}};
  if (!Crosses_Pool(a, b)) return {b};
  auto length = [](const std::vector<Vec3>& pts, Vec3 from) {
    float sum = 0;
    for (const Vec3& p : pts) sum += std::hypot(p.x - from.x, p.y - from.y), from = p;
    return sum;
  };
  std::vector<Vec3> best;
  auto consider = [&](std::vector<Vec3> pts) {
    Vec3 from = a;
    for (const Vec3& p : pts) {
      if (Crosses_Pool(from, p)) return;
      from = p;
    }
    if (best.empty() || length(pts, a) < length(best, a)) best = std::move(pts);
  };
  for (const Vec3& c : corners) consider({c, b});
  for (size_t i = 0; i < corners.size(); ++i) {
    consider({corners[i], corners[(i + 1) % 4], b});
    consider({corners[(i + 1) % 4], corners[i], b});
  }
  return best.empty() ? std::vector<Vec3>{b} : best;
}

std::vector<Vec3> To_World(std::vector<Vec3> points) {
  const Vec3 origin = Room_Origin();
  for (Vec3& p : points) p = p + origin;
  return points;
}

// ---- the room ----

void BuildGuestsOfPark(GameObject& room, WaterparkManager& manager) {
  using namespace layout;
  GameObject* node = room.AddChild("Waterpark_Guests");
  node->position = kGuestNode;
  for (int i = 0; i < kTestGuests; ++i) {
    GameObject* obj = node->AddChild("Test_Waterpark_Guest_" + std::to_string(i));
    obj->size = kGuestSize;
    obj->position = Test_Waterpark_Guest::kParked;
    auto* guest = obj->AddComponent<Test_Waterpark_Guest>();
    guest->cur_sprite = Piece(*obj, "Body", "Guest", {}, kGuestSize, 3);
    guest->cur_anim = guest->cur_sprite;
    for (int look = 0; look < kGuestLooks; ++look) guest->anim.push_back("Guest_" + std::to_string(look));
    guest->cur_anim->animController = guest->anim.front();
    guest->Swim_Ring = Piece(*guest->cur_sprite, "Swim_Ring", "Waterpark_Swim_Ring", {0, -0.2f, 0}, 0.65f, 4);
    guest->Swim_Ring->SetActive(false);
    guest->SprayWater = Piece(*obj, "SprayWater", "Waterpark_Splash", {0, 0.1f, 0}, 0.9f, 5);
    guest->SprayWater->AddComponent<Timed_Effect>()->seconds = 0.5;
    guest->SprayWater->SetActive(false);
    obj->SetActive(false);
    manager.Test_Guest.push_back(obj);
  }
}

void BuildDecor(GameObject& room) {
  using namespace layout;
  for (const Decor& d : kDecor) Piece(room, d.name, d.sprite, d.at, d.size, 0);
  for (size_t i = 0; i < std::size(kPalms); ++i) {
    GameObject* palm =
        Piece(room, "Waterpark_Palmtree_" + std::to_string(i), "Waterpark_Palmtree", kPalms[i], kPalmSize, 6);
    palm->AddComponent<Object_Waterpark_Tree>();
    GameObject* light = Piece(*palm, "Waterpark_Tree_Light", "Waterpark_Light", kPalmLight, 1.5f, 7);
    light->AddComponent<WateparkTree_Lighting>();
  }
  GameObject* waveNode = room.AddChild("Waterpark_Wave_Node");
  waveNode->position = kWaveNode;
  waveNode->scale = {1, kWaveSquash, 1};
  Piece(*waveNode, "Waterpark_Wave", "Waterpark_Wave", Object_Waterpark_Wave::kStart, kPoolRight - kPoolLeft, 1)
      ->AddComponent<Object_Waterpark_Wave>();
  // The stars wander in world units: their node sits at the world's origin.
  GameObject* sky = room.AddChild("Waterpark_Stars");
  sky->position = {-Room_Origin().x, 0, 0};
  for (int i = 0; i < kStars; ++i) {
    const Vec3 at{-21.6f + 1.1f * float(i - kStars / 2), 3.6f - 0.9f * float(i % 3), 0};
    Piece(*sky, "Waterpark_Star_" + std::to_string(i), "Waterpark_Star", at, kStarSize, 8)
        ->AddComponent<WaterparkStar_Lighting>();
  }
}

}  // namespace

void BuildWaterparkRoutes(PathManager& paths, GameObject& root) {
  for (int f = 0; f < kWaterparkFromCount; ++f) {
    const auto from = Waterpark_From(f);
    const bool fromPool = from == Waterpark_From::Pool_Exit;
    const auto& moves = Waterpark_Moves(from);
    PathManager::Routes& list = *Waterpark_Routes(paths, from);
    for (size_t k = 0; k < moves.size(); ++k) {
      const Vec3 start = fromPool ? layout::kLadderTop : Place(Waterpark_Position(f));
      const Vec3 end = End_Of(from, moves[k]);
      std::vector<Vec3> points = Around_Pool(start, end);
      if (fromPool) points.insert(points.begin(), {layout::kLadderInWater, layout::kLadderTop});
      GameObject* route = root.AddChild(std::string("Waterpark_") + Waterpark_Name(from) + "_" + std::to_string(k));
      route->AddComponent<Data_Path>()->path = To_World(std::move(points));
      list.push_back(route);
    }
  }
}

void BuildWaterpark(plat::Runtime& rt) {
  // The developer menu finds the room under "Rooms" and shows it.
  GameObject* rooms = rt.CreateObject("Rooms");
  GameObject* room = rooms->AddChild("Room_Waterpark");
  room->position = Room_Origin();
  GameObject* floor = widgets::Sprite(*room, "Floor", "Room_Waterpark_Floor", {}, 1.0f, "");
  floor->scale = {plat::kScreenWidth / 100, plat::kScreenHeight / 100, 1};
  BuildDecor(*room);
  auto* manager = rt.CreateObject("WaterparkManager")->AddComponent<WaterparkManager>();
  BuildGuestsOfPark(*room, *manager);
  room->SetActive(false);
}
