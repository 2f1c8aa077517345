/*
 * Builds the shop's pooled items and furnishes the massage room in code, instead of reading them
 * from a scene file. BuildItemPools creates the pools and then the ItemManager, and
 * BuildMassageRoom hangs parts on room spots that already exist and hands them to the
 * MassageManager. Both look up objects under the scene root by name, so the HUD must be built
 * before the first, and the room and its manager before the second. Pooled items are described by
 * templates, functions that dress a bare object. Room parts are made at once, and many start
 * hidden.
 */
#include "app/common/shop_scene.h"

#include <string>
#include <vector>

#include "app/common/widgets.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/Pooling_PublicEffect.h"
#include "core/Pooling_UI_Item.h"
#include "core/UI_GetItemText.h"
#include "platform/coroutine.h"
#include "progression/Quest_Reward.h"
#include "guests/Data_Minigame_Apple.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Apple_ByEmperor.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Churu.h"
#include "shop/Data_CounterReward_Apple.h"
#include "shop/Data_Honor.h"
#include "shop/Data_Honor_ByEmperor.h"
#include "shop/Data_Trash.h"
#include "shop/Data_TrainReward_Item.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Wool.h"
#include "shop/MassageDoor_Lighting.h"
#include "shop/MassageManager.h"
#include "tables/ObjectBands.h"

using plat::GameObject;
using plat::Runtime;

namespace {

// Scene geometry of the shop, in world units.
namespace layout {
constexpr float kItemSize = 0.4f;
constexpr widgets::Size kItemTextBox{220, 44};  // the amount that floats up from a payment
constexpr double kCloudSeconds = 0.5;
constexpr float kTrashSeconds = 180;  // between two pieces of timed trash
constexpr int kTrashLooks = 6;        // look 5 is the one whose cleaning counts toward a report
// Massage room: parts of a table from its spot, decor from the room's centre.
constexpr plat::Vec3 kBed{0, 0.1f, 0};
constexpr plat::Vec3 kWishBubble{0.55f, 0.95f, 0};
constexpr plat::Vec3 kTimer{0, -0.85f, 0};
constexpr plat::Vec3 kTimerScale{1.1f, 0.18f, 1};  // a flat bar under the table
constexpr plat::Vec3 kSpeechBox{-0.6f, 1.05f, 0};
constexpr float kSpeechBoxSize = 1.3f;
constexpr widgets::Size kSpeechText{112, 64};  // reference pixels inside the bubble
constexpr plat::Vec3 kSkillIcon{0, 0.95f, 0};
constexpr plat::Vec3 kStaff{0.75f, 0.2f, 0};
constexpr float kTableLookSize = 1.3f;
constexpr float kMatSize = 1.0f;
constexpr float kMarkSize = 0.6f;    // bubbles, hands and effect marks over a table
constexpr float kIconSize = 0.4f;    // the skill icon inside the wish bubble
constexpr float kEffectSize = 1.2f;  // clouds, glows and the grade's sparkle over the whole table
// The length of these two arrays decides how many markers of each kind BuildTable makes, so adding
// a place here is enough to give it to each table.
constexpr plat::Vec3 kHotdog[] = {{-0.9f, 0.2f, 0}, {-0.4f, 0.1f, 0}};
constexpr plat::Vec3 kPolibear[] = {{0.9f, -0.3f, 0}, {0.4f, -0.2f, 0}};
// Decor from the room's centre, clear of the waiting line (x -1.7 above y 1.1),
// the door (top right), the HUD bar and the menu bar.
struct Decor {
  plat::Vec3 at;
  float size;
};
constexpr Decor kWindow{{-2.9f, 3.9f, 0}, 1.0f};
constexpr Decor kFrame{{-0.3f, 4.0f, 0}, 0.8f};
constexpr Decor kRug{{0, -1.5f, 0}, 1.5f};
constexpr Decor kPond{{-2.95f, 2.4f, 0}, 1.0f};
constexpr Decor kProp{{2.95f, -4.3f, 0}, 1.0f};
constexpr Decor kDoorLight{{0.9f, 4.0f, 0}, 0.7f};
// Also the length of the sprite name lists, whose numbers run from 0 to 9. Raising it yields more
// names, which need sprites to match.
constexpr int kLooks = 10;  // sprites prepared per decor category and per table mat
constexpr int kStaffLooks = 20;
constexpr int kSkills = 28;
}  // namespace layout

// The cloud's animation: it hides itself once played.
class CloudPuff : public plat::Behaviour {
 public:
  // Starting on enable, not once at creation, lets a cloud that was switched off play again when
  // it is switched back on.
  void OnEnable() override { StartCoroutine(Play(), "Play"); }

