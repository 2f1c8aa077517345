// The main scene's composition on the 720 x 1280 screen: the HUD bar on top,
// the menu bar at the bottom, the room between them with its furniture apart,
// the waiting line clear of the tables and the trash on the floor above the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/ScreenControl.h"
#include "progression/GuideQuestManager.h"
#include "shop/Data_Counter.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "guests/Pooling_Guest.h"
#include "guests/WaitingManager.h"
#include "platform/camera.h"
#include "platform/popup.h"
#include "support/GameFixture.h"

using plat::GameObject;

namespace {

struct Box {
  std::string name;
  float x0, y0, x1, y1;  // screen pixels, y down
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Within(float left, float top, float right, float bottom) const {
    return x0 >= left && y0 >= top && x1 <= right && y1 <= bottom;
  }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.name << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

plat::Vec3 DrawnScale(const GameObject& o) {
  plat::Vec3 s{1, 1, 1};
  for (const GameObject* a = &o; a; a = a->parent()) s = {s.x * std::fabs(a->scale.x), s.y * std::fabs(a->scale.y), 1};
  return s;
}

class Composition : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootToMain());
    for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
    RunFor(0.5);
    ASSERT_TRUE(plat::Camera::Main());
    pixelsPerUnit = plat::kScreenHeight / 2 / plat::Camera::Main()->orthographicSize;
    cameraY = plat::Camera::Main()->gameObject()->WorldPosition().y;
    hudBottom = Ui("HUD_Bar").y1;
    menuTop = Ui("Menu_Bar").y0;
  }
  // A world object as the camera shows it when it looks at the room centred on roomX.
  Box World(const GameObject& o, float roomX = 0) const {
    const plat::Vec3 c = o.WorldPosition();
    const plat::Vec3 s = DrawnScale(o);
    return World(o.name, c, o.size * s.x, o.size * s.y, roomX);
  }
  Box World(const std::string& name, plat::Vec3 c, float w, float h, float roomX = 0) const {
    const float sx = plat::kScreenWidth / 2 + (c.x - roomX) * pixelsPerUnit;
    const float sy = plat::kScreenHeight / 2 - (c.y - cameraY) * pixelsPerUnit;
    const float hw = w * pixelsPerUnit / 2, hh = h * pixelsPerUnit / 2;
    return {name, sx - hw, sy - hh, sx + hw, sy + hh};
  }
  // An object of the HUD canvas.
  Box Ui(const std::string& name) const {
    GameObject* o = rt.FindActive(name);
    EXPECT_TRUE(o) << name;
    if (!o) return {name, 0, 0, 0, 0};
    const plat::Vec3 c = o->WorldPosition();
    const plat::Vec3 s = DrawnScale(*o);
    float w = o->size * 100 * s.x, h = o->size * 100 * s.y;
    if (o->label && o->label->boxWidth > 0 && !o->image) w = o->label->boxWidth * s.x, h = o->label->boxHeight * s.y;
    const float sx = plat::kScreenWidth / 2 + c.x, sy = plat::kScreenHeight / 2 - c.y;
    return {name, sx - w / 2, sy - h / 2, sx + w / 2, sy + h / 2};
  }
  std::vector<Box> Tables() const {
    std::vector<Box> out;
    for (int i = 0; i < 6; ++i) out.push_back(World(*rt.FindActive("Spot_Massage_Table_" + std::to_string(i))));
    return out;
  }

  float pixelsPerUnit = 100, cameraY = 0, hudBottom = 0, menuTop = 0;
};

TEST_F(Composition, TheHudSitsOnItsBarsAndTheButtonsStandApart) {
  EXPECT_NEAR(Ui("HUD_Bar").y0, 0, 0.5) << "the HUD bar is at the top";
  EXPECT_NEAR(Ui("Menu_Bar").y1, plat::kScreenHeight, 0.5) << "the menu bar is at the bottom";
  for (const char* name : {"Icon_Apple", "Text_Apple", "Icon_Honor", "Text_Honor", "Icon_Churu", "Text_Churu"}) {
    const Box b = Ui(name);
    EXPECT_TRUE(b.Within(0, 0, plat::kScreenWidth, hudBottom)) << b;
  }
  std::vector<Box> buttons;
  for (const char* name : {"Btn_Facility", "Btn_Staff", "Btn_Promote", "Btn_Menu"}) buttons.push_back(Ui(name));
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(buttons[i].Within(0, menuTop, plat::kScreenWidth, plat::kScreenHeight)) << buttons[i];
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(buttons[i].Overlaps(buttons[j])) << buttons[i] << buttons[j];
  }
  // The amounts do not run into the next slot's icon.
  EXPECT_LE(Ui("Text_Apple").x1, Ui("Icon_Honor").x0);
  EXPECT_LE(Ui("Text_Honor").x1, Ui("Icon_Churu").x0);
}

