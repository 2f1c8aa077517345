/*
 * Adds the counter's apple pile, the business staff and the contents of the hair and rest rooms to
 * a scene whose rooms and managers already exist. BuildShopRooms runs the four builders, and each
 * looks up its manager by object name and does nothing if it is missing. Piece creates the objects
 * at offsets from their parent, and Looks produces the sprite names that a look number picks from.
 * The results are stored in the managers' fields and lists, where list order matters because the
 * position is the chair, cushion, look or role number. BuildRestRoom also fills two lists of
 * HairManager.
 */
#include "app/common/rooms_scene.h"

#include <string>
#include <vector>

#include "core/GetText.h"
#include "core/ScreenControl.h"
#include "screens/UI_Hairshop_Opening.h"
#include "shop/BusinessManager.h"
#include "app/common/widgets.h"
#include "shop/Data_Counter.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_Hair_Train.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/Data_Rest_PC.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/Object_Action.h"
#include "shop/RestManager.h"
#include "shop/Scene_Lighting.h"
#include "tables/ObjectBands.h"

using plat::GameObject;
using plat::Runtime;

namespace {

namespace layout {
// Sets the length of the decor lists built by Looks, so valid look numbers run from 0 to 9.
constexpr int kLooks = 10;  // sprites prepared per decor category and per cushion
constexpr int kStaffLooks = 20;
// Parts of a cushion from its spot.
constexpr plat::Vec3 kCushionArt{0, 0, 0};
constexpr plat::Vec3 kRestingStaff{0, 0.35f, 0};
constexpr plat::Vec3 kRestBadge{0, -0.75f, 0};
constexpr plat::Vec3 kRestBubble{0.55f, 1.05f, 0};
// Rest room decor and computer, from the room's centre; the face rug above the boost offer's band.
constexpr plat::Vec3 kPC{2.4f, 4.2f, 0};
constexpr plat::Vec3 kBookcase{-2.4f, 4.4f, 0};
constexpr plat::Vec3 kSnackbar{0, 4.4f, 0};
constexpr plat::Vec3 kRestRug{0, -0.2f, 0};
constexpr plat::Vec3 kFaceRug{0, -4.3f, 0};
// Matches the three Spot_Cushion places that BuildRooms lays out. With a larger number,
// BuildRestRoom would create the extra spots at the room's centre.
constexpr int kCushions = 3;
// Parts of a hair chair from its spot.
constexpr plat::Vec3 kSeat{0, 0.15f, 0};
constexpr plat::Vec3 kHairWish{0.55f, 1.0f, 0};
constexpr plat::Vec3 kHairTimer{0, -0.75f, 0};
constexpr plat::Vec3 kHairTimerScale{1.1f, 0.18f, 1};  // one flat bar, as under a massage table
constexpr plat::Vec3 kCutStaff{0.7f, 0.25f, 0};
constexpr plat::Vec3 kHairSpeech{-0.6f, 1.05f, 0};
constexpr plat::Vec3 kMirror{0, 0.95f, 0};
// Hair room decor, from the room's centre; the floor pieces stay above the boost offer's band.
constexpr plat::Vec3 kHairProp{2.8f, -4.3f, 0};
constexpr plat::Vec3 kHairLamp{2.6f, 4.4f, 0};
constexpr plat::Vec3 kRail{0, -4.4f, 0};
constexpr plat::Vec3 kTrain{-1.8f, -4.3f, 0};
constexpr plat::Vec3 kTrainSign{0, 0.7f, 0};
constexpr plat::Vec3 kShopSign{0, 4.0f, 0};  // below the resource bar, above the chairs
constexpr plat::Vec3 kShopSignText{0, -0.65f, 0};
// Width and height of a label's box, copied into boxWidth and boxHeight for the shop sign.
struct Box {
  float w, h;
};
constexpr Box kShopSignTextBox{240, 44};
constexpr int kWigs = 16;
// The sale stand's slots, from the stand, and where the proceeds of sales while away land.
constexpr int kStandSlots = 6;
// Six slots run from x -0.5 to -0.5 + 5 * 0.2 = 0.5, centred on the stand. Changing kStandSlots
// alone would push the row off centre.
constexpr float kSlotStartX = -0.5f, kSlotStepX = 0.2f, kSlotY = 0.3f;
constexpr plat::Vec3 kOfflineApples{0.9f, -0.6f, 0};
// Business staff in the world (the massage room is at x 0, the rest room right of it, the hair room left).
constexpr plat::Vec3 kCounterStaff{2.9f, 3.3f, 0};
constexpr plat::Vec3 kPromoteStaff{-2.6f, -4.6f, 0};  // its feet above the menu bar
constexpr plat::Vec3 kServiceStaff{0, -1.9f, 0};
constexpr plat::Vec3 kCleaningStaff{-2.6f, 0.4f, 0};
constexpr plat::Vec3 kWigStaff{-11.2f, 3.0f, 0};
constexpr plat::Vec3 kPromoteEffect{0.05f, 0.3f, 0};
// Used as they are, as world positions in the massage room, unlike kCleaningRest, to which
// BuildBusinessStaff adds the rest room's centre.
constexpr plat::Vec3 kCleaningWork[] = {{-2.4f, 2.6f, 0}, {2.4f, 0.4f, 0}, {-2.4f, -2.0f, 0}, {2.4f, -4.2f, 0}};
constexpr plat::Vec3 kCleaningRest[] = {{-1.5f, -3.4f, 0}, {1.5f, -3.4f, 0}, {0, -4.4f, 0}};  // from the rest room
// Portraits and figures by role: counter, promotion, service, cleaning, wig.
constexpr int kBusinessLooks[] = {2, 1, 4, 0, 3};
// The apple pile on the massage room's counter, from the counter.
constexpr plat::Vec3 kCounterPile{0, 0.35f, 0};
constexpr plat::Vec3 kCounterPileValue{0, 0.2f, 0};  // on the pile's top, below the HUD bar
constexpr int kHairServices = 3;
constexpr int kPropSoundId = 0;
}  // namespace layout

// Returns count names, numbered from 0, with first taking the place of entry 0 when given.
// Looks("Hair_Lamp", 10, "Object_Lamp") yields Object_Lamp, Hair_Lamp_1 and so on up to
// Hair_Lamp_9; without first the list would begin with Hair_Lamp_0. A count of 0 gives an empty
// list.
std::vector<std::string> Looks(const std::string& stem, int count, const std::string& first = {}) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(i == 0 && !first.empty() ? first : stem + "_" + std::to_string(i));
  return out;
}