 private:
  plat::Co Play() {
    // Once the half second is over the object is only deactivated, not destroyed, so the same
    // cloud can be shown again.
    co_await plat::Wait(layout::kCloudSeconds);
    gameObject()->SetActive(false);
  }
};

// Returns a function to be run later on an item, so the sprite and looks are captured by copy: the
// arguments may be gone by then. The looks reach only a component that has an apple_sprite member;
// for other types that line compiles to nothing and looks passed in would be dropped without an
// error.
template <typename Component>
Pooling_Item::Template Pickup(const std::string& sprite, std::vector<std::string> looks = {}) {
  return [sprite, looks](GameObject& item) {
    item.sprite = sprite;
    item.sortingLayer = "Room_Main";
    item.size = layout::kItemSize;
    auto* c = item.AddComponent<Component>();
    if constexpr (requires { c->apple_sprite; }) c->apple_sprite = looks;
  };
}

// Differs from Pickup in its layer, UI in place of Room_Main, and in adding no component of its
// own.
Pooling_Item::Template Token(const std::string& sprite) {
  return [sprite](GameObject& item) {
    item.sprite = sprite;
    item.sortingLayer = "UI";
    item.size = layout::kItemSize;
  };
}

// A reward shower's flying item: a token with its reward's flight.
template <typename Component>
Pooling_Item::Template Reward_Token(const std::string& sprite) {
  // Token is called once, here, and its result is kept inside the new function, which dresses the
  // item first and then adds the component.
  return [token = Token(sprite)](GameObject& item) {
    token(item);
    auto* c = item.AddComponent<Component>();
    // Chosen at compile time by whether the component has item_sprites. The order apple, churu,
    // wool matters to code that picks from the list by index.
    if constexpr (requires { c->item_sprites; }) c->item_sprites = {"Item_Apple", "Item_Churu", "Item_Wool"};
  };
}

// Gives null when there is no HUD, so ItemManager's icon fields can be null after the build.
GameObject* Icon(Runtime& rt, const std::string& name) {
  GameObject* hud = rt.sceneRoot()->Find("HUD");
  return hud ? hud->Find(name) : nullptr;
}

void BuildPools(Runtime& rt) {
  GameObject* obj = rt.CreateObject("Pooling_Item");
  auto* pool = obj->AddComponent<Pooling_Item>();
  // Captures the pool object's pointer by value, and hangs each panel under that object. An item
  // kind needs both a template and a panel, so add them in pairs.
  auto panel = [obj](const std::string& name) { return obj->AddChild(name); };
  const std::vector<std::string> appleLooks = {"Item_Apple", "Item_Apple_Boost"};
  pool->Item_Apple = Pickup<Data_Apple>("Item_Apple", appleLooks);
  pool->Panel_Apple = panel("Panel_Apple");
  pool->Item_Wool = Pickup<Data_Wool>("Item_Wool");
  pool->Panel_Wool = panel("Panel_Wool");
  pool->Item_Honor = Pickup<Data_Honor>("Item_Honor");
  pool->Panel_Honor = panel("Panel_Honor");
  pool->Item_Churu = Pickup<Data_Churu>("Item_Churu");
  pool->Panel_Churu = panel("Panel_Churu");
  pool->Item_Trash = Pickup<Data_Trash>("Item_Trash");
  pool->Panel_Trash = panel("Panel_Trash");
  pool->Item_AppleByEmperor = Pickup<Data_Apple_ByEmperor>("Item_Apple", appleLooks);
  pool->Panel_AppleByEmperor = panel("Panel_AppleByEmperor");
  pool->Item_HonorByEmperor = Pickup<Data_Honor_ByEmperor>("Item_Honor");
  pool->Panel_HonorByEmperor = panel("Panel_HonorByEmperor");
  pool->Item_CounterReward_Apple = Reward_Token<Data_CounterReward_Apple>("Item_Apple");
  pool->Panel_CounterReward_Apple = panel("Panel_CounterReward_Apple");
  pool->Item_MinigameReward_Apple = Reward_Token<Data_Minigame_Apple>("Item_Apple");
  pool->Panel_MinigameReward_Apple = panel("Panel_MinigameReward_Apple");
  pool->Item_Quest_Apple = Reward_Token<Quest_Apple>("Item_Apple");
  pool->Panel_Quest_Apple = panel("Panel_Quest_Apple");
  pool->Item_Quest_Honor = Reward_Token<Quest_Honor>("Item_Honor");
  pool->Panel_Quest_Honor = panel("Panel_Quest_Honor");
  pool->Item_Quest_Churu = Reward_Token<Quest_Churu>("Item_Churu");
  pool->Panel_Quest_Churu = panel("Panel_Quest_Churu");
  pool->Item_Quest_Wool = Reward_Token<Quest_Wool>("Item_Wool");
  pool->Panel_Quest_Wool = panel("Panel_Quest_Wool");
  // No looks are passed here, so the pile keeps its single sprite, unlike the two apple pickups
  // that share appleLooks.
  pool->Item_AppleOfflineSaleWig = Pickup<Data_Apple_OfflineSaleWig>("Item_Apple_Pile");
  pool->Panel_AppleOfflineSaleWig = panel("Panel_AppleOfflineSaleWig");
  pool->Item_TrainAdventure = Reward_Token<Data_TrainReward_Item>("Item_TrainReward");
  pool->Panel_TrainAdventure_Item = panel("Panel_TrainAdventure_Item");
}

void BuildTextsAndClouds(Runtime& rt) {
  GameObject* texts = rt.CreateObject("Pooling_UI_Item");
  auto* textPool = texts->AddComponent<Pooling_UI_Item>();
  textPool->Panel_Text = texts->AddChild("Panel_Text");
  textPool->Item_Text = [](GameObject& text) {
    text.sortingLayer = "UI";
    // FitLabel has to come before the next statement, which reaches through text.label.
    widgets::FitLabel(text, layout::kItemTextBox,
                      widgets::TextStyle{}.Sized(30, 30).Inked(widgets::kWhite, widgets::kInk).OneLine());
    text.label->localised = false;
    text.AddComponent<UI_GetItemText>();
  };

  GameObject* clouds = rt.CreateObject("Pooling_PublicEffect");
  auto* cloudPool = clouds->AddComponent<Pooling_PublicEffect>();
  cloudPool->Panel_Effect_Cloud = clouds->AddChild("Panel_Effect_Cloud");
  cloudPool->Effect_Cloud = [](GameObject& cloud) {
    cloud.sprite = "Effect_Cloud";
    cloud.sortingLayer = "Room_Main";
    cloud.AddComponent<CloudPuff>();
  };
}

}  // namespace

