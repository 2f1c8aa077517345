#include "app/common/guest_scene.h"

#include <optional>
#include <string>
#include <vector>

#include "app/common/widgets.h"
#include "core/NightManager.h"
#include "guests/Data_Path.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/PathManager.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/Timed_Effect.h"
#include "guests/UI_SpecialGuest_Humanbird_Partner.h"
#include "guests/WaitingManager.h"
#include "app/common/waterpark_scene.h"
#include "platform/log.h"

using plat::GameObject;
using plat::Vec3;
using Points = std::vector<Vec3>;

namespace {

// Scene units, in the world: the massage room is centred on x 0, the hair room on x -10.8. Guests come in at the top
// left of the massage room (the game manager places them at y 4), wait in a column at x -1.7 growing up from y 1.5 (the
// waiting line's own rule), walk the top aisle between the rooms and leave by the door at the top right. The places
// themselves are the room spots of the main scene; the routes end just above them.
namespace layout {
constexpr Vec3 kEntranceEnd{-1.7f, 3.4f, 0};
constexpr float kAisleY = 3.0f;
constexpr Vec3 kMassageHub{0, kAisleY, 0};
constexpr Vec3 kHallwayNear{-3.6f, kAisleY, 0};
constexpr Vec3 kHallwayFar{-7.2f, kAisleY, 0};
constexpr Vec3 kHairHub{-10.8f, kAisleY, 0};
constexpr Vec3 kSaleStandFront{-12.0f, 3.2f, 0};
constexpr Vec3 kDoorInside{1.0f, 3.6f, 0};
constexpr Vec3 kDoorOutside{1.0f, 4.6f, 0};
constexpr float kApproach = 0.6f;   // how far above its place a guest stops before lying or sitting down
constexpr float kSideAisle = 1.6f;  // the side way out runs this many times the place's distance from the middle
Vec3 Above(Vec3 p) { return {p.x, p.y + kApproach, 0}; }
constexpr float kGuestSize = widgets::kCharacterSize;  // the waiting line stands 0.35 apart
constexpr Vec3 kAngryMark{0.3f, 0.45f, 0};
constexpr Vec3 kPromoteMark{0, 0.55f, 0};
constexpr float kMarkSize = 0.35f;
constexpr float kSpecialSize = 0.8f;
constexpr Vec3 kStoryMark{0, 0.75f, 0};
constexpr Vec3 kSpecialCountdown{0, 0.95f, 0};
// Where the specials stand and roam in the massage room.
constexpr Vec3 kBirdSpot{-0.9f, 1.9f, 0};
constexpr Vec3 kEmperorSpot{0.9f, 2.2f, 0};
constexpr Vec3 kCricketSpot{1.9f, 2.3f, 0};
// The wake-up bar over the giraffe and the hot dog, and the giraffe's sleep mark.
constexpr Vec3 kTapBar{0, 1.05f, 0};
constexpr Vec3 kTapBarScale{0.9f, 0.16f, 1};
constexpr Vec3 kSleepMark{0.35f, 0.85f, 0};
// The human bird's partner stands at its own offset from this place: beside the bird.
constexpr Vec3 kPartnerPlace{2.2f, 1.7f, 0};
// The polar bear waits by the top wall and, guarding, patrols the aisle between the tables.
constexpr Vec3 kBearSpot{0.3f, 1.8f, 0};
const Points kBearWaiting{kBearSpot, {-0.2f, 1.6f, 0}, {0.7f, 1.5f, 0}};
const Points kBearPatrol{{0, 1.3f, 0}, {0, -0.4f, 0}, {0, -2.1f, 0}, {0, -3.7f, 0}, {-0.5f, 1.1f, 0}, {0.5f, -3.2f, 0}};
// The spaceship hovers over the spot where it lowers the space rabbit.
constexpr Vec3 kShipHover{-2.4f, 3.2f, 0};
constexpr Vec3 kBeamUnderShip{0, -1.1f, 0};
constexpr float kBeamSize = 2.2f;
constexpr float kLightSize = 1.2f;
}  // namespace layout

constexpr int kTables = 6;
constexpr int kChairs = 4;

GameObject* Route(GameObject& parent, const std::string& name, Points points) {
  GameObject* obj = parent.AddChild(name);
  obj->AddComponent<Data_Path>()->path = std::move(points);
  return obj;
}

// The world position of a room's spot ("Room_Massage", "Spot_Massage_Table_0"), or none.
std::optional<Vec3> Spot(plat::Runtime& rt, const std::string& room, const std::string& spot) {
  GameObject* roomObj = rt.FindActive(room);
  GameObject* obj = roomObj ? roomObj->Find(spot) : nullptr;
  if (!obj) {
    plat::Log::Error("No " + spot + " in " + room + "; no guest route leads there");
    return std::nullopt;
  }
  return obj->WorldPosition();
}

void BuildRoutes(plat::Runtime& rt, PathManager& paths, GameObject& root) {
  using namespace layout;
  auto one = [&](PathManager::Routes& list, const std::string& name, Points points) {
    list.push_back(Route(root, name, std::move(points)));
  };
  one(paths.List_Shop_Enter_Path, "Shop_Enter", {kEntranceEnd});
  one(paths.List_Table_Enter_Path, "Table_Enter", {{-0.8f, kAisleY, 0}, kMassageHub});
  one(paths.List_Table_Exit_Path, "Table_Exit", {kDoorInside, kDoorOutside});
  one(paths.List_Hair_Enter_Path, "Hair_Enter", {kHallwayNear, kHallwayFar, kHairHub});
  one(paths.List_Hair_Exit_Path, "Hair_Exit", {kHairHub, kHallwayFar, kHallwayNear});
  one(paths.List_Hair_DoorExit_Path, "Hair_DoorExit", {kMassageHub, kDoorInside, kDoorOutside});
  one(paths.List_Salestand_Exit_Path, "Salestand_Exit",
      {kHallwayFar, kHallwayNear, kMassageHub, kDoorInside, kDoorOutside});
  one(paths.List_Salestand_Zigzag_Path, "Salestand_Zigzag_Left", {{-12.5f, 3.1f, 0}, kSaleStandFront});
  one(paths.List_Salestand_Zigzag_Path, "Salestand_Zigzag_Right", {{-11.5f, 3.1f, 0}, kSaleStandFront});

  // The special guests come in from the entrance and leave through the shop door.
  const Vec3 specialsIn{-1.7f, kAisleY, 0};
  one(paths.List_Special_Path_Humanbird, "Special_Humanbird_In", {specialsIn, kBirdSpot});
  one(paths.List_Special_Path_Humanbird, "Special_Out", {{-0.8f, kAisleY, 0}, kMassageHub});
  one(paths.List_Special_Path_EmperorNyang, "Special_Emperor_In", {specialsIn, kEmperorSpot});
  one(paths.List_Special_Path_EmperorNyang_Loop, "Special_Emperor_Loop_1",
      {{1.8f, 1.0f, 0}, {0.6f, -0.6f, 0}, {-0.9f, 0.4f, 0}, kEmperorSpot});
  one(paths.List_Special_Path_EmperorNyang_Loop, "Special_Emperor_Loop_2",
      {{-1.2f, -1.4f, 0}, {1.4f, -1.6f, 0}, kEmperorSpot});
  one(paths.List_Special_Path_EmperorNyang_Loop, "Special_Emperor_Loop_3",
      {{0.0f, 0.8f, 0}, {1.9f, 0.2f, 0}, kEmperorSpot});
  one(paths.List_Special_Path_Cricket, "Special_Cricket_In", {specialsIn, kCricketSpot});
  one(paths.List_Special_Path_Cricket, "Special_Cricket_Out", {{1.9f, kAisleY, 0}, kMassageHub});
  one(paths.List_Special_Door_Exit, "Special_Door_Exit", {kDoorInside, kDoorOutside});
  // The polar bear walks in to its waiting spot; it leaves by the specials' way out.
  one(paths.List_Special_Path_Polibear, "Special_Polibear_In", {specialsIn, kBearSpot});

  // The water park's walks between its places.
  BuildWaterparkRoutes(paths, root);
  // The spaceship: in from the sky, away to the top right, and back in to fetch the rabbit.
  one(paths.List_Special_Path_Spaceship, "Special_Spaceship_In", {{-1.4f, 7.0f, 0}, kShipHover});
  one(paths.List_Special_Path_Spaceship, "Special_Spaceship_Away", {{-1.6f, 5.0f, 0}, {1.2f, 8.5f, 0}});
  one(paths.List_Special_Path_Spaceship, "Special_Spaceship_Fetch", {{-1.8f, 7.0f, 0}, kShipHover});

  for (int n = 0; n < kTables; ++n) {
    const std::string id = std::to_string(n + 1);
    auto table = Spot(rt, "Room_Massage", "Spot_Massage_Table_" + std::to_string(n));
    if (!table) continue;
    const Vec3 stop = Above(*table);
    const Vec3 aisle{kMassageHub.x, stop.y, 0};
    const float side = kMassageHub.x + (stop.x - kMassageHub.x) * kSideAisle;
    one(paths.List_TablePath, "Table_" + id, {aisle, stop});
    auto& out = *paths.TableOutPaths(n);
    one(out, "Table_" + id + "_Out_Middle", {aisle, kMassageHub});
    one(out, "Table_" + id + "_Out_Side", {{side, stop.y, 0}, {side, kAisleY, 0}, kMassageHub});
    one(paths.List_TableToSalestand_Path, "Table_" + id + "_To_Salestand",
        {aisle, kMassageHub, kHallwayNear, kHallwayFar, kSaleStandFront});
  }
  for (int n = 0; n < kChairs; ++n) {
    const std::string id = std::to_string(n + 1);
    auto chair = Spot(rt, "Room_Hair", "Spot_Hair_Chair_" + std::to_string(n));
    if (!chair) continue;
    const Vec3 stop = Above(*chair);
    const Vec3 aisle{kHairHub.x, stop.y, 0};
    one(paths.List_Hair_Cut_Path, "Chair_" + id, {aisle, stop});
    one(paths.List_Hair_Cut_OutPath, "Chair_" + id + "_Out", {aisle, kHairHub});
    one(paths.List_HairCutToSalestand_Path, "Chair_" + id + "_To_Salestand", {aisle, kSaleStandFront});
  }
}

// One normal guest: the body (its art follows the look the game gives its
// animator), the angry mark, the night light and the promotion marker.
void BuildGuest(GameObject& root) {
  using namespace layout;
  root.size = kGuestSize;
  auto* guest = root.AddComponent<Guest_BehaviourTree>();
  guest->guest_sprite = root.AddChild("Body");
  guest->guest_sprite->sprite = "Guest";
  guest->guest_sprite->size = kGuestSize;
  guest->guest_anim = guest->guest_sprite;
  for (int look = 0; look <= 33; ++look) guest->Guest_Anims.push_back("Guest_" + std::to_string(look));
  guest->guest_anim->animController = guest->Guest_Anims.front();
  auto mark = [&root](const char* name, const char* sprite, Vec3 at, float size) {
    GameObject* obj = root.AddChild(name);
    obj->sprite = sprite;
    obj->position = at;
    obj->size = size;
    obj->SetActive(false);
    return obj;
  };
  guest->Angry = mark("Angry", "Angry", kAngryMark, kMarkSize);
  guest->m_Light = mark("Light", "m_Light", {}, kLightSize);
  guest->promote_Marker = mark("Promote_Marker", "Promote_Marker", kPromoteMark, kMarkSize);
}

// A special guest: its figure (mirrored to face the room) and its story marker.
template <typename Special>
Special* BuildFigure(GameObject& root, const char* sprite) {
  using namespace layout;
  root.size = kSpecialSize;
  auto* special = root.AddComponent<Special>();
  special->body = root.AddChild("Body");
  special->body->sprite = sprite;
  special->body->size = kSpecialSize;
  return special;
}

template <typename Special>
Special* BuildSpecial(GameObject& root, const char* sprite) {
  using namespace layout;
  auto* special = BuildFigure<Special>(root, sprite);
  special->point = root.AddChild("Point");
  special->point->sprite = "Story_Point";
  special->point->position = kStoryMark;
  special->point->size = kMarkSize;
  special->point->SetActive(false);
  return special;
}

template <typename Special>
Pooling_Guest::Template SpecialTemplate(const char* sprite) {
  return [sprite](GameObject& root) { BuildSpecial<Special>(root, sprite); };
}

// The emperor cat also shows the last seconds of its roaming over its head.
void BuildEmperor(GameObject& root) {
  auto* emperor = BuildSpecial<Guest_Special_EmperorNyang>(root, "Special_EmperorNyang");
  // Not named a canvas: a name with "Canvas" would be drawn as a screen layer, not over the cat.
  emperor->TextCanvas = root.AddChild("Countdown_Plate");
  emperor->TextCanvas->position = layout::kSpecialCountdown;
  emperor->TextCanvas->sprite = "Timer";
  emperor->TextCanvas->size = layout::kMarkSize;
  emperor->TextCanvas->SetActive(false);
  emperor->Countdown = emperor->TextCanvas->AddChild("Countdown");
  emperor->Countdown->label.emplace();
  emperor->Countdown->label->localised = false;
}

// The giraffe and the hot dog are driven out by hits: their bar fills over their heads.
template <typename Special>
Special* BuildTappedOut(GameObject& root, const char* sprite) {
  using namespace layout;
  auto* special = BuildSpecial<Special>(root, sprite);
  Special_TapBar& tap = special->tap;
  // Not named a canvas: the bar is drawn in the world, over the guest.
  tap.Tap_Canvas = root.AddChild("Tap_Bar_Back");
  tap.Tap_Canvas->sprite = "Timer";
  tap.Tap_Canvas->position = kTapBar;
  tap.Tap_Canvas->scale = kTapBarScale;
  tap.Tap_Canvas->SetActive(false);
  tap.Tap_Bar = tap.Tap_Canvas->AddChild("Tap_Bar");
  tap.Tap_Bar->image.emplace();
  tap.Tap_Bar->image->sprite = "Timer_Fill";
  tap.Tap_Bar->image->SetFill(0);
  tap.Tap_Effect = root.AddChild("Tap_Effect");
  tap.Tap_Effect->sprite = "Effect_Cloud";
  tap.Tap_Effect->size = kMarkSize;
  tap.Tap_Effect->AddComponent<Timed_Effect>();
  tap.Tap_Effect->SetActive(false);
  return special;
}

void BuildGiraffe(GameObject& root) {
  auto* giraffe = BuildTappedOut<Guest_Special_Giraffe>(root, "Special_Giraffe");
  giraffe->SleepEffect = root.AddChild("SleepEffect");
  giraffe->SleepEffect->sprite = "Effect_Zzz";
  giraffe->SleepEffect->position = layout::kSleepMark;
  giraffe->SleepEffect->size = layout::kMarkSize;
  giraffe->SleepEffect->SetActive(false);
}

void BuildHotdog(GameObject& root) { BuildTappedOut<Guest_Special_Hotdog>(root, "Special_Hotdog"); }

// The polar bear knows its own waiting spots; its patrol spots are the manager's.
void BuildPolibear(GameObject& root) {
  BuildSpecial<Guest_Special_Polibear>(root, "Special_Polibear")->Waiting_Pos = layout::kBearWaiting;
}

// The human bird's partner: not a pool guest, it stands out of sight until a promotion.
GameObject* BuildPartner(plat::Runtime& rt) {
  GameObject* place = rt.CreateObject("Humanbird_Partner_Place");
  place->position = layout::kPartnerPlace;
  GameObject* obj = place->AddChild("Humanbird_Partner");
  auto* partner = BuildSpecial<UI_SpecialGuest_Humanbird_Partner>(*obj, "Special_HumanBird");
  partner->Cloud_Effect = obj->AddChild("Cloud_Effect");
  partner->Cloud_Effect->sprite = "Cloud_Effect";
  partner->Cloud_Effect->size = layout::kSpecialSize;
  partner->Cloud_Effect->SetActive(false);
  partner->body->sortingLayer = "Room_Main";
  partner->body->sortingOrder = 1;
  obj->SetActive(false);
  return obj;
}

// The spaceship carries no story marker; its beam shines down under it.
void BuildSpaceship(GameObject& root) {
  using namespace layout;
  auto* ship = BuildFigure<Guest_Special_Spaceship>(root, "Special_SpaceShip");
  ship->UFO_Beam = root.AddChild("UFO_Beam");
  ship->UFO_Beam->sprite = "UFO_Beam";
  ship->UFO_Beam->position = kBeamUnderShip;
  ship->UFO_Beam->size = kBeamSize;
  ship->UFO_Beam->sortingLayer = "Room_Waiting";
  ship->UFO_Beam->sortingOrder = 1;
  ship->UFO_Beam->SetActive(false);
}

}  // namespace

