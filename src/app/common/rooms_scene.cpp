#include "app/common/rooms_scene.h"

#include <string>
#include <vector>

#include "shop/Data_Rest_Cushion.h"
#include "shop/Data_Rest_PC.h"
#include "shop/HairManager.h"
#include "shop/RestManager.h"

using plat::GameObject;
using plat::Runtime;

namespace {

namespace layout {
constexpr int kLooks = 10;  // sprites prepared per decor category and per cushion
constexpr int kStaffLooks = 20;
// Parts of a cushion from its spot.
constexpr plat::Vec3 kCushionArt{0, 0, 0};
constexpr plat::Vec3 kRestingStaff{0, 0.35f, 0};
constexpr plat::Vec3 kRestBadge{0, -0.75f, 0};
constexpr plat::Vec3 kRestBubble{0.55f, 1.05f, 0};
// Rest room decor and computer, from the room's centre.
constexpr plat::Vec3 kPC{2.4f, 4.2f, 0};
constexpr plat::Vec3 kBookcase{-2.4f, 4.4f, 0};
constexpr plat::Vec3 kSnackbar{0, 4.4f, 0};
constexpr plat::Vec3 kRestRug{0, -0.2f, 0};
constexpr plat::Vec3 kFaceRug{0, -4.6f, 0};
constexpr int kCushions = 3;
}  // namespace layout

std::vector<std::string> Looks(const std::string& stem, int count, const std::string& first = {}) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(i == 0 && !first.empty() ? first : stem + "_" + std::to_string(i));
  return out;
}

GameObject* Piece(GameObject& parent, const std::string& name, const std::string& sprite, plat::Vec3 at,
                  bool shown) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->sprite = sprite;
  obj->sortingLayer = "Room_Main";
  obj->SetActive(shown);
  return obj;
}

void BuildCushion(GameObject& spot, int n) {
  auto* cushion = spot.AddComponent<Data_Rest_Cushion>();
  cushion->id = n;
  cushion->index = 30100 + 100 * n;
  cushion->Unbought_Sprite = "Table_Placeholder";
  cushion->Cushion = Piece(spot, "Cushion", "", layout::kCushionArt, true);
  cushion->staff = Piece(spot, "Staff", "", layout::kRestingStaff, false);
  cushion->TimeStamp = Piece(spot, "TimeStamp", "Timer", layout::kRestBadge, false);
  cushion->TimeText = Piece(*cushion->TimeStamp, "TimeText", "", {}, true);
  cushion->TimeText->label.emplace();
  cushion->TimeText->label->localised = false;
  cushion->Speech = Piece(spot, "Speech", "Speech_Box", layout::kRestBubble, false);
  cushion->Speech->AddComponent<Data_Rest_Cushion_Speech>()->data_cushion = cushion;
}

// The scene's manager of that class, found by its object's name: during the
// build the singletons may not have woken yet.
template <typename T>
T* Manager_Of(Runtime& rt, const char* name) {
  GameObject* obj = rt.sceneRoot()->Find(name);
  return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

void BuildRestRoom(Runtime& rt) {
  GameObject* room = rt.sceneRoot()->Find("Room_Rest");
  auto* manager = Manager_Of<RestManager>(rt, "RestManager");
  if (!room || !manager) return;
  manager->List_Cushions.clear();
  for (int n = 0; n < layout::kCushions; ++n) {
    GameObject* spot = room->Find("Spot_Cushion_" + std::to_string(n));
    if (!spot) spot = Piece(*room, "Spot_Cushion_" + std::to_string(n), "", {}, true);
    BuildCushion(*spot, n);
    manager->List_Cushions.push_back(spot);
  }
  // Look 0 is the plain cushion every shop starts with.
  manager->Sprite_Cushion = Looks("Rest_Cushion", layout::kLooks, "Rest_Cushion");
  manager->Object_Bookcase = Piece(*room, "Object_Bookcase", "", layout::kBookcase, true);
  manager->Sprite_Bookcase = Looks("Restroom_Bookcase", layout::kLooks);
  manager->Object_Snackbar = Piece(*room, "Object_Snackbar", "", layout::kSnackbar, true);
  manager->Sprite_Snackbar = Looks("Restroom_Snackbar", layout::kLooks);
  manager->Object_Restroom_Rug = Piece(*room, "Object_Restroom_Rug", "", layout::kRestRug, true);
  manager->Sprite_Restroom_Rug = Looks("Restroom_Rug", layout::kLooks);
  manager->Object_Restroom_FaceRug = Piece(*room, "Object_Restroom_FaceRug", "", layout::kFaceRug, true);
  manager->Sprite_Restroom_FaceRug = Looks("Restroom_FaceRug", layout::kLooks);
  Piece(*room, "Object_PC", "Object_PC", layout::kPC, true)->AddComponent<Data_Rest_PC>();
  if (auto* hair = Manager_Of<HairManager>(rt, "HairManager")) {
    hair->Sprite_Hair_Rest = Looks("Hair_Staff_Work", layout::kStaffLooks);
    hair->Anims_Hair_Rest.assign(size_t(layout::kStaffLooks), std::string());
  }
}

void BuildShopRooms(Runtime& rt) { BuildRestRoom(rt); }