// The icons are looked up once, during this call. A HUD built afterwards would not fill them in.
void BuildItemPools(Runtime& rt) {
  BuildPools(rt);
  BuildTextsAndClouds(rt);
  auto* items = rt.CreateObject("ItemManager")->AddComponent<ItemManager>();
  items->UI_Apple_Icon = Icon(rt, "Icon_Apple");
  items->UI_Honor_Icon = Icon(rt, "Icon_Honor");
  items->UI_Churu_Icon = Icon(rt, "Icon_Churu");
  items->UI_Wool_Icon = Icon(rt, "Icon_Wool");
  items->Trash_CreateTime = layout::kTrashSeconds;
  // Pushed in order so that a look's number is its index: Item_Trash_0 sits at 0 and Item_Trash_5
  // at 5.
  for (int type = 0; type < layout::kTrashLooks; ++type)
    items->Trash_Sprites.push_back("Item_Trash_" + std::to_string(type));
}

namespace {

// Numbered("Massage_Rug", 10) gives Massage_Rug_0 up to Massage_Rug_9, each at the index of its
// number. A count of zero gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(stem + "_" + std::to_string(i));
  return out;
}

// The name serves as the sprite name too, so callers wanting another picture, or none, change the
// sprite afterwards. Parts start inactive unless shown is true.
GameObject* Part(GameObject& parent, const std::string& name, plat::Vec3 at, float size, bool shown = false) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->sprite = name;
  obj->size = size;
  obj->sortingLayer = "Room_Main";
  obj->SetActive(shown);
  return obj;
}