void BuildGuests(plat::Runtime& rt) {
  GameObject* pathObj = rt.CreateObject("PathManager");
  BuildRoutes(rt, *pathObj->AddComponent<PathManager>(), *pathObj);

  GameObject* poolObj = rt.CreateObject("Pooling_Guest");
  auto* pool = poolObj->AddComponent<Pooling_Guest>();
  pool->Panel_Guest = poolObj->AddChild("Panel_Guest");
  pool->Panel_Special = poolObj->AddChild("Panel_Special");
  pool->Guest_Template = BuildGuest;
  pool->Template_HumanBird = SpecialTemplate<Guest_Special_HumanBird>("Special_HumanBird");
  pool->Template_EmperorNyang = BuildEmperor;
  pool->Template_Hotdog = BuildHotdog;
  pool->Template_Giraffe = BuildGiraffe;
  pool->Template_SpaceShip = BuildSpaceship;
  pool->Template_SpaceRabbit = SpecialTemplate<Guest_Special_Spacerabbit>("Special_SpaceRabbit");
  pool->Template_Polibear = BuildPolibear;
  pool->Template_Cricket = SpecialTemplate<Guest_Special_Cricket>("Special_Cricket");

  rt.CreateObject("WaitingManager")->AddComponent<WaitingManager>();

  // The game manager's story canvas is the one the special guests tell their stories on.
  auto* specials = rt.CreateObject("SpecialGuestManager")->AddComponent<SpecialGuestManager>();
  GameObject* gm = rt.FindActive("GameManager");
  specials->SpecialStory_Canvas = gm ? gm->Find("Story_Canvas") : nullptr;
  if (specials->SpecialStory_Canvas) BuildStoryCanvas(*specials->SpecialStory_Canvas);
  specials->Humanbird_Partner = BuildPartner(rt);
  specials->Polibear_RandomPosition = layout::kBearPatrol;

  GameObject* nightObj = rt.CreateObject("NightManager");
  auto* night = nightObj->AddComponent<NightManager>();
  night->Special_Guest_Spotlight = nightObj->AddChild("Special_Guest_Spotlight");
  night->Special_Guest_Spotlight->SetActive(false);
}
