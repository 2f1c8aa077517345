// System messages in the window: a refusal shows over the popup the player
// tapped in, and the message layer never takes the taps meant for what lies below.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/UI_Option.h"
#include "core/UI_Popup_Menu.h"
#include "core/UI_Popup_Rename.h"
#include "core/UI_Popup_Storename.h"
#include "playerdata/Json_UserData.h"
#include "playerdata/Json_GuideQuest.h"
#include "progression/GuideQuestManager.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "tables/Json_Skill_Massage.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "screens/StaffKind.h"
#include "screens/UI_Staff.h"
#include "playerdata/Json_TextData.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// The window tests here follow one path: a game on disk, a front end over its runtime,
// BootReturning, the popups left by the boot hidden, then clicks by object path. The first test
// needs no window and builds its layouts directly.
class WindowMessagesTest : public WindowHarness {};

// Where an item of this object or one of its descendants stands in the frame's order; -1 when none is drawn.
int LastDrawnUnder(const FrameLayout& layout, const GameObject* root) {
  // Later items are drawn over earlier ones, so the last match is the topmost. An object with
  // items at 4 and 9 gives 9, and comparing two roots' results tells which lies on top.
  int last = -1;
  const auto& items = layout.items();
  for (size_t i = 0; i < items.size(); ++i)
    for (const GameObject* o = items[i].object.get(); o; o = o->parent())
      if (o == root) last = int(i);
  return last;
}

// The message layer draws over the tutorial and the popups, and a tap on it
// reaches the control below.
TEST(FrameLayout, TheMessageLayerDrawsOverAllAndLetsTapsThrough) {
  Runtime rt;
  // Builds a root canvas whose place in the frame is decided by its sorting layer and its order
  // within that layer.
  auto canvas = [&](const char* name, const char* layer, int order) {
    GameObject* c = rt.CreateObject(name);
    c->sortingLayer = layer;
    c->sortingOrder = order;
    return c;
  };
  // The popups have order 100 and the messages order 0, so the message can come last only if the
  // layer counts before the order.
  GameObject* popups = canvas("PopupCanvas", "UI", 100);
  GameObject* button = popups->AddChild("Button_Buy");
  button->image.emplace();
  button->size = 2;
  button->button.emplace();
  GameObject* tutorial = canvas("Tutorial_Canvas", "Tutorial", 20);
  tutorial->AddChild("Dim")->image.emplace();
  GameObject* messages = canvas("Canvas_SystemMessage", kMessageLayer, 0);
  GameObject* panel = messages->AddChild("Panel_SystemMessage");
  panel->image.emplace();
  // The panel is larger than the button and neither is moved from the centre, so a tap at the
  // centre of the screen falls on both.
  panel->size = 3;
  auto layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  ASSERT_FALSE(layout.items().empty());
  EXPECT_EQ(layout.items().back().object.get(), panel) << "the message is drawn last";
  const float x = kScreenWidth / 2.0f, y = kScreenHeight / 2.0f;
  // The tutorial's Dim image also lies over the button, so it is switched off to leave the message
  // alone between the tap and the button.
  tutorial->SetActive(false);
  // A layout is a picture of one moment. It has to be built again after SetActive, or the hit test
  // would still see the old objects.
  layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  EXPECT_EQ(layout.HitTest(x, y), button) << "the button under the message takes the tap";
  // The same tap without the message must give the same button, which shows that the message made
  // no difference to it.
  messages->SetActive(false);
  layout = FrameLayout::Build(rt, CameraView{}, nullptr);
  EXPECT_EQ(layout.HitTest(x, y), button);
}