// Each HUD button's caption sits on its small plate across the button's lower
// rim, under the icon (which keeps the middle down to a fifth of the button
// below its centre), and stays on the screen.
TEST_F(Composition, TheButtonCaptionsSitUnderTheirIcons) {
  for (const char* name : {"Btn_Facility", "Btn_Staff", "Btn_Promote", "Btn_Menu", "Button_Store"}) {
    const Box button = Ui(name);
    const Box tag = Ui(std::string(name) + "_Tag");
    const Box caption = Ui(std::string(name) + "_Caption");
    const float iconBottom = (button.y0 + button.y1) / 2 + (button.y1 - button.y0) * 0.2f;
    EXPECT_GE(tag.y0, iconBottom - 0.5f) << tag << " covers the icon of " << button;
    EXPECT_TRUE(caption.Within(tag.x0, tag.y0, tag.x1, tag.y1)) << caption << " leaves " << tag;
    EXPECT_TRUE(tag.Within(button.x0, button.y0 - 1, button.x1, plat::kScreenHeight)) << tag << " leaves " << button;
    GameObject* text = rt.FindActive(std::string(name) + "_Caption");
    ASSERT_TRUE(text && text->label);
    EXPECT_FALSE(text->label->text.empty()) << name << " has no caption";
    EXPECT_FALSE(rt.FindActive(name)->label && !rt.FindActive(name)->label->text.empty())
        << name << " still writes a caption over its icon";
  }
}

// The HUD's own buttons stand in its bar, clear of the amounts and of each
// other, so none sits over the room: the counter's staff and its total show whole.
TEST_F(Composition, TheGuideAndTheStoreStandInTheHudBar) {
  ASSERT_TRUE(GuideQuestManager::instance && GuideQuestManager::instance->UI_Guide);
  GuideQuestManager::instance->UI_Guide->SetActive(true);
  std::vector<Box> marks;
  for (const char* name : {"Icon_Apple", "Text_Apple", "Icon_Honor", "Text_Honor", "Icon_Churu", "Text_Churu",
                           "Icon_Wool", "Text_Wool", "UI_Guide", "Button_Store"}) {
    GameObject* o = rt.FindActive(name);
    if (!o && std::string(name).find("Wool") != std::string::npos) continue;  // before the hair shop opens
    marks.push_back(Ui(name));
    EXPECT_TRUE(marks.back().Within(0, 0, plat::kScreenWidth, hudBottom)) << marks.back();
  }
  for (size_t i = 0; i < marks.size(); ++i)
    for (size_t j = i + 1; j < marks.size(); ++j) EXPECT_FALSE(marks[i].Overlaps(marks[j])) << marks[i] << marks[j];
}

TEST_F(Composition, TheCountersTotalShowsBelowTheHudBar) {
  ASSERT_TRUE(MassageManager::instance && MassageManager::instance->Object_Counter);
  auto* counter = MassageManager::instance->Object_Counter->GetComponent<Data_Counter>();
  ASSERT_TRUE(counter && counter->Counter_Apple_Value && counter->Counter_Apple_Value->label);
  const GameObject& value = *counter->Counter_Apple_Value;
  const plat::Vec3 at = value.WorldPosition();
  const float textHeight = float(value.label->fontSize) / pixelsPerUnit;
  const Box total = World("the counter's total", at, 0, textHeight);
  EXPECT_GE(total.y0, hudBottom) << total;
}

TEST_F(Composition, TheMassageRoomsFurnitureStandsBetweenTheBarsWithoutOverlapping) {
  std::vector<Box> pieces = Tables();
  for (const char* name :
       {"Object_Counter", "Object_Window", "Object_Frame", "Object_Pond", "Object_Prop", "MassageDoor_Light"}) {
    GameObject* o = rt.FindActive(name);
    ASSERT_TRUE(o) << name;
    pieces.push_back(World(*o));
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i].Within(0, hudBottom, plat::kScreenWidth, menuTop)) << pieces[i];
    for (size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << pieces[i] << pieces[j];
  }
}