// Creates a child on the Room_Main layer, with its position taken from the parent. An empty sprite
// makes a holder for other pieces or a place whose picture is set later. Parts that appear only in
// some state are passed shown = false.
GameObject* Piece(GameObject& parent, const std::string& name, const std::string& sprite, plat::Vec3 at, bool shown) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->sprite = sprite;
  obj->sortingLayer = "Room_Main";
  obj->SetActive(shown);
  return obj;
}

// Adds the cushion component to an existing spot and builds the parts it switches between. The
// spot may already carry a sprite from BuildRooms; the cushion's own picture is a separate child
// that starts without one.
void BuildCushion(GameObject& spot, int n) {
  auto* cushion = spot.AddComponent<Data_Rest_Cushion>();
  cushion->id = n;
  // The number from object_band goes into index while id keeps the plain n. BuildChair differs:
  // there the band number is the id itself.
  cushion->index = object_band::Cushion(n);
  cushion->Unbought_Sprite = "Table_Placeholder";
  cushion->Cushion = Piece(spot, "Cushion", "", layout::kCushionArt, true);
  cushion->staff = Piece(spot, "Staff", "", layout::kRestingStaff, false);
  cushion->TimeStamp = Piece(spot, "TimeStamp", "Timer", layout::kRestBadge, false);
  // Created active under a hidden badge, so switching TimeStamp alone shows or hides both.
  cushion->TimeText = Piece(*cushion->TimeStamp, "TimeText", "", {}, true);
  // The label has to be emplaced before the next line reaches into it.
  cushion->TimeText->label.emplace();
  cushion->TimeText->label->localised = false;
  cushion->Speech = Piece(spot, "Speech", "Speech_Box", layout::kRestBubble, false);
  // The bubble's component gets a pointer back to its cushion. Both live under the same spot.
  cushion->Speech->AddComponent<Data_Rest_Cushion_Speech>()->data_cushion = cushion;
}

