#include "app/common/core_popups.h"

#include <functional>
#include <string>

#include "core/CheatManager.h"
#include "core/FrameChecker.h"
#include "core/GameManager.h"
#include "core/GetText.h"
#include "core/LocalizationFontSetter.h"
#include "core/TextManager.h"
#include "core/UI_Option.h"
#include "core/UI_Option_Btn_Language.h"
#include "core/UI_Option_Language.h"
#include "core/UI_Popup_Cheat.h"
#include "core/UI_Popup_Menu.h"
#include "core/UI_Popup_Rename.h"
#include "core/UI_Popup_Storename.h"
#include "platform/popup.h"
#include "services/ADManager.h"

using plat::GameObject;
using plat::Runtime;
using plat::Vec3;

namespace {

// Popup geometry, in pixels from the screen's centre (y up); sizes in hundreds of pixels.
namespace layout {
constexpr Vec3 kPanelScale{6.4f, 9.6f, 1};
constexpr Vec3 kSmallPanelScale{5.8f, 3.6f, 1};
constexpr Vec3 kButtonScale{2.6f, 0.8f, 1};
constexpr float kColumnX[] = {-150, 150};
constexpr float kFirstRowY = 330;
constexpr float kRowStep = 105;
constexpr Vec3 kCloseButton{0, -420, 0};
constexpr Vec3 kTopLine{0, 410, 0};
constexpr Vec3 kMessage{0, 60, 0};
constexpr Vec3 kLeft{-130, -110, 0};
constexpr Vec3 kRight{130, -110, 0};
constexpr Vec3 kField{0, 10, 0};
constexpr Vec3 kPointOffset{110, 30, 0};
constexpr float kPointSize = 0.25f;
constexpr int kFontKr = 28, kFontEn = 26;
}  // namespace layout

Vec3 Cell(int index) {
  return {layout::kColumnX[index % 2], layout::kFirstRowY - layout::kRowStep * float(index / 2), 0};
}

void Panel(GameObject& root, Vec3 scale = layout::kPanelScale) {
  GameObject* panel = root.AddChild("Popup_Panel");
  panel->image.emplace();
  panel->image->sprite = "Popup_Panel";
  panel->scale = scale;
}

// A label filled from the text table, refreshed with every other on a language change.
GameObject* Text(GameObject& parent, const std::string& name, const std::string& key, Vec3 at) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->label.emplace();
  obj->label->fontSize = layout::kFontKr;
  obj->tag = TextManager::kTag;
  obj->AddComponent<GetText>()->text_id = key;
  auto* font = obj->AddComponent<LocalizationFontSetter>();
  font->FontSize_Kr = layout::kFontKr;
  font->FontSize_EN = layout::kFontEn;
  return obj;
}

GameObject* Plain(GameObject& parent, const std::string& name, const std::string& text, Vec3 at) {
  GameObject* obj = parent.AddChild(name);
  obj->position = at;
  obj->label.emplace();
  obj->label->text = text;
  obj->label->fontSize = layout::kFontKr;
  return obj;
}

// The label's font shrinks with the plate's height, so its size makes up for it.
GameObject* Clickable(GameObject* obj, std::function<void()> onClick, const std::string& sprite = "Popup_Button") {
  obj->image.emplace();
  obj->image->sprite = sprite;
  obj->button.emplace();
  obj->button->AddListener(std::move(onClick));
  obj->scale = layout::kButtonScale;
  obj->label->fontSize = int(float(obj->label->fontSize) / layout::kButtonScale.y);
  if (auto* font = obj->GetComponent<LocalizationFontSetter>()) {
    font->FontSize_Kr = obj->label->fontSize;
    font->FontSize_EN = int(float(layout::kFontEn) / layout::kButtonScale.y);
  }
  return obj;
}

GameObject* TextButton(GameObject& parent, const std::string& name, const std::string& key, Vec3 at,
                       std::function<void()> onClick) {
  return Clickable(Text(parent, name, key, at), std::move(onClick));
}

GameObject* PlainButton(GameObject& parent, const std::string& name, const std::string& text, Vec3 at,
                        std::function<void()> onClick) {
  return Clickable(Plain(parent, name, text, at), std::move(onClick));
}