TEST_F(Composition, TheWaitingLineStaysClearOfTheTables) {
  ASSERT_TRUE(RunUntil([] { return !Pooling_Guest::instance->List_Guest.empty(); }, 60)) << "a guest comes in";
  GameObject* body = Pooling_Guest::instance->List_Guest.front()->Find("Body");
  ASSERT_TRUE(body);
  const float guest = body->size * DrawnScale(*body).y;
  EXPECT_EQ(body->animController.rfind("Guest_", 0), 0u)
      << "the body carries the guest's look: " << body->animController;
  const std::vector<Box> tables = Tables();
  for (size_t place = 0; place < 30; ++place) {
    for (float x : {WaitingManager::kLineMinX, WaitingManager::kLineMaxX}) {
      for (float y : {WaitingManager::PlaceY(place, true), WaitingManager::PlaceY(place, false)}) {
        const Box g = World("guest at place " + std::to_string(place), {x + WaitingManager::ColumnOffset(place), y, 0},
                            guest, guest);
        for (const Box& t : tables) EXPECT_FALSE(g.Overlaps(t)) << g << t;
        EXPECT_GE(g.y0, hudBottom) << g;
      }
    }
  }
}

// A long line, as timed invitations and the marketing staff bring it, stands
// on the floor: below the HUD bar, clear of the boost offer and of the tables,
// each guest's face showing past its neighbours; it moves up the same way.
TEST_F(Composition, ALongWaitingLineStaysReadableOnTheFloor) {
  ASSERT_TRUE(RunUntil([] { return !Pooling_Guest::instance->List_Guest.empty(); }, 60)) << "a guest comes in";
  GameObject* body = Pooling_Guest::instance->List_Guest.front()->Find("Body");
  ASSERT_TRUE(body && GameManager::instance && GameManager::instance->UI_Boost);
  const float guest = body->size * DrawnScale(*body).y;
  GameManager::instance->UI_Boost->SetActive(true);
  GameManager::instance->UI_Boost->scale = {1, 1, 1};
  const Box boost = Ui("Boost_Plate");
  const std::vector<Box> tables = Tables();
  auto& line = WaitingManager::instance->List_Waiting;
  std::vector<GameObject*> waiting;
  for (int i = 0; i < 12; ++i) {
    waiting.push_back(rt.CreateObject("Waiting_" + std::to_string(i)));
    waiting.back()->position = {-1.7f, -2.0f, 0};  // in from the floor, as from the door
    WaitingManager::instance->Enter_Waiting(waiting.back());
  }
  auto check = [&](const std::string& when) {
    std::vector<Box> boxes;
    for (GameObject* g : waiting)
      if (std::find(line.begin(), line.end(), g) != line.end())
        boxes.push_back(World(g->name, g->WorldPosition(), guest, guest));
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& g = boxes[i];
      EXPECT_TRUE(g.Within(0, hudBottom, plat::kScreenWidth, menuTop)) << when << g;
      EXPECT_FALSE(g.Overlaps(boost)) << when << g << boost;
      for (const Box& t : tables) EXPECT_FALSE(g.Overlaps(t)) << when << g << t;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& h = boxes[j];
        const float shared = std::max(0.f, std::min(g.x1, h.x1) - std::max(g.x0, h.x0)) *
                             std::max(0.f, std::min(g.y1, h.y1) - std::max(g.y0, h.y0));
        EXPECT_LE(shared, 0.5f * (g.x1 - g.x0) * (g.y1 - g.y0)) << when << g << h;
      }
    }
    return boxes.size();
  };
  RunFor(10);  // a walk of 1 unit a second
  EXPECT_EQ(check("after joining: "), waiting.size());
  // The head goes; the rest move up, and a guest stepping into the column before keeps its sway.
  while (line.front() != waiting.front()) WaitingManager::instance->Next_Guest();
  WaitingManager::instance->Next_Guest();
  RunFor(10);
  EXPECT_EQ(check("after a move-up: "), waiting.size() - 1);
  const size_t fifth = size_t(std::find(line.begin(), line.end(), waiting[5]) - line.begin());
  EXPECT_NEAR(waiting[5]->WorldPosition().y, WaitingManager::PlaceY(fifth, false), 1e-3);
  EXPECT_GE(waiting[5]->WorldPosition().x, WaitingManager::kLineMinX + WaitingManager::ColumnOffset(fifth) - 1e-3);
  EXPECT_LE(waiting[5]->WorldPosition().x, WaitingManager::kLineMaxX + WaitingManager::ColumnOffset(fifth) + 1e-3);
}