// The scene's manager of that class, found by its object's name: during the
// build the singletons may not have woken yet.
template <typename T>
T* Manager_Of(Runtime& rt, const char* name) {
  // The name and T must agree, which the compiler cannot check: a wrong name, or an object without
  // that component, gives null, and the callers then skip their work.
  GameObject* obj = rt.sceneRoot()->Find(name);
  return obj ? obj->GetComponent<T>() : nullptr;
}

// Builds one chair's parts under its spot and appends the spot and its mirror to the manager's
// lists. Calls must come in ascending n on cleared lists, so that entry n of List_Hair_Chair and
// of List_Hair_Mirror belong to the same chair.
void BuildChair(GameObject& spot, int n, HairManager& manager) {
  auto* chair = spot.AddComponent<Data_Hair_Chair>();
  chair->id = object_band::HairChair(n);
  chair->Cut_Table = Piece(spot, "Cut_Table", "", {}, true);
  chair->SitDown_Postion.push_back(Piece(spot, "SitDown_Postion", "", layout::kSeat, true));
  chair->Behaviour_Hair = Piece(spot, "Behaviour_Hair", "Behaviour_Massage", layout::kHairWish, false);
  chair->Behaviour_Skill = Piece(*chair->Behaviour_Hair, "Behaviour_Skill", "", {}, true);
  // Three icons, Hair_Service_0 to Hair_Service_2, one for each hair service.
  chair->Behaviour_Skill_Icon = Looks("Hair_Service", layout::kHairServices);
  // Gowns, machines and effects have no art of their own yet: places that show nothing.
  for (GameObject** part : {&chair->Cut_Gown, &chair->Perm_Gown, &chair->Shampoo_Gown, &chair->Perm_Smoke,
                            &chair->Shampoo_Anim, &chair->Shampoo_Effect})
    *part = Piece(spot, "Part", "", layout::kSeat, false);
  chair->Cloud_Effect = Piece(spot, "Cloud_Effect", "Cloud_Effect", layout::kSeat, false);
  chair->HardWorking_Effect = Piece(spot, "HardWorking_Effect", "HardWorking_Effect", layout::kCutStaff, false);
  // The holder is hidden and the machine inside it active, so Perm_Object is the one switch for
  // both.
  chair->Perm_Object = Piece(spot, "Perm_Object", "", layout::kSeat, false);
  chair->Perm_Machine = Piece(*chair->Perm_Object, "Perm_Machine", "", {}, true);
  chair->Perm_Machine->AddComponent<Object_Perm_Machine>();
  chair->Shampoo_Object = Piece(spot, "Shampoo_Object", "", layout::kSeat, false);
  // Two fields differ only in case: Timer is the bar's holder, which is shown, hidden and scaled,
  // and timer is the fill inside it, which carries the image.
  chair->Timer = Piece(spot, "Timer", "Timer", layout::kHairTimer, false);
  chair->Timer->scale = layout::kHairTimerScale;
  chair->timer = Piece(*chair->Timer, "Timer_Fill", "Timer_Fill", {}, true);
  chair->timer->image.emplace();
  chair->timer->image->sprite = "Timer_Fill";
  chair->Cut_Staff = Piece(spot, "Cut_Staff", "", layout::kCutStaff, false);
  chair->Speech_Box = Piece(spot, "Speech_Box", "Speech_Box", layout::kHairSpeech, false);
  chair->Speech_Text = Piece(*chair->Speech_Box, "Speech_Text", "", {}, true);
  chair->Speech_Text->label.emplace();
  chair->Speech_Text->label->localised = false;
  chair->m_Light = Piece(spot, "m_Light", "m_Light", layout::kHairWish, false);
  // Both lists grow together here; adding to one without the other would pair chairs with the
  // wrong mirrors.
  manager.List_Hair_Chair.push_back(&spot);
  manager.List_Hair_Mirror.push_back(Piece(spot, "Hair_Mirror", "Hair_Mirror", layout::kMirror, true));
}

}  // namespace

