// What the automatic player claims: reached quests, the guide quest once it
// is done, and the report book's honor badges, through their popups.
#include <array>
#include <string>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "core/UIManager.h"
#include "core/UI_Popup_Menu.h"
#include "platform/popup.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_GuideQuest.h"
#include "playerdata/Json_Report.h"
#include "progression/GuideQuestManager.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Quest.h"
#include "progression/UI_Report.h"
#include "platform/log.h"
#include "shop/Data_Rest_PC.h"

namespace {
constexpr const char* kClaimButton = "Reward_Complete";
constexpr const char* kHonorBadge = "Btn_Honor";
constexpr const char* kNextPage = "Btn_Page_Next";

bool Daily_Waits() { return Json_Daily_Quest::instance && Json_Daily_Quest::instance->isComplete; }
bool Achievement_Waits() { return Json_Achievement_Quest::instance && Json_Achievement_Quest::instance->isComplete; }

// A granted report whose honor the book has not paid yet.
bool Report_Honor_Waits() {
  if (!Json_Report::instance) return false;
  for (const auto& row : Json_Report::instance->List_Report)
    if (int(row->Report_Get) == 1 && int(row->Report_Honor_Get) == 0) return true;
  return false;
}
template <typename Table, typename Row>
int Count_Claimed(const Table* table, List<Row> Table::*list, MaskedInt Row::*claimed) {
  if (!table) return -1;
  int n = 0;
  for (const auto& row : table->*list) n += int((*row).*claimed) == 1;
  return n;
}
}  // namespace

void AutoPlayer::Note_Claims() {
  static constexpr const char* kKinds[] = {"a daily quest", "an achievement", "a guide quest"};
  const std::array<int, 3> now = {
      Count_Claimed(Json_Daily_Quest::instance, &Json_Daily_Quest::List_Daily_Quest,
                    &Data_DailtyQuest::Daily_Quest_Complete),
      Count_Claimed(Json_Achievement_Quest::instance, &Json_Achievement_Quest::List_Achievement_Quest,
                    &Data_Achievement::Achievement_Quest_Complete),
      Count_Claimed(Json_GuideQuest::instance, &Json_GuideQuest::List_GuideQuest, &Data_GuideQuest::Guide_Clear_Check),
  };
  for (size_t kind = 0; kind < now.size(); ++kind) {
    // A new day's draw clears the dailies: only rises are claims.
    if (claimed_[kind] >= 0)
      for (int n = claimed_[kind]; n < now[kind]; ++n)
        plat::Log::Info(std::string("Automatic player claimed ") + kKinds[kind]);
    claimed_[kind] = now[kind];
  }
}

bool AutoPlayer::Claim_Quest() {
  if (!Ready(kQuest) || !UIManager::instance) return false;
  const bool daily = Daily_Waits();
  if (!daily && !Achievement_Waits()) return false;
  const std::string quest = UI_Quest::kPopup;
  // Claimable rows come first on their page; the achievement's doubling offer is taken as a card.
  return Start(kQuest, {Tap_Object(UIManager::instance->Btn_Menu), Tap_In(UI_Popup_Menu::kPopup, "Btn_Quest"),
                        Tap_In(quest, daily ? "Btn_Daily" : "Btn_Achievement"), Tap_First(quest, kClaimButton)});
}

bool AutoPlayer::Claim_Guide_Quest() {
  auto* guide = GuideQuestManager::instance;
  if (!Ready(kGuide) || !guide) return false;
  const auto current = GuideQuestManager::Current();
  if (!current || !GuideQuestManager::Progress_Of(*current).done) return false;
  return Start(kGuide, {Tap_Object(guide->UI_Guide), Tap_In(GuideQuestManager::kPopup, "GuideQuest_Btn")});
}

bool AutoPlayer::Collect_Report_Honor() {
  if (!Ready(kReport) || !Report_Honor_Waits()) return false;
  // The PC is looked for once per scene.
  if (!pc_) {
    plat::GameObject* found = rt_.FindActive("Object_PC");
    if (!found || !found->GetComponent<Data_Rest_PC>()) return false;
    pc_ = found->Ref();
  }
  plat::GameObject* pc = pc_.get();
  const std::string book = Data_Rest_PC::kReportPopup;
  // Every badge of the page shown, then the next page, until the last one.
  auto badges = [this, book, turned = 0]() mutable {
    plat::GameObject* root = rt_.popups().Visible(book);
    if (!root) return Outcome::Gone;
    if (plat::GameObject* badge = First_Pressable(root, kHonorBadge)) {
      Tap(badge);
      return Outcome::Again;
    }
    auto* pages = root->GetComponentInChildren<UI_Book_Pages>();
    plat::GameObject* next = First_Pressable(root, kNextPage);
    if (!pages || !next || ++turned >= pages->Pages()) return Outcome::Skipped;
    Tap(next);
    return Outcome::Again;
  };
  // Then a card of the page is looked at closely; its zoom is closed with the book.
  auto zoom = [this, book] {
    plat::GameObject* root = rt_.popups().Visible(book);
    plat::GameObject* card = root ? First_Pressable(root, "Report_Item") : nullptr;
    if (!card) return Outcome::Gone;
    Note("report zoom");
    Tap(card);
    return Outcome::Tapped;
  };
  return Start(kReport, {Tap_Object(pc), badges, zoom});
}