GameObject* Field(GameObject& parent, const std::string& name, Vec3 at) {
  GameObject* obj = Plain(parent, name, "", at);
  obj->image.emplace();
  obj->image->sprite = "Input_Field";
  obj->inputField.emplace();
  obj->scale = layout::kButtonScale;
  return obj;
}

GameObject* Point(GameObject& button) {
  GameObject* point = button.AddChild("Notice_Point");
  point->image.emplace();
  point->image->sprite = "Notice_Point";
  point->position = layout::kPointOffset;
  point->size = layout::kPointSize;
  point->SetActive(false);
  return point;
}

void Hide(const char* popup) { Runtime::Current().popups().Hide(popup); }

void RegisterMenu(Runtime& rt) {
  rt.popups().Register(UI_Popup_Menu::kPopup, [](GameObject& root) {
    Panel(root);
    auto* menu = root.AddComponent<UI_Popup_Menu>();
    auto entry = [&](int cell, const char* name, const char* key, void (UI_Popup_Menu::*handler)()) {
      return TextButton(root, name, key, Cell(cell), [menu, handler] { (menu->*handler)(); });
    };
    menu->Dictionary_Point = Point(*entry(0, "Btn_Dictionary", "Popup_Menu_Button_Dictionary",
                                          &UI_Popup_Menu::UI_Popup_Dictionary));
    GameObject* quest = entry(1, "Btn_Quest", "Popup_Menu_Button_Quest", &UI_Popup_Menu::UI_Popup_Quest);
    menu->Achievement_Quest_Point = Point(*quest);
    menu->Daily_Quest_Point = Point(*quest);
    menu->Daily_Quest_Point->name = "Daily_Point";
    menu->Daily_Quest_Point->position.y = -layout::kPointOffset.y;
    entry(2, "Btn_Rank", "Popup_Menu_Button_Rank", &UI_Popup_Menu::UI_Rank);
    entry(3, "Btn_Option", "Popup_Menu_Button_Option", &UI_Popup_Menu::UI_Option);
    entry(4, "Btn_Attendance", "Popup_Menu_Button_Attendance", &UI_Popup_Menu::UI_Popup_Attend);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", layout::kCloseButton,
               [] { Hide(UI_Popup_Menu::kPopup); });
  });
}

void RegisterOption(Runtime& rt) {
  rt.popups().Register(UI_Option::kPopup, [](GameObject& root) {
    Panel(root);
    auto* option = root.AddComponent<UI_Option>();
    auto call = [option](void (UI_Option::*handler)()) { return [option, handler] { (option->*handler)(); }; };
    option->Text_GameVer = Plain(root, "Text_GameVer", "", layout::kTopLine);
    option->Text_StoreName = Plain(root, "Text_StoreName", "", {});
    option->Text_Dday = Plain(root, "Text_Dday", "", {});
    option->Btn_BGM = TextButton(root, "Btn_BGM", "Popup_Option_Button_BGM", Cell(0), call(&UI_Option::BGM_Switch));
    option->Sprite_BGM = {"Switch_On", "Switch_Off"};
    option->Btn_SFX = TextButton(root, "Btn_SFX", "Popup_Option_Button_SFX", Cell(1), call(&UI_Option::SFX_Switch));
    option->Sprite_SFX = {"Switch_On", "Switch_Off"};
    TextButton(root, "Btn_Language", "Popup_Option_Button_Language", Cell(2),
               call(&UI_Option::Translation_Language));
    TextButton(root, "Btn_Rename", "Popup_Option_Button_Rename", Cell(3), call(&UI_Option::Open_Rename));
    option->FB_Btn =
        TextButton(root, "FB_Btn", "Popup_Option_Button_Facebook", Cell(4), call(&UI_Option::FB_Connect));
    TextButton(root, "Btn_Cloud", "Popup_Option_Button_Cloud", Cell(5), call(&UI_Option::Cloud_Save));
    option->FB_Status = Plain(root, "FB_Status", "", Cell(6) + Vec3{150, 0, 0});
    option->_cheat = TextButton(root, "Btn_Cheat", "Popup_Option_Button_Cheat", Cell(8), [] {
      if (CheatManager::instnace) CheatManager::instnace->Open_Cheat();
    });
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", layout::kCloseButton, [option] {
      option->Hide_Banner();
      Hide(UI_Option::kPopup);
    });
  });
}