// Kept active but with its sprite cleared, as only its position matters.
GameObject* Marker(GameObject& parent, const std::string& name, plat::Vec3 at) {
  GameObject* obj = Part(parent, name, at, 1.0f, true);
  obj->sprite.clear();
  return obj;
}

void BuildTable(GameObject& spot, int number) {
  using namespace layout;
  auto* table = spot.AddComponent<Data_MassageTable>();
  table->id = object_band::MassageTable(number);
  // The mat shows once the table is bought, and the table under it with it.
  table->Mat = Part(spot, "Mat", {}, kMatSize);
  table->Mat->sprite.clear();
  Part(*table->Mat, "Table", {}, kTableLookSize, true)->sprite = "Massage_Table";
  // The lookup must use the name given one line up. The negative order draws the table beneath its
  // mat.
  table->Mat->Find("Table")->sortingOrder = -1;
  table->Bed_Postion = Marker(spot, "Bed_Postion", kBed);
  // Where special guests stand: places, not pictures.
  for (plat::Vec3 at : kHotdog) table->Hotdog_Postion.push_back(Marker(spot, "Hotdog_Postion", at));
  // Markers of one kind share a name, so the list is what tells them apart: entry 0 is the outer
  // place, 0.9 to the side, and entry 1 the inner one at 0.4.
  for (plat::Vec3 at : kPolibear) table->Polibear_Postion.push_back(Marker(spot, "Polibear_Postion", at));
  table->Cloud_Effect = Part(spot, "Cloud_Effect", kBed, kEffectSize);
  table->Behaviour_Massage = Part(spot, "Behaviour_Massage", kWishBubble, kMarkSize);
  // Active from the start inside a hidden parent, so showing the bubble shows its icon as well.
  table->Behaviour_Skill = Part(*table->Behaviour_Massage, "Behaviour_Skill", {}, kIconSize, true);
  table->Behaviour_Skill_Icon = Numbered("Wish_Skill", kSkills);
  // front() needs a filled list, so this follows the line above and relies on kSkills being more
  // than zero. The first icon is Wish_Skill_0.
  table->Behaviour_Skill->sprite = table->Behaviour_Skill_Icon.front();
  table->Hand_Massage = Part(spot, "Hand_Massage", kStaff, kMarkSize);
  table->Foot_Massage = Part(spot, "Foot_Massage", kStaff, kMarkSize);
  table->Skill_Object = Part(spot, "Skill_Object", kSkillIcon, kMarkSize);
  table->HardWorking_Effect = Part(spot, "HardWorking_Effect", kStaff, kMarkSize);
  table->Grade_Effect = Part(spot, "Grade_Effect", {}, kEffectSize);
  table->Timer = Part(spot, "Timer", kTimer, 1.0f);
  table->Timer->scale = kTimerScale;
  // Two fields differ only in case: Timer is the hidden bar as a whole, timer the fill inside it,
  // which appears along with the bar.
  table->timer = Part(*table->Timer, "Timer_Fill", {}, 1.0f, true);
  // The image has to be created before its sprite can be set through the arrow.
  table->timer->image.emplace();
  table->timer->image->sprite = "Timer_Fill";
  table->Speech_Box = Part(spot, "Speech_Box", kSpeechBox, kSpeechBoxSize);
  table->Speech_Text = Part(*table->Speech_Box, "Speech_Text", {}, 1.0f, true);
  // Part set the sprite to the object's name; clearing it leaves just the label.
  table->Speech_Text->sprite.clear();
  widgets::FitLabel(*table->Speech_Text, kSpeechText, widgets::TextStyle{}.Sized(18, 18).Smallest(11));
  table->Speech_Text->label->localised = false;
  table->m_Light = Part(spot, "m_Light", kWishBubble, kEffectSize);
}

}  // namespace

