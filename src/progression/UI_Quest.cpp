/*
 * Runs the quest popup's two tabs, daily quests and achievements, each shown a page of rows at a
 * time. Start builds the daily rows and selects their tab, while achievement rows are built as
 * their pages come up. SelectMenu and Turn_Page set tab_ and page_, then Show_Page makes the rows
 * still needed, places those on the page and deactivates the rest.
 */
#include "progression/UI_Quest.h"

#include <algorithm>
#include <functional>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "progression/Quest_Row.h"
#include "progression/UI_Achievement_Quest.h"
#include "progression/UI_Daily_Quest.h"
#include "services/ToolAdsManager.h"

namespace {

// The three passes of a page's order: claimable, in progress, claimed.
template <typename Row, typename Listed>
std::vector<int> Page_Order(const List<Row>& rows, Listed listed) {
  using quest_row::State;
  // Each pass walks the whole table, so rows of one state keep their table order. Rows that are
  // claimed, in progress, claimable and claimable come out as 2, 3, 1, 0.
  std::vector<int> order;
  for (State pass : {State::Claimable, State::In_Progress, State::Claimed})
    for (size_t i = 0; i < rows.size(); ++i)
      if (listed(*rows[i], pass)) order.push_back(int(i));
  return order;
}

// A quest that is not accepted is listed in no pass. With a maximum of 5, a count of 4 is in
// progress, and 5 is claimable until the complete flag turns it into claimed.
bool Daily_Listed(const Data_DailtyQuest& row, quest_row::State pass) {
  if (row.Daily_Quest_Accept != 1) return false;
  const bool reached = row.Daily_Quest_Count >= row.Daily_Quest_Max_Count;
  switch (pass) {
    case quest_row::State::Claimable: return reached && row.Daily_Quest_Complete == 0;
    case quest_row::State::In_Progress: return !reached && row.Daily_Quest_Complete == 0;
    case quest_row::State::Claimed: return reached && row.Daily_Quest_Complete == 1;
  }
  return false;
}

bool Achievement_Listed(const Data_Achievement& row, quest_row::State pass) {
  return quest_row::State_Of(row.Achievement_Quest_Count, row.Achievement_Quest_Max_Count,
                             row.Achievement_Quest_Complete) == pass;
}

// A page's rows, one per listed quest in the page's order, each filled from its table row.
template <typename RowUI, typename Data, typename Listed>
void Make_Rows(std::vector<RowUI*>& made, const List<Data>& rows, Listed listed, plat::GameObject* panel,
               const std::function<RowUI*(plat::GameObject&)>& make, int RowUI::*position) {
  // Emptied before the checks, so without a panel or a row factory the list ends up empty.
  made.clear();
  if (!panel || !make) return;
  for (int at : Page_Order(rows, listed)) {
    RowUI* row = make(*panel);
    if (!row) continue;
    // The row's table index is set before Init_Data, which fills the row from that entry. Each row
    // type passes in the member that holds it.
    row->*position = at;
    row->Init_Data();
    made.push_back(row);
  }
}

}  // namespace

void UI_Quest::Start() {
  // The daily rows come first because SelectMenu ends in Show_Page, which places them.
  Make_Daily_Rows();
  SelectMenu(kDailyTab);
  StartCoroutine(Banner_After_Opening(), "Banner_After_Opening");
}

plat::Co UI_Quest::Banner_After_Opening() {
  co_await plat::Wait(kBannerDelaySeconds);
  Show_Banner();
}

void UI_Quest::Make_Daily_Rows() {
  if (auto* daily = Json_Daily_Quest::instance)
    Make_Rows(List_Daily, daily->List_Daily_Quest, Daily_Listed, panel_Daily, Daily_Quest_Row,
              &UI_Daily_Quest::Daily_num);
  if (Daily_Complete) Daily_Complete->Init_Data();
}

// The achievement page's order is fixed when the page is first chosen, and each row is
// made when its page is first shown: the popup opens on the daily page, and most
// openings show one page of the achievements' few dozen rows.
void UI_Quest::List_Achievements() {
  achievementsListed_ = true;
  if (auto* table = Json_Achievement_Quest::instance)
    achievementOrder_ = Page_Order(table->List_Achievement_Quest, Achievement_Listed);
}

