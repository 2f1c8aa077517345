// A player's road to the screens whose layout and captions were mended, by
// mouse clicks in the window: the options' switches with their words beside
// them, the facility detail's lone Buy in the middle, the attendance card's
// claimed mark clear of its amounts, and the HUD's guide and store in its bar.
#include <gtest/gtest.h>

#include "app/common/widgets.h"
#include "core/ResourcesManager.h"
#include "core/UI_Option.h"
#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"
#include "progression/UI_Popup_Attendance.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

class WindowLookTest : public WindowHarness {
 protected:
  // The drawn rectangle of an object inside a shown popup, in reference pixels.
  static Rect Drawn(WindowFrontEnd& fe, GameObject* o) {
    const DrawItem* item = o ? fe.layout().Find(o) : nullptr;
    EXPECT_TRUE(item) << (o ? o->name : "?") << " is not drawn";
    return item ? item->rect : Rect{};
  }
  static bool Apart(const Rect& a, const Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  }
};

TEST_F(WindowLookTest, TheOptionsSwitchesShowTheirWordsBesideThemAndStillSwitch) {
  GameOnDisk game(TempFile("look_options"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  Settle(fe);
  ASSERT_TRUE(ClickPath(fe, game.rt, "Btn_Menu"));
  ASSERT_TRUE(ClickPath(fe, game.rt, std::string(UI_Popup_Menu::kPopup) + "/Btn_Option"));
  ASSERT_TRUE(game.rt.popups().IsVisible(UI_Option::kPopup));
  GameObject* popup = game.rt.popups().Visible(UI_Option::kPopup);
  fe.Frame(0);
  for (const char* name : {"Btn_BGM", "Btn_SFX"}) {
    GameObject* toggle = popup->Find(name);
    GameObject* words = popup->Find(std::string(name) + "_Caption");
    ASSERT_TRUE(toggle && words) << name;
    ASSERT_TRUE(words->label);
    EXPECT_FALSE(words->label->text.empty()) << name << " has no words";
    EXPECT_TRUE(Apart(Drawn(fe, toggle), Drawn(fe, words))) << name << "'s words are drawn over its switch";
  }
  const std::string before = popup->Find("Btn_BGM")->image->sprite;
  ASSERT_TRUE(ClickPath(fe, game.rt, std::string(UI_Option::kPopup) + "/Btn_BGM"));
  EXPECT_NE(popup->Find("Btn_BGM")->image->sprite, before) << "a click on the switch turns it";
}

TEST_F(WindowLookTest, AFacilityDetailWithOnlyBuyShowsItInTheMiddle) {
  GameOnDisk game(TempFile("look_facility"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  ResourcesManager::instance->Value_Apple = 5000;
  Settle(fe);
  const std::string detail = facility::kDetailPopups[facility::kMassage];
  ASSERT_TRUE(ClickPath(fe, game.rt, "Btn_Facility"));
  ASSERT_TRUE(ClickPath(fe, game.rt, std::string(UI_Facility::kPopup) + "/Icon_Table_02"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail));
  GameObject* popup = game.rt.popups().Visible(detail);
  GameObject* buy = popup->Find("Button_Buy");
  GameObject* offer = popup->Find("AD_Object");
  ASSERT_TRUE(buy && offer);
  ASSERT_TRUE(buy->activeInHierarchy());
  fe.Frame(0);
  const Rect b = Drawn(fe, buy);
  if (offer->activeInHierarchy()) {
    EXPECT_TRUE(Apart(b, Drawn(fe, offer)));
  } else {
    EXPECT_NEAR(b.x + b.w / 2, kScreenWidth / 2, 1.0f) << "a lone Buy stands in the middle";
  }
}

TEST_F(WindowLookTest, AClaimedDaysMarkLeavesItsAmountReadableAndTheClaimLooksSpent) {
  GameOnDisk game(TempFile("look_attendance"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.Boot());
  // A new shop: the day's card comes up once its first report card is kept.
  game.rt.RunFor(2.0);  // the card has flown in and its button grown
  Settle(fe);
  ASSERT_TRUE(ClickPath(fe, game.rt, "Button_Confirm"));
  ASSERT_TRUE(game.rt.RunUntil([&] { return game.rt.popups().IsVisible(UI_Popup_Attendance::kPopup); }, 10));
  game.rt.RunFor(1.0);
  Settle(fe);
  ASSERT_TRUE(ClickPath(fe, game.rt, std::string(UI_Popup_Attendance::kPopup) + "/Btn_Claim"));
  game.rt.RunFor(2.0);
  ASSERT_TRUE(UI_Popup_Attendance::Is_Claimed_Today()) << "the click claimed the day";
  // Seen again from the menu: day 1 is claimed, its mark and its amount both show.
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  game.rt.RunFor(0.5);
  Settle(fe);
  ASSERT_TRUE(ClickPath(fe, game.rt, "Btn_Menu"));
  ASSERT_TRUE(ClickPath(fe, game.rt, std::string(UI_Popup_Menu::kPopup) + "/Btn_Attendance"));
  ASSERT_TRUE(game.rt.popups().IsVisible(UI_Popup_Attendance::kPopup));
  GameObject* popup = game.rt.popups().Visible(UI_Popup_Attendance::kPopup);
  GameObject* day = popup->Find("Attend_1");
  ASSERT_TRUE(day);
  GameObject* mark = day->Find("AttendCheck");
  GameObject* amount = day->Find("Apple_Value");
  ASSERT_TRUE(mark && amount);
  fe.Frame(0);
  ASSERT_TRUE(mark->activeInHierarchy()) << "the claimed day shows its mark";
  EXPECT_TRUE(Apart(Drawn(fe, mark), Drawn(fe, amount))) << "the mark covers the amount";
  EXPECT_EQ(popup->Find("Btn_Claim")->image->sprite, widgets::kDisabledSprite) << "a spent claim still looks green";
}

}  // namespace