// Needs Room_Hair and HairManager in the scene, and leaves everything untouched if either is
// missing. BuildMainScene also sets Object_SaleStand beforehand, because the stand's parts are
// attached to it here.
void BuildHairRoom(Runtime& rt) {
  GameObject* room = rt.sceneRoot()->Find("Room_Hair");
  auto* manager = Manager_Of<HairManager>(rt, "HairManager");
  if (!room || !manager) return;
  // BuildChair appends, so without clearing, earlier entries would shift every chair away from its
  // number.
  manager->List_Hair_Chair.clear();
  manager->List_Hair_Mirror.clear();
  for (int n = 0; n < HairManager::kChairs; ++n) {
    GameObject* spot = room->Find("Spot_Hair_Chair_" + std::to_string(n));
    // A chair number without a spot from BuildRooms gets one at the room's centre, so the loop
    // still fills both lists with kChairs entries.
    if (!spot) spot = Piece(*room, "Spot_Hair_Chair_" + std::to_string(n), "", {}, true);
    BuildChair(*spot, n, *manager);
  }
  // Look 0 of each category is the plain piece every shop starts with.
  manager->Sprite_Hair_Chair = Looks("Hair_Chair", layout::kLooks, "Hair_Chair");
  manager->Sprite_Hair_Mirror = Looks("Hair_Mirror", layout::kLooks, "Hair_Mirror");
  manager->Sprite_SaleStand = Looks("SaleStand", layout::kLooks, "Object_SaleStand");
  manager->Object_Hair_Prop = Piece(*room, "Object_Hair_Prop", "", layout::kHairProp, true);
  manager->Sprite_Hair_Prop = Looks("Hair_Prop", layout::kLooks);
  manager->Object_Hair_Lamp = Piece(*room, "Object_Lamp", "Object_Lamp", layout::kHairLamp, true);
  // The lamp is its own target here; in the rest room the same component sits on a child and
  // targets its parent.
  manager->Object_Hair_Lamp->AddComponent<CheckLightObject>()->target_sprite = manager->Object_Hair_Lamp;
  // The prop sways when tapped.
  manager->Object_Hair_Prop->AddComponent<Object_ActionWithSound>()->sfx_id = layout::kPropSoundId;
  manager->Sprite_Hair_Lamp = Looks("Hair_Lamp", layout::kLooks, "Object_Lamp");
  manager->Object_Hair_Rail = Piece(*room, "Object_Hair_Rail", "", layout::kRail, false);
  // A hidden holder without a picture. The train, its effect and its reward sign are children, so
  // the effect and the sign can be switched on their own while the holder hides all three.
  manager->Object_Hair_Train = Piece(*room, "Object_Train", "", layout::kTrain, false);
  manager->_Train = manager->Object_Hair_Train->AddComponent<Data_Hair_Train>();
  manager->_Train->m_Train = Piece(*manager->Object_Hair_Train, "m_Train", "Object_Train", {}, true);
  // The scale goes on the picture and not on the holder, so the effect and the reward sign beside
  // it keep their own size.
  manager->_Train->m_Train->scale = {Data_Hair_Train::kScale, Data_Hair_Train::kScale, 1};
  manager->_Train->m_Train_Effect = Piece(*manager->Object_Hair_Train, "m_Train_Effect", "Cloud_Effect", {}, false);
  manager->_Train->m_Train_Reward =
      Piece(*manager->Object_Hair_Train, "m_Train_Reward", "Item_TrainReward", layout::kTrainSign, false);
  manager->Sprite_Hair_Train = Looks("Hair_Train", layout::kLooks, "Object_Train");
  // Given the same length as Sprite_Hair_Train, ten entries, so that one look number fits both
  // lists.
  manager->Anim_Hair_Train.assign(size_t(layout::kLooks), std::string());
  // Portraits and work pictures have twenty entries each and share their numbering: entry 3 of
  // both lists is the same staff look.
  manager->Sprite_Popup_HairStaff = Looks("Hair_Staff_Portrait", layout::kStaffLooks);
  manager->Anims_HairStaff = Looks("Hair_Staff_Work", layout::kStaffLooks);
  manager->Wig_Sprites = Looks("Wig_Pile", layout::kWigs);
  // Covers both a missing stand object and one without its component. In either case only the
  // stand's parts are left out and the rest of the room is still built.
  if (auto* stand =
          manager->Object_SaleStand ? manager->Object_SaleStand->GetComponent<Data_Hair_SaleStand>() : nullptr) {
    GameObject* standObj = manager->Object_SaleStand;
    stand->SaleStand = Piece(*standObj, "SaleStand", "", {}, true);
    stand->OfflineApple_Pos = layout::kOfflineApples;
    for (int i = 0; i < layout::kStandSlots; ++i) {
      // Slot 3, for example, stands at x -0.5 + 3 * 0.2 = 0.1. The slot is hidden but the wig
      // inside it is active, so showing the slot is enough.
      GameObject* slot = Piece(*standObj, "Wig_Stand_" + std::to_string(i), "",
                               {layout::kSlotStartX + layout::kSlotStepX * float(i), layout::kSlotY, 0}, false);
      slot->AddComponent<Data_Hair_WigStand>()->Wig = Piece(*slot, "Wig", "", {}, true);
      stand->Wig_Stand.push_back(slot);
    }
  }
  // The shop's states: closed with its buy sign, open, the stand to buy or being built.
  manager->Hairshop_Buy = Piece(*room, "Hairshop_Buy", "Object_Sign_Closed", layout::kShopSign, true);
  // Of the four state objects only this sign starts visible. Hairshop_Buy, Salestand_Buy and
  // Salestand_Cooltime share the position kShopSign, so showing two at once would draw them over
  // each other.
  auto* buy_shop = manager->Hairshop_Buy->AddComponent<UI_Buy_Hairshop>();
  buy_shop->buy_text = Piece(*manager->Hairshop_Buy, "buy_text", "", layout::kShopSignText, true);
  buy_shop->buy_text->label.emplace();
  buy_shop->buy_text->label->boxWidth = layout::kShopSignTextBox.w;
  buy_shop->buy_text->label->boxHeight = layout::kShopSignTextBox.h;
  // This label gets its text through a text id, so its localised flag is not turned off as it is
  // for the other labels built here.
  buy_shop->buy_text->AddComponent<GetText>()->text_id = "Hairshop_Buy_Text";
  manager->Hairshop_Open = Piece(*room, "Hairshop_Open", "", {}, false);
  manager->Salestand_Buy = Piece(*room, "Salestand_Buy", "Table_Placeholder", layout::kShopSign, false);
  manager->Salestand_Buy->AddComponent<UI_Buy_Salestand>();
  manager->Salestand_Cooltime = Piece(*room, "Salestand_Cooltime", "Object_Construction", layout::kShopSign, false);
  manager->Salestand_Cooltime->AddComponent<UI_Salestand_OpenTime>();
  manager->Text_Salestand_Cooltime = Piece(*manager->Salestand_Cooltime, "Text_Salestand_Cooltime", "", {}, true);
  manager->Text_Salestand_Cooltime->label.emplace();
  manager->Text_Salestand_Cooltime->label->localised = false;
}