TEST_F(WindowMessagesTest, ARefusedPurchaseShowsItsMessageOverTheOpenPopups) {
  GameOnDisk game(TempFile("game_messages"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  // A popup still open after the boot could lie over the main scene's buttons and take the clicks
  // below.
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // Apples are plentiful and honor is zero, so the purchase can be refused for honor and not for
  // its price.
  ResourcesManager::instance->Value_Apple = 50000;
  ResourcesManager::instance->Value_Honor = 0;
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path); };
  const std::string detail = facility::kDetailPopups[facility::kMassage];

  ASSERT_TRUE(click("Btn_Facility"));
  ASSERT_TRUE(click(std::string(UI_Facility::kPopup) + "/Icon_Table_03"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail));
  auto* shown = UI_Facility_Menu_Detail_Massage::instance;
  ASSERT_NE(shown, nullptr);
  // With honor at 0 a positive requirement is sure to refuse the purchase. The same value is used
  // below to build the expected message.
  ASSERT_GT(shown->Field_03_Value, 0) << "the third mat needs honor";
  GameObject* banner = GameManager::instance->Canvas_SystemMessage;
  // The banner must be off before the click, or finding it on afterwards would prove nothing about
  // the refusal.
  ASSERT_FALSE(banner->activeInHierarchy());

  ASSERT_TRUE(click(detail + "/Button_Buy"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail)) << "a refused purchase keeps the detail open";
  ASSERT_TRUE(banner->activeInHierarchy());
  GameObject* text = GameManager::instance->SystemMessage->Find("Text_Message");
  ASSERT_NE(text, nullptr);
  // The number in the words comes from the popup's own requirement, so a change in the tables does
  // not break the test. A requirement of 5 reads "You need 5 honor!".
  EXPECT_EQ(text->label->text, "You need " + std::to_string(shown->Field_03_Value) + " honor!");

  // Draws the state as it is now, with no time added, so the layout read next includes the banner.
  fe.Frame(0);
  const FrameLayout& layout = fe.layout();
  const int popups = LastDrawnUnder(layout, game.rt.popups().canvas());
  const int message = LastDrawnUnder(layout, banner);
  // Without this check a popup canvas that drew nothing would count as -1, and any drawn message
  // would pass the comparison that follows.
  ASSERT_GE(popups, 0);
  EXPECT_GT(message, popups) << "the message is drawn after (over) every popup";
  const DrawItem* words = layout.Find(text);
  ASSERT_NE(words, nullptr);
  EXPECT_TRUE(OnScreen(words));
  const Rect wordsRect = words->rect;  // the capture draws a new frame

  const auto file = TempFile("message_over_popup.png");
  ASSERT_TRUE(ScreenCapture::CaptureToPng(file));
  auto pic = ReadPng(file);
  ASSERT_TRUE(pic);
  // Layout units become picture pixels through this factor. If the picture were half as wide as
  // the layout, k would be 0.5 and a rect at x 100 with width 60 would be cropped at 50 with width
  // 30. One factor serves both axes, so the picture must keep the screen's proportions.
  const float k = float(pic->w) / float(kScreenWidth);
  const Rect seen{wordsRect.x * k, wordsRect.y * k, wordsRect.w * k, wordsRect.h * k};
  // The layout only says where the words should be. Counting ink in the captured pixels shows that
  // they were really painted and not covered.
  EXPECT_GT(InkPixels(Crop(*pic, seen)), 40u) << "the message's words show in the picture";

  // The banner fades out and leaves the popup as it was.
  game.rt.RunFor(3.5);
  EXPECT_FALSE(banner->activeInHierarchy());
  EXPECT_TRUE(game.rt.popups().IsVisible(detail));
}

// Short of churu, Train says so over the staff detail; the button says what it does beside its price.
TEST_F(WindowMessagesTest, ATrainingShortOfChuruSaysSoOverTheStaffDetail) {
  GameOnDisk game(TempFile("game_messages_training"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // Takes away exactly the current balance, so the churu ends at 0 whatever the save started with.
  ResourcesManager::instance->Update_Churu("-", ResourcesManager::instance->Value_Churu, 0);
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path); };
  const std::string detail = MassageStaffKind::kDetailPopup;

  ASSERT_TRUE(click("Btn_Staff"));
  ASSERT_TRUE(click(std::string(UI_Staff::kPopup) + "/Row_Massage_0"));
  ASSERT_TRUE(game.rt.popups().IsVisible(detail));
  GameObject* train = game.rt.popups().Visible(detail)->Find("Btn_Training");
  ASSERT_TRUE(train && train->activeInHierarchy()) << "the first staff member can still be trained";
  // The literal English word holds because this game was started in English.
  EXPECT_EQ(train->Find("Text_Training")->label->text, "Train");
  ASSERT_TRUE(click(detail + "/Btn_Training"));
  // As with the refused purchase, the popup must stay open, or the order check below would have
  // nothing to compare the banner with.
  EXPECT_TRUE(game.rt.popups().IsVisible(detail));
  GameObject* banner = GameManager::instance->Canvas_SystemMessage;
  ASSERT_TRUE(banner->activeInHierarchy());
  GameObject* text = GameManager::instance->SystemMessage->Find("Text_Message");
  // The expected words are looked up by key in the game's own text table, so rewording the message
  // does not break the test.
  EXPECT_EQ(text->label->text, Json_TextData::Text("Popup_Churu_Message_00"));
  fe.Frame(0);
  EXPECT_GT(LastDrawnUnder(fe.layout(), banner), LastDrawnUnder(fe.layout(), game.rt.popups().canvas()));
  ExpectPainted(fe, "message_over_staff_detail.png");
}