void UI_Quest::Make_Achievement_Rows(size_t count) {
  if (!panel_Achievemnt || !Achievement_Quest_Row) return;
  // The count is a total and not an increase: asked for 20 with 8 done, the loop handles 12 more,
  // and it stops at the end of the order.
  count = std::min(count, achievementOrder_.size());
  while (achievementsMade_ < count) {
    // The counter moves on before the row is made, so an entry for which no row comes back is
    // passed over and the loop still ends.
    const int at = achievementOrder_[achievementsMade_++];
    UI_Achievement_Quest* row = Achievement_Quest_Row(*panel_Achievemnt);
    if (!row) continue;
    row->Achievement_num = at;
    row->Init_Data();
    List_Achievemnt.push_back(row);
  }
}

void UI_Quest::FixedUpdate() {
  if (Quest_Daily_Point)
    Quest_Daily_Point->SetActive(Json_Daily_Quest::instance && Json_Daily_Quest::instance->isComplete);
  if (Quest_Achievement_Point)
    Quest_Achievement_Point->SetActive(Json_Achievement_Quest::instance &&
                                       Json_Achievement_Quest::instance->isComplete);
}

void UI_Quest::SelectMenu(int tab) {
  SoundManager::Play(SoundManager::Touch);
  // An unknown tab plays the sound but leaves the page as it is.
  if (tab != kDailyTab && tab != kAchievementTab) return;
  const bool daily = tab == kDailyTab;
  if (!daily && !achievementsListed_) List_Achievements();
  if (Quest_Daily) Quest_Daily->SetActive(daily);
  if (Quest_Achievement) Quest_Achievement->SetActive(!daily);
  // Entry 0 is the look of the chosen tab, entry 1 that of the other.
  quest_row::Set_Sprite(Btn_Daily, quest_row::Entry(Sprite_Menu_Daily, daily ? 0 : 1));
  quest_row::Set_Sprite(Btn_Achievement, quest_row::Entry(Sprite_Menu_Achievement, daily ? 1 : 0));
  tab_ = tab;
  page_ = 0;
  Show_Page();
}

int UI_Quest::Page_Count() const {
  const bool daily = tab_ == kDailyTab;
  // Achievements are counted from their order and not from the rows made, since later pages may
  // not have been built yet.
  const int rows = int(daily ? List_Daily.size() : achievementOrder_.size());
  const int per = std::max(1, daily ? Rows_Per_Page_Daily : Rows_Per_Page_Achievement);
  // Rounds up, so 11 rows at 5 a page need (11 + 4) / 5 = 3 pages. An empty list still has one
  // page, which keeps the upper bound in Turn_Page from going below 0.
  return std::max(1, (rows + per - 1) / per);
}

void UI_Quest::Turn_Page(int step) {
  SoundManager::Play(SoundManager::Touch);
  // A step past either end stays on the first or last page.
  page_ = std::clamp(page_ + step, 0, Page_Count() - 1);
  Show_Page();
}

// Only the rows of the page are active, each at its place on the page.
void UI_Quest::Show_Page() {
  auto place = [this](auto& rows, int per, int first_slot) {
    for (size_t i = 0; i < rows.size(); ++i) {
      plat::GameObject* obj = rows[i]->gameObject();
      // The slot is counted from the start of the page. On page_ 1 with 5 a page, row 7 gets slot
      // 2, while row 3 gets -2 and is hidden.
      const int slot = int(i) - page_ * per;
      const bool shown = slot >= 0 && slot < per;
      if (shown && Row_Place) obj->position = Row_Place(first_slot + slot);
      obj->SetActive(shown);
    }
  };
  // Rows of the earlier pages are needed too, because a row's place in List_Achievemnt decides its
  // page.
  if (tab_ == kAchievementTab) Make_Achievement_Rows(size_t(page_ + 1) * size_t(Rows_Per_Page_Achievement));
  // The all-dailies row keeps the daily page's first place.
  place(List_Daily, tab_ == kDailyTab ? Rows_Per_Page_Daily : 0, 1);
  // Zero rows per page lets no slot pass the test, so the list of the tab not chosen is hidden
  // completely.
  place(List_Achievemnt, tab_ == kAchievementTab ? Rows_Per_Page_Achievement : 0, 0);
}

void UI_Quest::Show_Banner() {
  auto* gm = GameManager::instance;
  // No banner is asked for during a tutorial; without a GameManager, none counts as running.
  ToolAdsManager::Show_Screen_Banner(loadBanner, !(gm && gm->isTutorial));
}

void UI_Quest::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Quest::HidePopup() {
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(2);
}

void UI_Quest::OnSingletonDestroy() {
  Hide_Banner();
  HidePopup();
}