void RegisterLanguage(Runtime& rt) {
  rt.popups().Register(UI_Option_Language::kPopup, [](GameObject& root) {
    Panel(root, layout::kSmallPanelScale);
    auto* chooser = root.AddComponent<UI_Option_Language>();
    struct Choice {
      int id;
      const char* name;
      const char* caption;
      Vec3 at;
    };
    for (Choice c : {Choice{0, "Btn_Language_Kr", "한국어", layout::kLeft},
                     Choice{1, "Btn_Language_En", "English", layout::kRight}}) {
      GameObject* button = PlainButton(root, c.name, c.caption, c.at, [chooser, id = c.id] {
        chooser->Translation_Language(id);
      });
      auto* language = button->AddComponent<UI_Option_Btn_Language>();
      language->location_id = c.id;
      language->btn_sprite = {"Btn_Language_Selected", "Btn_Language"};
      chooser->Btn_Languages.push_back(button);
    }
  });
}

void RegisterRename(Runtime& rt) {
  rt.popups().Register(UI_Popup_Rename::kPopup, [](GameObject& root) {
    Panel(root, layout::kSmallPanelScale);
    Text(root, "Label_Message", "Popup_Rename_Content_00", layout::kMessage);
    auto* rename = root.AddComponent<UI_Popup_Rename>();
    TextButton(root, "Btn_Accept", "Popup_Rename_Button_00", layout::kLeft, [rename] { rename->Rename_ViewAd(); });
    rename->Btn_Cancle =
        TextButton(root, "Btn_Cancle", "Popup_Rename_Button_01", layout::kRight, [rename] { rename->Rename_Cancle(); });
  });
}

void RegisterStoreName(Runtime& rt) {
  rt.popups().Register(UI_Popup_Storename::kPopup, [](GameObject& root) {
    Panel(root, layout::kSmallPanelScale);
    Text(root, "Label_Message", "Popup_Shop_Name_Content_00", layout::kMessage + Vec3{0, 40, 0});
    auto* naming = root.AddComponent<UI_Popup_Storename>();
    naming->name_field = Field(root, "name_field", layout::kField);
    naming->Btn_Confirm =
        TextButton(root, "Btn_Confirm", "Popup_Shop_Name_Button_00", layout::kLeft, [naming] { naming->Confirm_Name(); });
    naming->Sprite_Confirm = {"Popup_Button", "Popup_Button_Passed"};
    naming->Btn_Decision = TextButton(root, "Btn_Decision", "Popup_Shop_Name_Button_01", layout::kRight,
                                      [naming] { naming->Decision_StoreName(); });
    naming->Btn_Decision->SetActive(false);
  });
}

