/*
 * Builds the developer popup: a tall panel with four tabbed pages of action buttons, plus three
 * sub pages for resource amounts, special guests and business levels. The builder adds one
 * UI_Popup_Cheat component, stores the objects it makes in that component's fields and binds the
 * action buttons to its member functions, so the layout lives here and the actions live there. The
 * tabbed pages hang under Cheat_Menu, while the sub pages hang directly on the root. The component
 * has to exist before the buttons, because their handlers hold a pointer to it.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "core/CheatManager.h"
#include "core/UI_Popup_Cheat.h"
#include "platform/popup.h"
#include "services/ADManager.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr float kFirstRowY = 270;
constexpr Vec3 kBack{0, -315, 0};
constexpr Size kField{250, 72};
const TextStyle kSmall = TextStyle{}.Sized(24, 24);

// Tabbed pages and sub pages both place their buttons through this helper, so they share one grid,
// size and small text style. The handler is taken by value and moved on, so onClick must not be
// used after that call.
GameObject* Action(GameObject& parent, const std::string& name, const std::string& caption, int cell,
                   std::function<void()> onClick) {
  return LabelButton(parent, name, caption, GridCell(cell, kFirstRowY), kGridButton, kNeutral, std::move(onClick),
                     kSmall);
}
}  // namespace

// Developer texts are fixed English labels: the menu is for the people who build the game.
void RegisterCheat(plat::Runtime& rt) {
  rt.popups().Register(CheatManager::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, {}, "Developer menu");
    auto* cheat = root.AddComponent<UI_Popup_Cheat>();
    // Turns a member function pointer into a click handler. Both captures are copies, so the
    // handler does not depend on this builder's locals; it does rely on the component living as
    // long as the button.
    auto call = [cheat](auto handler) { return [cheat, handler] { (cheat->*handler)(); }; };
    std::vector<TabSpec> pages;
    // id counts from zero while names and captions count from one: id 0 gives Btn_Page_01 with the
    // caption "Page 1".
    for (int id = 0; id < 4; ++id)
      pages.push_back({"Btn_Page_0" + std::to_string(id + 1), "", "Page " + std::to_string(id + 1)});
    Tabs(root, "Cheat_Tabs", {0, 370, 0}, {140, 64}, pages, [cheat](int id) { cheat->Select_Cheat_Page(id); });

    cheat->Cheat_Menu = root.AddChild("Cheat_Menu");
    // One button: its object name, its caption and the member function a click runs. The special
    // guests' list further down uses the same type.
    struct Entry {
      const char* name;
      const char* caption;
      void (UI_Popup_Cheat::*handler)();
    };
    // Fills the cells from 0 in list order, so moving an entry moves its button. The lambda
    // captures locals by reference and may therefore run only while the popup is being built; the
    // handlers it attaches come from call and hold copies.
    auto page = [&](const char* name, std::initializer_list<Entry> actions) {
      GameObject* p = cheat->Cheat_Menu->AddChild(name);
      int cell = 0;
      for (const Entry& a : actions) Action(*p, a.name, a.caption, cell++, call(a.handler));
      return p;
    };
    cheat->Cheat_Menu_01 =
        page("Cheat_Menu_01", {{"Btn_Money", "Resources", &UI_Popup_Cheat::Cheat_Money},
                               {"Btn_Special", "Special guests", &UI_Popup_Cheat::Cheat_SpecialGuest},
                               {"Btn_BusinessLv", "Business levels", &UI_Popup_Cheat::Cheat_BusinessStaffLvEditor},
                               {"Btn_Daily", "Daily done", &UI_Popup_Cheat::Daily_Complete},
                               {"Btn_Achievement", "Achievements done", &UI_Popup_Cheat::Achievement_Complete}});
    cheat->Cheat_Menu_02 =
        page("Cheat_Menu_02", {{"Btn_Dictionary", "Whole dictionary", &UI_Popup_Cheat::Get_All_Dictionary},
                               {"Btn_Report", "Every report", &UI_Popup_Cheat::Cheat_Get_Report},
                               {"Btn_Massage_Object", "Massage objects", &UI_Popup_Cheat::Cheat_GetAll_Massage_Object},
                               {"Btn_Hair_Object", "Hair objects", &UI_Popup_Cheat::Cheat_GetAll_Hair_Object},
                               {"Btn_Rest_Object", "Rest objects", &UI_Popup_Cheat::Cheat_GetAll_Restroom_Object},
                               {"Btn_Skill", "Every skill", &UI_Popup_Cheat::Cheat_GetAll_MassageSkill}});
    cheat->Cheat_Menu_03 =
        page("Cheat_Menu_03", {{"Btn_ClearTired", "Clear tiredness", &UI_Popup_Cheat::Cheat_AllStaff_ClearTired},
                               {"Btn_MaxTired", "Max tiredness", &UI_Popup_Cheat::Cheat_AllStaff_MaxTired},
                               {"Btn_Trash", "Make trash", &UI_Popup_Cheat::Cheat_CreateTrash},
                               {"Btn_Day", "Day", &UI_Popup_Cheat::Cheat_Daytime},
                               {"Btn_Night", "Night", &UI_Popup_Cheat::Cheat_Nighttime},
                               {"Btn_Waiting", "Empty the line", &UI_Popup_Cheat::Remove_Wating_Guest}});
    cheat->Cheat_Menu_04 =
        page("Cheat_Menu_04", {{"Btn_FrameCheck", "Frame time", &UI_Popup_Cheat::Toggle_FrameCheck},
                               {"Btn_Restart", "Restart", &UI_Popup_Cheat::Force_Restart},
                               {"Btn_Quit", "Save and quit", &UI_Popup_Cheat::Force_Quit},
                               {"Btn_Reset", "Reset all data", &UI_Popup_Cheat::Cheat_Data_Reset},
                               {"Btn_Ad", "", &UI_Popup_Cheat::Cheat_AD_OnOff},
                               {"Btn_Waterpark_Spawn", "Water park: guest in", &UI_Popup_Cheat::Waterpark_Spawn},
                               {"Btn_Waterpark_Release", "Water park: guest out", &UI_Popup_Cheat::Waterpark_Release}});
    // Btn_Ad has an empty caption in the list because its text depends on the ad setting. The
    // lookup goes by object name, so renaming the entry means changing this string too.
    cheat->Cheat_Ad_Text = cheat->Cheat_Menu_04->Find("Btn_Ad");
    // Without an ADManager the caption reads True; with one it follows Cheat_Ad. The null test
    // comes first, so a missing instance is not dereferenced. The text is worked out once per
    // build and does not follow later changes by itself.
    cheat->Cheat_Ad_Text->label->text =
        !ADManager::instance || ADManager::instance->Cheat_Ad ? "Show AD : True" : "Show AD : False";
    // Page 01 is left active, so the popup starts on it.
    for (GameObject* p : {cheat->Cheat_Menu_02, cheat->Cheat_Menu_03, cheat->Cheat_Menu_04}) p->SetActive(false);

    // A sub page starts hidden and has its own way back through Cheat_Menu_Page. Being a child of
    // the root, it does not belong to the Cheat_Menu subtree.
    auto subPage = [&](const char* name) {
      GameObject* p = root.AddChild(name);
      LabelButton(*p, "Btn_Back", "Back", kBack, kButton, kNeutral, call(&UI_Popup_Cheat::Cheat_Menu_Page));
      p->SetActive(false);
      return p;
    };
    cheat->Cheat_Menu_Money = subPage("Cheat_Menu_Money");
    // Ties a field's name to the component member that will hold it and to the function its button
    // runs, so one loop can build and store the whole row.
    struct Grant {
      const char* field;
      GameObject* UI_Popup_Cheat::*slot;
      void (UI_Popup_Cheat::*handler)();
    };
    // The counter advances twice per grant, first for the field and then for its button:
    // cheat_apple takes cells 0 and 1, cheat_wool takes 6 and 7.
    int cell = 0;
    for (Grant g : {Grant{"cheat_apple", &UI_Popup_Cheat::cheat_apple, &UI_Popup_Cheat::Get_Cheat_Apple},
                    Grant{"cheat_honor", &UI_Popup_Cheat::cheat_honor, &UI_Popup_Cheat::Get_Cheat_Honor},
                    Grant{"cheat_churu", &UI_Popup_Cheat::cheat_churu, &UI_Popup_Cheat::Get_Cheat_Churu},
                    Grant{"cheat_wool", &UI_Popup_Cheat::cheat_wool, &UI_Popup_Cheat::Get_Cheat_Wool}}) {
      cheat->*g.slot = InputField(*cheat->Cheat_Menu_Money, g.field, GridCell(cell++, kFirstRowY), kField);
      Action(*cheat->Cheat_Menu_Money, std::string("Btn_") + g.field, "Grant", cell++, call(g.handler));
    }
    cheat->Cheat_Menu_Special = subPage("Cheat_Menu_Special");
    // The money page left the shared counter at 8, so it has to start over for this page.
    cell = 0;
    for (Entry a : {Entry{"Btn_HumanBird", "Human bird", &UI_Popup_Cheat::Spawn_Cheat_Humanbird},
                    Entry{"Btn_EmperorNyang", "Emperor cat", &UI_Popup_Cheat::Spawn_Cheat_EmeperorNyang},
                    Entry{"Btn_Hotdog", "Hot dog", &UI_Popup_Cheat::Spawn_Cheat_Hotdog},
                    Entry{"Btn_Giraffe", "Giraffe", &UI_Popup_Cheat::Spawn_Cheat_Giraffe},
                    Entry{"Btn_Polibear", "Polar bear", &UI_Popup_Cheat::Spawn_Cheat_Polibear},
                    Entry{"Btn_Spacerabbit", "Space rabbit", &UI_Popup_Cheat::Spawn_Cheat_Spacerabbit}})
      Action(*cheat->Cheat_Menu_Special, a.name, a.caption, cell++, call(a.handler));
    cheat->Cheat_Menu_BusinessLv = subPage("Cheat_Menu_BusinessLv");
    // levels and setters are parallel arrays: index i must mean the same business in both. They
    // hold five entries, so kBusinessRows must not exceed five, or the loop reads past their end.
    GameObject* UI_Popup_Cheat::*levels[] = {&UI_Popup_Cheat::cheat_business_01, &UI_Popup_Cheat::cheat_business_02,
                                             &UI_Popup_Cheat::cheat_business_03, &UI_Popup_Cheat::cheat_business_04,
                                             &UI_Popup_Cheat::cheat_business_05};
    void (UI_Popup_Cheat::*setters[])() = {
        &UI_Popup_Cheat::Get_Cheat_Business_01_Lv, &UI_Popup_Cheat::Get_Cheat_Business_02_Lv,
        &UI_Popup_Cheat::Get_Cheat_Business_03_Lv, &UI_Popup_Cheat::Get_Cheat_Business_04_Lv,
        &UI_Popup_Cheat::Get_Cheat_Business_05_Lv};
    for (int i = 0; i < UI_Popup_Cheat::kBusinessRows; ++i) {
      // With i = 0 the field is cheat_business_01 in cell 0 and its button is in cell 1; with i =
      // 4 they take cells 8 and 9.
      std::string field = "cheat_business_0" + std::to_string(i + 1);
      cheat->*levels[i] = InputField(*cheat->Cheat_Menu_BusinessLv, field, GridCell(2 * i, kFirstRowY), kField);
      Action(*cheat->Cheat_Menu_BusinessLv, "Btn_" + field, "Set level", 2 * i + 1, call(setters[i]));
    }
    LabelButton(root, "Btn_Close", "Close", kTallClose, kButton, kNegative,
                [] { plat::Runtime::Current().popups().Hide(CheatManager::kPopup); });
  });
}