// The name rule is said where the name is typed: a blank typed into the name
// is left out, and the popup says so before the player confirms.
TEST_F(WindowMessagesTest, ARenameFromTheMenuSaysBlanksAreLeftOutAndStoresTheNameWithout) {
  GameOnDisk game(TempFile("game_messages_rename"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path, 30); };
  const std::string naming = UI_Popup_Storename::kPopup;

  // Every click opens the popup that the next path begins with, so a missing step stops the test
  // at the click that follows it.
  ASSERT_TRUE(click("Btn_Menu"));
  ASSERT_TRUE(click(std::string(UI_Popup_Menu::kPopup) + "/Btn_Option"));
  ASSERT_TRUE(click(std::string(UI_Option::kPopup) + "/Btn_Rename"));
  ASSERT_TRUE(click(std::string(UI_Popup_Rename::kPopup) + "/Btn_Accept"));
  ASSERT_TRUE(game.rt.popups().IsVisible(naming));
  GameObject* hint = game.rt.popups().Visible(naming)->Find("Label_Message");
  EXPECT_NE(hint->label->text.find("Spaces are left out"), std::string::npos) << hint->label->text;
  // The field is clicked before the typing so that the text that follows goes to it.
  ASSERT_TRUE(click(naming + "/name_field"));
  PushText("Cozy Paws");
  PushKey(SDLK_RETURN);
  // The typed text and the Return key need frames to be handled. Confirming without them could
  // check the name before it has arrived.
  for (int i = 0; i < 3; ++i) fe.Frame(Runtime::kFixedStep);
  ASSERT_TRUE(click(naming + "/Btn_Confirm"));
  GameObject* field = game.rt.popups().Visible(naming)->Find("name_field");
  // Btn_Confirm only checks the name: "Cozy Paws" has become "CozyPaws" in the field, while the
  // popup is still open.
  EXPECT_EQ(field->inputField->text, "CozyPaws") << "the field shows the name as it will be kept";
  ExpectPainted(fe, "rename_checked.png");
  // This second button is the one that accepts the checked name. It closes the popup, and the save
  // then holds the same text as the field.
  ASSERT_TRUE(click(naming + "/Btn_Decision"));
  EXPECT_FALSE(game.rt.popups().IsVisible(naming));
  EXPECT_EQ(std::string(Json_UserData::instance->UserData->UserData_StoreName), "CozyPaws");
}

// The first guide quest's Go, clicked, shows the skill it names, its time as a
// duration, and Learn learns it.
TEST_F(WindowMessagesTest, TheFirstGuideGoShowsItsSkillAndLearnLearnsIt) {
  GameOnDisk game(TempFile("game_messages_guide"), SystemLanguage::English);
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  for (const std::string& shown : game.rt.popups().VisibleNames()) game.rt.popups().Hide(shown);
  // The pointer is checked before the next line reads through it, and the quest must be the first
  // one for the skill below to be the one it names.
  ASSERT_TRUE(GuideQuestManager::instance->cur_Guide);
  ASSERT_EQ(int(GuideQuestManager::instance->cur_Guide->index), GuideQuestManager::kFirstGuide);
  // A reference to the live table entry, not a copy, so the same object shows the change once
  // Learn has been clicked.
  auto& skill = *Json_Skill_Massage::instance->List_Skill_Massage[1];
  // The skill has to start unlearned, or the value 1 expected at the end could have been there all
  // along.
  ASSERT_EQ(int(skill.Skill_massage_get), 0);
  // Adds the full price to the balance, so the skill can be paid for whatever the save holds.
  ResourcesManager::instance->Update_Apple("+", int(skill.Skill_massage_buy), 0);
  Settle(fe);
  auto click = [&](const std::string& path) { return ClickPath(fe, game.rt, path, 10); };
  const std::string info = UI_Popup_Massage_Skill_Info::kPopup;

  ASSERT_TRUE(click("UI_Guide"));
  ASSERT_TRUE(click(std::string(GuideQuestManager::kPopup) + "/GuideQuest_Btn"));
  ASSERT_TRUE(game.rt.popups().IsVisible(info));
  GameObject* shown = game.rt.popups().Visible(info);
  // The table stores a text key, not the name itself, so it is resolved the same way before
  // comparing.
  EXPECT_EQ(shown->Find("Skill_Name")->label->text, Json_TextData::Text(skill.Skill_Massage_name));
  const std::string time = UI_Popup_Massage_Skill_Info::instance->Learning_Field_02_Value_Text->label->text;
  // A slash would mean the time was written as a date and not as a duration.
  EXPECT_EQ(time.find('/'), std::string::npos) << time;
  ExpectPainted(fe, "guide_go_skill.png");
  ASSERT_TRUE(click(info + "/Btn_Learn"));
  EXPECT_EQ(int(skill.Skill_massage_get), 1);
  EXPECT_FALSE(game.rt.popups().IsVisible(info));
}

}  // namespace
