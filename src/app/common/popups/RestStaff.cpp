/*
 * Builds the popup in which a tired staff member is picked and sent to rest. Two tabs switch
 * between a massage and a hair page, each with a fixed set of rows made here in advance. A tap on
 * a row goes to that row's component, which knows the chooser, and the rest button inside the
 * row's mark starts the rest. UI_Staff_Rest holds the pages, the rows and the text for an empty
 * page.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/rest_screens.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Rest.h"

using namespace widgets;
using namespace popup_layout;

namespace {

constexpr float kTabY = 385;
constexpr Size kTab{270, 72};
constexpr float kFirstRowY = 270;
// Rows are 108 high, so a step of 118 leaves 10 px between them; the sixth massage row is centred
// at 270 - 5 * 118 = -320.
constexpr float kRowStep = 118;
constexpr Size kRow{580, 108};
constexpr int kMassagePlaces = 6;
constexpr int kHairPlaces = 4;

// One row: portrait, the name on top, the tiredness gauge under it and the rest
// time under that. The name and the time take turns fading in; each keeps its
// own line, so the one fading out never blurs the other.
template <typename Kind>
UI_Staff_Rest_Info<Kind>* Row(GameObject& page, const std::string& name, int n, UI_Staff_Rest& chooser) {
  // The button is made with an empty handler because the row component it must call is added to it
  // afterwards.
  GameObject* holder = Button(page, name, {0, kFirstRowY - kRowStep * float(n), 0}, kRow, "Scroll_Back", {});
  GameObject* inside = Inside(*holder, "Row_Area");
  auto* row = holder->AddComponent<UI_Staff_Rest_Info<Kind>>();
  row->chooser = &chooser;
  holder->button->AddListener([row] { row->Select_Staff(); });
  // Staff_Null and Staff_Info are siblings, so an empty place and a filled one can be switched
  // without touching the row's plate.
  row->Staff_Null = Node(*inside, "Staff_Null");
  row->Staff_Info = Node(*inside, "Staff_Info");
  GameObject& info = *row->Staff_Info;
  row->Staff_Icon = Image(info, "Staff_Icon", "", {-228, 0, 0}, {92, 92});
  row->Staff_Rest_Icon = Image(info, "Staff_Rest_Icon", "Effect_Zzz", {-190, 32, 0}, {38, 38});
  const TextStyle line = TextStyle{}.Sized(26, 24).OneLine().Aligned(plat::TextAlign::Left);
  // The three lines stay apart vertically: the name covers 11 to 49, the gauge -11 to 7 and the
  // time -49 to -19, all within the row's half height of 54.
  row->Staff_Name = Label(info, "Staff_Name", "", {-20, 30, 0}, {250, 38}, line);
  row->Staff_Tired_Gauage = Gauge(info, "Staff_Tired_Gauage", {-20, -2, 0}, {250, 18}, 0);
  GameObject* time = Node(info, "Time_Place", {-20, -34, 0});
  row->Staff_Time_icon = Image(*time, "Staff_Time_icon", "Timer", {-110, 0, 0}, {28, 28});
  row->Staff_Time = Label(*time, "Staff_Time", "", {20, 0, 0}, {210, 30}, line.Sized(22, 20));
  row->Selected_Mark = Node(*inside, "Selected_Mark");
  // The button hangs on the mark, so it appears and disappears with the selection. It begins at x
  // 145, clear of the name, which ends at 105.
  TextButton(*row->Selected_Mark, "Btn_Rest", "Popup_Rest_Staff_Button_Rest", {210, 0, 0}, {130, 72}, kPositive,
             [row] { row->Staff_Rest(); });
  row->Selected_Mark->SetActive(false);
  return row;
}

}  // namespace

void RegisterRestStaff(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff_Rest::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Rest_Staff_Title");
    auto* chooser = root.AddComponent<UI_Staff_Rest>();
    chooser->popup = &root;
    auto tab = [&](const char* name, const char* key, float x, int id) {
      // The inner handler copies chooser and id, because it outlives both this call and the
      // builder.
      return TextButton(root, name, key, {x, kTabY, 0}, kTab, kTabPlate, [chooser, id] { chooser->Select_Menu(id); });
    };
    // Half a tab plus 4 px to each side of the centre puts the tabs at -139 and 139, with an 8 px
    // gap.
    chooser->Btn_Massage =
        tab("Btn_Massage", "Popup_Rest_Staff_Tab_Massage", -kTab.w / 2 - 4, UI_Staff_Rest::kMassageMenu);
    chooser->Btn_Hair = tab("Btn_Hair", "Popup_Rest_Staff_Tab_Hair", kTab.w / 2 + 4, UI_Staff_Rest::kHairMenu);
    chooser->Menu_Massage = Node(root, "Menu_Massage");
    chooser->Menu_Hair = Node(root, "Menu_Hair");
    for (int i = 0; i < kMassagePlaces; ++i)
      chooser->List_Rest_Massage.push_back(
          Row<Massage_Staff_Kind>(*chooser->Menu_Massage, "Massage_Row_" + std::to_string(i), i, *chooser));
    for (int i = 0; i < kHairPlaces; ++i)
      chooser->List_Rest_Hair.push_back(
          Row<Hair_Staff_Kind>(*chooser->Menu_Hair, "Hair_Row_" + std::to_string(i), i, *chooser));
    // The text is a child of the page, so it is hidden together with it when the other tab is
    // chosen.
    chooser->Massage_Rest_Null_Text =
        Text(*chooser->Menu_Massage, "Massage_Rest_Null_Text", "Popup_Rest_Staff_Null", {0, 100, 0}, {520, 100});
    chooser->Hair_Rest_Null_Text =
        Text(*chooser->Menu_Hair, "Hair_Rest_Null_Text", "Popup_Rest_Staff_Null", {0, 100, 0}, {520, 100});
    // Both pages use the same area, so one of them has to start hidden.
    chooser->Menu_Hair->SetActive(false);
    TextButton(root, "Button_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Staff_Rest::kPopup); });
  });
}