// Does nothing when the manager object, its component or the room is missing. Call it once per
// room, since a second run would add the parts and list entries again.
void BuildMassageRoom(Runtime& rt) {
  GameObject* managerObj = rt.sceneRoot()->Find("MassageManager");
  GameObject* room = rt.sceneRoot()->Find("Room_Massage");
  auto* manager = managerObj ? managerObj->GetComponent<MassageManager>() : nullptr;
  if (!manager || !room) return;
  for (int n = 0; n < MassageManager::kTables; ++n) {
    GameObject* spot = room->Find("Spot_Massage_Table_" + std::to_string(n));
    if (!spot) continue;
    BuildTable(*spot, n);
    // A missing spot is skipped, so list position equals table number only when all the spots are
    // found. The id set in BuildTable comes from n and is unaffected by gaps.
    manager->List_Massage.push_back(spot);
  }
  manager->Sprite_Mat = Numbered("Massage_Mat", layout::kLooks);
  manager->Sprite_Counter = Numbered("Massage_Counter", layout::kLooks);
  // Decor is visible at once, under a sprite named after the object; the numbered looks go into
  // the manager's lists beside it.
  auto decor = [room](const char* name, layout::Decor d) { return Part(*room, name, d.at, d.size, true); };
  manager->Object_Window = decor("Object_Window", layout::kWindow);
  manager->Sprite_Window = Numbered("Massage_Window", layout::kLooks);
  manager->Object_Frame = decor("Object_Frame", layout::kFrame);
  manager->Sprite_Frame = Numbered("Massage_Frame", layout::kLooks);
  manager->Object_Rug = decor("Object_Rug", layout::kRug);
  manager->Object_Rug->sortingOrder = -5;  // on the floor, under whoever walks over it
  manager->Sprite_Rug = Numbered("Massage_Rug", layout::kLooks);
  manager->Object_Pond = decor("Object_Pond", layout::kPond);
  manager->Sprite_Pond = Numbered("Massage_Pond", layout::kLooks);
  manager->Anim_Pond = Numbered("Massage_Pond_Anim", layout::kLooks);
  manager->Object_Prop = decor("Object_Prop", layout::kProp);
  manager->Sprite_Prop = Numbered("Massage_Prop", layout::kLooks);
  manager->Sprite_Popup_MassageStaff = Numbered("Massage_Staff_Portrait", layout::kStaffLooks);
  manager->Anims_MassageStaff = Numbered("Massage_Staff_Work", layout::kStaffLooks);
  // Shares kSkills with the wish icons of a table, so a skill number from 0 to 27 is a valid index
  // in both lists. The staff lists share kStaffLooks in the same way.
  manager->Sprite_Massage_Skill = Numbered("Massage_Skill", layout::kSkills);
  manager->Sprite_Massage_Rest = Numbered("Massage_Staff_Rest", layout::kStaffLooks);
  manager->Anims_Massage_Rest = Numbered("Massage_Staff_Rest_Anim", layout::kStaffLooks);
  // The manager gets no pointer to this light; the component added here is its only link to
  // behaviour.
  decor("MassageDoor_Light", layout::kDoorLight)->AddComponent<MassageDoor_Lighting>();
}