// The boost offer keeps a band of its own: in every room no piece of the room
// (shown or still to buy) reaches into it.
TEST_F(Composition, NoRoomPieceSitsInTheBoostOffersBand) {
  ASSERT_TRUE(GameManager::instance && GameManager::instance->UI_Boost);
  GameManager::instance->UI_Boost->SetActive(true);
  GameManager::instance->UI_Boost->scale = {1, 1, 1};
  const Box boost = Ui("Boost_Plate");
  const Box band{"the boost offer's band", 0, boost.y0, float(plat::kScreenWidth), boost.y1};
  EXPECT_GE(boost.y0, hudBottom);
  EXPECT_LE(boost.y1, menuTop);
  const float halfRoom = ScreenControl::Room_X(ScreenControl::kRestRoom) / 2;
  int seen = 0;
  for (int room : {ScreenControl::kMassageRoom, ScreenControl::kRestRoom, ScreenControl::kHairRoom}) {
    const float roomX = ScreenControl::Room_X(room);
    for (GameObject* o : rt.AllActiveObjects()) {
      if (o->sortingLayer != "Room_Main" || std::fabs(o->WorldPosition().x - roomX) > halfRoom) continue;
      const Box b = World(*o, roomX);
      EXPECT_FALSE(b.Overlaps(band)) << "room " << room << ": " << b << band;
      ++seen;
    }
  }
  EXPECT_GT(seen, 30);
  // Pieces a shop buys later keep clear of it too.
  ASSERT_TRUE(HairManager::instance && RestManager::instance);
  const float hairX = ScreenControl::Room_X(ScreenControl::kHairRoom),
              restX = ScreenControl::Room_X(ScreenControl::kRestRoom);
  for (auto [piece, roomX] : {std::pair{HairManager::instance->Object_Hair_Train, hairX},
                              std::pair{HairManager::instance->Object_Hair_Rail, hairX},
                              std::pair{HairManager::instance->Object_Hair_Prop, hairX},
                              std::pair{RestManager::instance->Object_Restroom_FaceRug, restX}}) {
    ASSERT_TRUE(piece);
    piece->SetActive(true);
    EXPECT_FALSE(World(*piece, roomX).Overlaps(band)) << World(*piece, roomX) << band;
  }
}

TEST_F(Composition, ABoughtTableShowsTheTableAndAnUnboughtPlaceOnlyAFaintHint) {
  // A new shop: the first table is bought for it, the other five are places to buy.
  for (int i = 0; i < 6; ++i) {
    GameObject* spot = rt.FindActive("Spot_Massage_Table_" + std::to_string(i));
    ASSERT_TRUE(spot) << i;
    GameObject* mat = spot->Find("Mat");
    ASSERT_TRUE(mat) << i;
    GameObject* table = mat->Find("Table");
    ASSERT_TRUE(table) << i;
    if (i == 0) {
      EXPECT_TRUE(spot->sprite.empty()) << "the placeholder gave way";
      EXPECT_TRUE(table->activeInHierarchy());
      EXPECT_EQ(table->sprite, "Massage_Table");
      EXPECT_EQ(mat->sprite.rfind("Massage_Mat_", 0), 0u) << mat->sprite;
      EXPECT_LT(table->sortingOrder, mat->sortingOrder) << "the mat lies on the table";
    } else {
      EXPECT_EQ(spot->sprite, "Table_Placeholder") << i;
      EXPECT_LT(spot->color.a, 0.8f) << i;
      EXPECT_FALSE(table->activeInHierarchy()) << "no table stands on an unbought place " << i;
    }
  }
}

TEST_F(Composition, TrashLiesOnTheFloorAboveTheMenu) {
  ASSERT_TRUE(ItemManager::instance && Pooling_Item::instance);
  int made = 0;
  for (int i = 0; i < 40; ++i) made += ItemManager::instance->Create_Trash();
  ASSERT_GT(made, 10);
  std::vector<Box> tables = Tables();
  int checked = 0;
  for (const auto& piece : Pooling_Item::instance->Panel_Trash->children()) {
    if (!piece->activeInHierarchy()) continue;
    const float x = piece->WorldPosition().x;
    // Each piece is seen with the room it lies in.
    float roomX = ScreenControl::Room_X(ScreenControl::kMassageRoom);
    for (int room : {ScreenControl::kRestRoom, ScreenControl::kHairRoom})
      if (std::fabs(x - ScreenControl::Room_X(room)) < std::fabs(x - roomX)) roomX = ScreenControl::Room_X(room);
    const Box b = World(*piece, roomX);
    EXPECT_TRUE(b.Within(0, hudBottom, plat::kScreenWidth, menuTop)) << b;
    if (roomX == ScreenControl::Room_X(ScreenControl::kMassageRoom)) {
      for (const Box& t : tables) EXPECT_FALSE(b.Overlaps(t)) << "trash on a table: " << b << t;
    }
    ++checked;
  }
  EXPECT_EQ(checked, made);
}

}  // namespace