// Needs Room_Rest and RestManager. Returning early also skips the two HairManager lists filled at
// the end, even though they belong to another manager.
void BuildRestRoom(Runtime& rt) {
  GameObject* room = rt.sceneRoot()->Find("Room_Rest");
  auto* manager = Manager_Of<RestManager>(rt, "RestManager");
  if (!room || !manager) return;
  // BuildMainScene has already put the three spots into this list. Without clearing, it would hold
  // six entries, each cushion twice.
  manager->List_Cushions.clear();
  for (int n = 0; n < layout::kCushions; ++n) {
    GameObject* spot = room->Find("Spot_Cushion_" + std::to_string(n));
    if (!spot) spot = Piece(*room, "Spot_Cushion_" + std::to_string(n), "", {}, true);
    BuildCushion(*spot, n);
    manager->List_Cushions.push_back(spot);
  }
  // Look 0 is the plain cushion every shop starts with.
  manager->Sprite_Cushion = Looks("Rest_Cushion", layout::kLooks, "Rest_Cushion");
  // The decor pieces start without a picture and their lists have no special first entry: look 0
  // is Restroom_Bookcase_0, whereas cushion look 0 is the plain Rest_Cushion.
  manager->Object_Bookcase = Piece(*room, "Object_Bookcase", "", layout::kBookcase, true);
  manager->Sprite_Bookcase = Looks("Restroom_Bookcase", layout::kLooks);
  manager->Object_Snackbar = Piece(*room, "Object_Snackbar", "", layout::kSnackbar, true);
  manager->Sprite_Snackbar = Looks("Restroom_Snackbar", layout::kLooks);
  manager->Object_Restroom_Rug = Piece(*room, "Object_Restroom_Rug", "", layout::kRestRug, true);
  manager->Sprite_Restroom_Rug = Looks("Restroom_Rug", layout::kLooks);
  manager->Object_Restroom_FaceRug = Piece(*room, "Object_Restroom_FaceRug", "", layout::kFaceRug, true);
  manager->Sprite_Restroom_FaceRug = Looks("Restroom_FaceRug", layout::kLooks);
  GameObject* pc = Piece(*room, "Object_PC", "Object_PC", layout::kPC, true);
  pc->AddComponent<Data_Rest_PC>();
  pc->AddComponent<PC_Lighting>();
  // The snack bar's lamp glows while a snack bar is shown.
  auto* glow = Piece(*manager->Object_Snackbar, "Snackbar_Light", "", {}, true)->AddComponent<CheckLightObject>();
  // The component sits on the light but watches its parent, the snack bar.
  glow->target_sprite = manager->Object_Snackbar;
  if (auto* hair = Manager_Of<HairManager>(rt, "HairManager")) {
    // The same names as Anims_HairStaff, so a staff look number means the same person at work and
    // at rest. The list after it gets the same twenty entries to stay in step.
    hair->Sprite_Hair_Rest = Looks("Hair_Staff_Work", layout::kStaffLooks);
    hair->Anims_Hair_Rest.assign(size_t(layout::kStaffLooks), std::string());
  }
}

