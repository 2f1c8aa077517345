#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/List_RankData.h"
#include "services/UI_Popup_Ranking.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kRow{560, 88};
constexpr Size kList{580, 600};
constexpr float kListY = 40;
constexpr float kOwnRowY = -320;
constexpr Size kTab{250, 64};
constexpr float kTabY = 380;
constexpr Size kAvatar{56, 56};  // at the scales the row gives it: 84 px for a placeholder, 67 px for a photo

// One row's parts on its holder: plate, rank or medal, avatar, name and honor.
List_RankData* Row_Parts(GameObject& holder, const std::string& plate) {
  Image(holder, "Rank_Back", plate, {}, kRow);
  auto* row = holder.AddComponent<List_RankData>();
  row->T_Rank_no = Label(holder, "T_Rank_no", "", {-235, 0, 0}, {70, 48}, TextStyle{}.Sized(30, 28).OneLine());
  row->Rank_Icon = Image(holder, "Rank_Icon", "Rank_Medal_1", {-235, 0, 0}, {60, 60});
  row->Rank_Icon->SetActive(false);
  row->Rank_Icon_Sprites = {"Rank_Medal_1", "Rank_Medal_2", "Rank_Medal_3"};
  row->Guest_Avata = "Rank_Avatar_Guest";
  row->Placeholder_Avata = "Rank_Avatar_Placeholder";
  row->Rank_avata = Image(holder, "Rank_avata", "Rank_Avatar_Placeholder", {-155, 0, 0}, kAvatar);
  row->Rank_avata->scale = {1.5f, 1.5f, 1};  // the placeholder's own scale, kept while a picture loads
  const TextStyle left = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Left).OneLine();
  row->T_Rank_name = Label(holder, "T_Rank_name", "", {25, 0, 0}, {230, 48}, left);
  Image(holder, "Icon_Honor", "Icon_Honor", {165, 0, 0}, {36, 36});
  row->T_Rank_honor = Label(holder, "T_Rank_honor", "", {228, 0, 0}, {90, 48},
                            TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Right).OneLine());
  return row;
}

// A board's rows: placed one under the other in the list the panel belongs to.
GameObject* Rank_Row(GameObject& panel) {
  auto* list = panel.parent() ? panel.parent()->GetComponent<ScrollList>() : nullptr;
  if (!list) return nullptr;
  int live = 0;
  for (const auto& child : panel.children())
    if (!child->destroyPending()) ++live;
  list->rows = live;
  list->ScrollTo(list->offset());  // a board filled again starts within its new rows
  GameObject* holder = list->AddRow("Rank_Row_" + std::to_string(live));
  Row_Parts(*holder, "Rank_Row");
  return holder;
}

// A tab keeps its own look while it is the selected (not interactable) one, so it has no disabled look.
GameObject* Tab(GameObject& root, const std::string& name, const std::string& key, float x, std::function<void()> fn) {
  GameObject* tab = Image(root, name, "Tab_Off", {x, kTabY, 0}, kTab);
  tab->button.emplace();
  tab->button->AddListener(std::move(fn));
  const TextStyle style = TextStyle{}.Sized(28, 26);
  FitLabel(*tab, {kTab.w - 24, kTab.h - 12}, style);
  Localise(*tab, key, style);
  return tab;
}

// One board: its field, the list under it and the player's own row below.
void Board(GameObject& root, const std::string& field, GameObject*& fieldOut, GameObject*& panelOut,
           List_RankData*& own) {
  fieldOut = Node(root, field);
  ScrollList* list = MakeScrollList(*fieldOut, field + "_List", {0, kListY, 0}, kList, kRow.h + 8);
  panelOut = list->content;
  GameObject* mine = Node(*fieldOut, field + "_MyRanking", {0, kOwnRowY, 0});
  own = Row_Parts(*mine, "Rank_Row_Mine");
}
}  // namespace

void RegisterRanking(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_Ranking::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel, "Popup_Rank_Title");
    auto* rank = root.AddComponent<UI_Popup_Ranking>();
    rank->Rank_Template = Rank_Row;
    rank->Btn_Rank_Global =
        Tab(root, "Btn_Rank_Global", "Popup_Rank_Button_Global", -130, [rank] { rank->Select_Rank(0); });
    rank->Sprite_Rank_Global = {"Tab_On", "Tab_Off"};
    rank->Btn_Rank_Friends =
        Tab(root, "Btn_Rank_Friends", "Popup_Rank_Button_Friends", 130, [rank] { rank->Select_Rank(1); });
    rank->Sprite_Rank_Friends = {"Tab_On", "Tab_Off"};
    Board(root, "Field_Rank_Global", rank->Field_Rank_Global, rank->Panel_Rank_Global, rank->RankData_Global_MyRanking);
    Board(root, "Field_Rank_FB_Friends", rank->Field_Rank_FB_Friends, rank->Panel_Rank_FB_Friends,
          rank->RankData_Friends_MyRanking);
    rank->Field_Rank_FB_Friends->SetActive(false);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative, [rank] {
      rank->Hide_Banner();
      plat::Runtime::Current().popups().Hide(UI_Popup_Ranking::kPopup);
    });
  });
}