// Developer texts are fixed English labels: the menu is for the people who build the game.
void RegisterCheat(Runtime& rt) {
  rt.popups().Register(CheatManager::kPopup, [](GameObject& root) {
    Panel(root);
    auto* cheat = root.AddComponent<UI_Popup_Cheat>();
    auto call = [cheat](auto handler) { return [cheat, handler] { (cheat->*handler)(); }; };
    GameObject* tabs = root.AddChild("Cheat_Tabs");
    for (int id = 0; id < 4; ++id)
      PlainButton(*tabs, "Btn_Page_0" + std::to_string(id + 1), "Page " + std::to_string(id + 1),
                  Vec3{-240.0f + 160.0f * float(id), layout::kTopLine.y, 0},
                  [cheat, id] { cheat->Select_Cheat_Page(id); });

    cheat->Cheat_Menu = root.AddChild("Cheat_Menu");
    struct Action {
      const char* name;
      const char* caption;
      void (UI_Popup_Cheat::*handler)();
    };
    auto page = [&](const char* name, std::initializer_list<Action> actions) {
      GameObject* p = cheat->Cheat_Menu->AddChild(name);
      int cell = 0;
      for (const Action& a : actions) PlainButton(*p, a.name, a.caption, Cell(cell++), call(a.handler));
      return p;
    };
    cheat->Cheat_Menu_01 = page("Cheat_Menu_01", {{"Btn_Money", "Resources", &UI_Popup_Cheat::Cheat_Money},
                                                  {"Btn_Special", "Special guests", &UI_Popup_Cheat::Cheat_SpecialGuest},
                                                  {"Btn_BusinessLv", "Business levels",
                                                   &UI_Popup_Cheat::Cheat_BusinessStaffLvEditor},
                                                  {"Btn_Daily", "Daily done", &UI_Popup_Cheat::Daily_Complete},
                                                  {"Btn_Achievement", "Achievements done",
                                                   &UI_Popup_Cheat::Achievement_Complete}});
    cheat->Cheat_Menu_02 = page("Cheat_Menu_02", {{"Btn_Dictionary", "Whole dictionary",
                                                   &UI_Popup_Cheat::Get_All_Dictionary},
                                                  {"Btn_Report", "Every report", &UI_Popup_Cheat::Cheat_Get_Report},
                                                  {"Btn_Massage_Object", "Massage objects",
                                                   &UI_Popup_Cheat::Cheat_GetAll_Massage_Object},
                                                  {"Btn_Hair_Object", "Hair objects",
                                                   &UI_Popup_Cheat::Cheat_GetAll_Hair_Object},
                                                  {"Btn_Rest_Object", "Rest objects",
                                                   &UI_Popup_Cheat::Cheat_GetAll_Restroom_Object},
                                                  {"Btn_Skill", "Every skill", &UI_Popup_Cheat::Cheat_GetAll_MassageSkill}});
    cheat->Cheat_Menu_03 = page("Cheat_Menu_03", {{"Btn_ClearTired", "Clear tiredness",
                                                   &UI_Popup_Cheat::Cheat_AllStaff_ClearTired},
                                                  {"Btn_MaxTired", "Max tiredness",
                                                   &UI_Popup_Cheat::Cheat_AllStaff_MaxTired},
                                                  {"Btn_Trash", "Make trash", &UI_Popup_Cheat::Cheat_CreateTrash},
                                                  {"Btn_Day", "Day", &UI_Popup_Cheat::Cheat_Daytime},
                                                  {"Btn_Night", "Night", &UI_Popup_Cheat::Cheat_Nighttime},
                                                  {"Btn_Waiting", "Empty the line",
                                                   &UI_Popup_Cheat::Remove_Wating_Guest}});
    cheat->Cheat_Menu_04 = page("Cheat_Menu_04", {{"Btn_FrameCheck", "Frame time", &UI_Popup_Cheat::Toggle_FrameCheck},
                                                  {"Btn_Restart", "Restart", &UI_Popup_Cheat::Force_Restart},
                                                  {"Btn_Quit", "Save and quit", &UI_Popup_Cheat::Force_Quit},
                                                  {"Btn_Reset", "Reset all data", &UI_Popup_Cheat::Cheat_Data_Reset},
                                                  {"Btn_Ad", "", &UI_Popup_Cheat::Cheat_AD_OnOff},
                                                  {"Btn_Waterpark_Spawn", "Water park: guest in",
                                                   &UI_Popup_Cheat::Waterpark_Spawn},
                                                  {"Btn_Waterpark_Release", "Water park: guest out",
                                                   &UI_Popup_Cheat::Waterpark_Release}});
    cheat->Cheat_Ad_Text = cheat->Cheat_Menu_04->Find("Btn_Ad");
    cheat->Cheat_Ad_Text->label->text =
        !ADManager::instance || ADManager::instance->Cheat_Ad ? "Show AD : True" : "Show AD : False";
    for (GameObject* p : {cheat->Cheat_Menu_02, cheat->Cheat_Menu_03, cheat->Cheat_Menu_04}) p->SetActive(false);

    auto subPage = [&](const char* name) {
      GameObject* p = root.AddChild(name);
      PlainButton(*p, "Btn_Back", "Back", layout::kCloseButton + Vec3{0, 105, 0},
                  call(&UI_Popup_Cheat::Cheat_Menu_Page));
      p->SetActive(false);
      return p;
    };
    cheat->Cheat_Menu_Money = subPage("Cheat_Menu_Money");
    struct Grant {
      const char* field;
      GameObject* UI_Popup_Cheat::*slot;
      void (UI_Popup_Cheat::*handler)();
    };
    int cell = 0;
    for (Grant g : {Grant{"cheat_apple", &UI_Popup_Cheat::cheat_apple, &UI_Popup_Cheat::Get_Cheat_Apple},
                    Grant{"cheat_honor", &UI_Popup_Cheat::cheat_honor, &UI_Popup_Cheat::Get_Cheat_Honor},
                    Grant{"cheat_churu", &UI_Popup_Cheat::cheat_churu, &UI_Popup_Cheat::Get_Cheat_Churu},
                    Grant{"cheat_wool", &UI_Popup_Cheat::cheat_wool, &UI_Popup_Cheat::Get_Cheat_Wool}}) {
      cheat->*g.slot = Field(*cheat->Cheat_Menu_Money, g.field, Cell(cell++));
      PlainButton(*cheat->Cheat_Menu_Money, std::string("Btn_") + g.field, "Grant", Cell(cell++), call(g.handler));
    }
    cheat->Cheat_Menu_Special = subPage("Cheat_Menu_Special");
    cell = 0;
    for (Action a : {Action{"Btn_HumanBird", "Human bird", &UI_Popup_Cheat::Spawn_Cheat_Humanbird},
                     Action{"Btn_EmperorNyang", "Emperor cat", &UI_Popup_Cheat::Spawn_Cheat_EmeperorNyang},
                     Action{"Btn_Hotdog", "Hot dog", &UI_Popup_Cheat::Spawn_Cheat_Hotdog},
                     Action{"Btn_Giraffe", "Giraffe", &UI_Popup_Cheat::Spawn_Cheat_Giraffe},
                     Action{"Btn_Polibear", "Polar bear", &UI_Popup_Cheat::Spawn_Cheat_Polibear},
                     Action{"Btn_Spacerabbit", "Space rabbit", &UI_Popup_Cheat::Spawn_Cheat_Spacerabbit}})
      PlainButton(*cheat->Cheat_Menu_Special, a.name, a.caption, Cell(cell++), call(a.handler));
    cheat->Cheat_Menu_BusinessLv = subPage("Cheat_Menu_BusinessLv");
    GameObject* UI_Popup_Cheat::*levels[] = {&UI_Popup_Cheat::cheat_business_01, &UI_Popup_Cheat::cheat_business_02,
                                             &UI_Popup_Cheat::cheat_business_03, &UI_Popup_Cheat::cheat_business_04,
                                             &UI_Popup_Cheat::cheat_business_05};
    void (UI_Popup_Cheat::*setters[])() = {&UI_Popup_Cheat::Get_Cheat_Business_01_Lv, &UI_Popup_Cheat::Get_Cheat_Business_02_Lv,
                                           &UI_Popup_Cheat::Get_Cheat_Business_03_Lv, &UI_Popup_Cheat::Get_Cheat_Business_04_Lv,
                                           &UI_Popup_Cheat::Get_Cheat_Business_05_Lv};
    for (int i = 0; i < UI_Popup_Cheat::kBusinessRows; ++i) {
      std::string field = "cheat_business_0" + std::to_string(i + 1);
      cheat->*levels[i] = Field(*cheat->Cheat_Menu_BusinessLv, field, Cell(2 * i));
      PlainButton(*cheat->Cheat_Menu_BusinessLv, "Btn_" + field, "Set level", Cell(2 * i + 1), call(setters[i]));
    }
    PlainButton(root, "Btn_Close", "Close", layout::kCloseButton, [] { Hide(CheatManager::kPopup); });
  });
}

}  // namespace

void BuildCorePopups(Runtime& rt, GameManager* gm) {
  RegisterMenu(rt);
  RegisterOption(rt);
  RegisterLanguage(rt);
  RegisterRename(rt);
  RegisterStoreName(rt);
  RegisterCheat(rt);
  rt.CreateObject("CheatManager")->AddComponent<CheatManager>();
  if (gm && gm->FrameCheck) gm->FrameCheck->AddComponent<FrameChecker>();
}