// Follows MassageManager to its Object_Counter and on to the Data_Counter on it. A gap anywhere in
// that chain ends the build before a piece is made, so BuildMainScene has to set up the counter
// first.
void BuildCounter(Runtime& rt) {
  auto* massage = Manager_Of<MassageManager>(rt, "MassageManager");
  GameObject* counterObj = massage ? massage->Object_Counter : nullptr;
  auto* counter = counterObj ? counterObj->GetComponent<Data_Counter>() : nullptr;
  if (!counter) return;
  // The pile starts hidden and its amount is an active child, so showing the pile brings up the
  // number too.
  counter->Counter_Apple = Piece(*counterObj, "Counter_Apple", "Object_Counter_Apples", layout::kCounterPile, false);
  counter->Counter_Apple_Value =
      Piece(*counter->Counter_Apple, "Counter_Apple_Value", "", layout::kCounterPileValue, true);
  counter->Counter_Apple_Value->label.emplace();
  counter->Counter_Apple_Value->label->localised = false;
  // White with a dark rim: it reads over the apples and the wall alike.
  counter->Counter_Apple_Value->label->textColor = widgets::kWhite;
  counter->Counter_Apple_Value->label->outline = widgets::kInk;
}

// Creates the five figures, all hidden, under the manager's own object, which BuildMainScene
// leaves at the origin. Their offsets are therefore world positions too.
void BuildBusinessStaff(Runtime& rt) {
  auto* manager = Manager_Of<BusinessManager>(rt, "BusinessManager");
  if (!manager) return;
  GameObject& root = *manager->gameObject();
  // The role picks the picture through kBusinessLooks: role 2 has look 4 and gets the sprite
  // Business_Staff_4. A role must lie between 0 and 4, or the lookup reads past the table.
  auto figure = [&](const char* name, int role, plat::Vec3 at) {
    GameObject* obj = Piece(root, name, "Business_Staff_" + std::to_string(layout::kBusinessLooks[role]), at, false);
    obj->size = widgets::kCharacterSize;
    return obj;
  };
  manager->Business_Staff_Counter = figure("Business_Staff_Counter", BusinessManager::kCounter, layout::kCounterStaff);
  manager->Business_Staff_Promote = figure("Business_Staff_Promote", BusinessManager::kPromote, layout::kPromoteStaff);
  // A child of the figure, so the marker follows it and disappears with it.
  manager->Business_Staff_Promote_Effect = Piece(*manager->Business_Staff_Promote, "Business_Staff_Promote_Effect",
                                                 "Promote_Marker", layout::kPromoteEffect, false);
  manager->Business_Staff_Service = figure("Business_Staff_Service", BusinessManager::kService, layout::kServiceStaff);
  manager->Business_Staff_Cleaning =
      figure("Business_Staff_Cleaning", BusinessManager::kCleaning, layout::kCleaningStaff);
  manager->Business_Staff_Cleaning_Effect =
      Piece(*manager->Business_Staff_Cleaning, "Business_Staff_Cleaning_Effect", "Cloud_Effect", {}, false);
  manager->Business_Staff_Wig = figure("Business_Staff_Wig", BusinessManager::kWig, layout::kWigStaff);
  manager->Business_Staff_Cleaning_RandomPosition.assign(std::begin(layout::kCleaningWork),
                                                         std::end(layout::kCleaningWork));
  // The same Room_X that BuildRooms uses to place Room_Rest, so these spots move along if the
  // rooms are rearranged.
  const plat::Vec3 rest{ScreenControl::Room_X(ScreenControl::kRestRoom), 0, 0};
  manager->Business_Staff_Cleaning_Rest_RandomPosition.clear();
  // Turns offsets into world positions: a spot 1.5 right of the room's centre becomes Room_X +
  // 1.5. The list is cleared first because this loop appends.
  for (plat::Vec3 at : layout::kCleaningRest) manager->Business_Staff_Cleaning_Rest_RandomPosition.push_back(rest + at);
  manager->Service_Rest_Position = rest + plat::Vec3{2.0f, -3.5f, 0};
  manager->Sprite_Popup_BusinessStaff.clear();
  // Built in role order from the same table as the figures, giving looks 2, 1, 4, 0, 3. Entry 0 is
  // Business_Staff_2, so a role number finds the portrait that matches its figure.
  for (int look : layout::kBusinessLooks)
    manager->Sprite_Popup_BusinessStaff.push_back("Business_Staff_" + std::to_string(look));
}

// BuildMainScene calls this after creating the rooms and the managers used here. Each step checks
// for its own objects, so a missing one does not stop the steps after it.
void BuildShopRooms(Runtime& rt) {
  BuildCounter(rt);
  BuildBusinessStaff(rt);
  BuildHairRoom(rt);
  BuildRestRoom(rt);
}
