/*
 * Fills the global and friends leaderboards and the player's own row on each. Selecting a tab
 * clears that board and sends a request; the answer passes a ticket check before Build_Board makes
 * the rows. If the player is not among them, a profile request fills the own row from the local
 * honor instead. The own rows and the delayed banner belong to the scene named Main; elsewhere the
 * own rows are hidden.
 */
#include "services/UI_Popup_Ranking.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "services/List_RankData.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/ToolAdsManager.h"

namespace {
void Show_Sprite(plat::GameObject* obj, const std::string& sprite) {
  if (!obj) return;
  if (!obj->image) obj->image.emplace();
  obj->image->sprite = sprite;
}
void Set_Interactable(plat::GameObject* obj, bool on) {
  if (obj && obj->button) obj->button->interactable = on;
}
// Empty when there is no login object; Build_Board then matches no entry as the player's own.
std::string Player_Id() { return PlayfabFacebookAuth::instance ? PlayfabFacebookAuth::instance->playfabId : ""; }
void Fill(List_RankData& row, const std::string& id, int rank, const std::string& avatar, const std::string& name,
          int honor) {
  // The fields must be in place before Set_RankData, which works on the row as it stands.
  row.playfabId = id;
  row.rank_no = rank;
  row.avataUrl = avatar;
  row.rank_name = name;
  row.rank_honor = honor;
  row.Set_RankData();
}
}  // namespace

bool UI_Popup_Ranking::In_Main() { return plat::Runtime::Current().activeScene() == "Main"; }

void UI_Popup_Ranking::Start() {
  Select_Rank(0);
  if (In_Main()) StartCoroutine(Banner_Later(), "Show_Banner");
}

plat::Co UI_Popup_Ranking::Banner_Later() {
  co_await plat::Wait(kBannerDelay);
  Show_Banner();
}

// The chosen tab's button is disabled, so tapping it cannot send the same request again, and it
// takes sprite 0 while the other takes sprite 1.
void UI_Popup_Ranking::Show_Tab(Board board) {
  const bool global = board == Global;
  select_menu = board;
  Set_Interactable(Btn_Rank_Global, !global);
  Show_Sprite(Btn_Rank_Global, Sprite_Rank_Global[global ? 0 : 1]);
  Set_Interactable(Btn_Rank_Friends, global);
  Show_Sprite(Btn_Rank_Friends, Sprite_Rank_Friends[global ? 1 : 0]);
  if (Field_Rank_Global) Field_Rank_Global->SetActive(global);
  if (Field_Rank_FB_Friends) Field_Rank_FB_Friends->SetActive(!global);
}

// Any id other than the two boards is ignored and leaves the current tab as it is.
void UI_Popup_Ranking::Select_Rank(int id) {
  if (id == Global) {
    Show_Tab(Global);
    GetLeaderboard_Global();
  } else if (id == Friends) {
    Show_Tab(Friends);
    GetLeaderboard_FB_Friends();
  }
}

// Rows may already be gone or marked for destruction, so both are checked before Destroy. The list
// is emptied either way.
void UI_Popup_Ranking::Clear_Board(Board board) {
  auto& rows = board == Global ? List_RankData_Global : List_RankData_FB_Friends;
  for (const auto& row : rows)
    if (row && !row->destroyPending()) plat::Runtime::Current().Destroy(row.get());
  rows.clear();
}

// Each request raises its board's count, and the answer keeps the number it was given. If request
// 4 is still out when 5 is sent, answer 4 is dropped. Boards are cleared when asking, not when
// answering, so without this both answers would add their rows. The counts are separate, so a
// friends request does not cancel a global one.
std::function<void(const std::vector<plat::LeaderboardEntry>&)> UI_Popup_Ranking::Answer_For(Board board) {
  const int ticket = ++request_[board];
  return Guard([this, board, ticket](const std::vector<plat::LeaderboardEntry>& entries) {
    if (ticket != request_[board]) {
      plat::Log::Info("An earlier leaderboard answer is dropped; a newer request is on its way");
      return;
    }
    if (board == Global)
      GetLeaderboard_Global_Complete(entries);
    else
      GetLeaderboard_FB_Friends_Complete(entries);
  });
}

void UI_Popup_Ranking::GetLeaderboard_Global() {
  // Cleared before the request, so the board stays empty if there is no backend or the request
  // fails.
  Clear_Board(Global);
  auto* backend = plat::Env::Current().backend.get();
  if (!backend) return;
  backend->GetLeaderboardAroundPlayer(kStatistic, kMaxResults, Answer_For(Global),
                                      Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void UI_Popup_Ranking::GetLeaderboard_FB_Friends() {
  Clear_Board(Friends);
  auto* backend = plat::Env::Current().backend.get();
  if (!backend) return;
  backend->GetFriendLeaderboard(kStatistic, kMaxResults, Answer_For(Friends),
                                Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void UI_Popup_Ranking::GetLeaderboard_Global_Complete(const std::vector<plat::LeaderboardEntry>& entries) {
  Build_Board(Global, entries);
}

void UI_Popup_Ranking::GetLeaderboard_FB_Friends_Complete(const std::vector<plat::LeaderboardEntry>& entries) {
  Build_Board(Friends, entries);
}

void UI_Popup_Ranking::Build_Board(Board board, const std::vector<plat::LeaderboardEntry>& entries) {
  plat::GameObject* panel = board == Global ? Panel_Rank_Global : Panel_Rank_FB_Friends;
  auto& rows = board == Global ? List_RankData_Global : List_RankData_FB_Friends;
  List_RankData* own = board == Global ? RankData_Global_MyRanking : RankData_Friends_MyRanking;
  const bool main = In_Main();
  const std::string me = Player_Id();
  bool found = false;
  for (const auto& entry : entries) {
    // Positions count from zero: position 0 is shown as rank 1.
    const int rank = entry.position + 1;
    // The service gives no display name as none; the global board then names the player by id.
    const std::string name = board == Global && entry.displayName.empty() ? entry.playerId : entry.displayName;
    // With no panel or no template no row can be made, so the loop ends and the own row is left to
    // the request below.
    if (!panel || !Rank_Template) break;
    plat::GameObject* obj = Rank_Template(*panel);
    if (!obj) break;
    obj->scale = {1, 1, 1};
    rows.push_back(obj->Ref());
    if (auto* row = obj->GetComponentInChildren<List_RankData>())
      Fill(*row, entry.playerId, rank, entry.avatarUrl, name, entry.statValue);
    // An empty id is ruled out first, since it would match an entry that has no player id.
    if (main && !me.empty() && entry.playerId == me) {
      if (own) Fill(*own, entry.playerId, rank, entry.avatarUrl, name, entry.statValue);
      found = true;
    }
  }
  // Outside Main nothing sets found, so this call is also what hides the own rows there.
  if (!found) Request_Own_Row(board);
}

void UI_Popup_Ranking::GetPlayerProfile() { Request_Own_Row(select_menu); }

void UI_Popup_Ranking::Request_Own_Row(int board) {
  if (!In_Main()) {
    if (RankData_Global_MyRanking) RankData_Global_MyRanking->gameObject()->SetActive(false);
    if (RankData_Friends_MyRanking) RankData_Friends_MyRanking->gameObject()->SetActive(false);
    return;
  }
  auto* backend = plat::Env::Current().backend.get();
  if (!backend) return;
  // The board travels with the request, so switching tabs before the answer comes does not put the
  // profile in the other board's row.
  backend->GetPlayerProfile(Player_Id(), Guard([this, board](const plat::PlayerProfile& p) { Fill_Own_Row(p, board); }),
                            Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void UI_Popup_Ranking::GetPlayerProfileComplete(const plat::PlayerProfile& profile) {
  Fill_Own_Row(profile, select_menu);
}

void UI_Popup_Ranking::Fill_Own_Row(const plat::PlayerProfile& profile, int board) {
  List_RankData* own = board == Global    ? RankData_Global_MyRanking
                       : board == Friends ? RankData_Friends_MyRanking
                                          : nullptr;
  if (!own) return;
  // Honor comes from the local user record because this path takes only id, name and avatar from
  // the profile. Without a record it is 0.
  const double honor = Json_UserData::instance && Json_UserData::instance->UserData
                           ? double(Json_UserData::instance->UserData->UserData_Honor)
                           : 0.0;
  // Cut toward zero, held within what the board can show.
  const int shown = int(std::clamp(honor, 0.0, double(std::numeric_limits<int>::max())));
  // The clamp above keeps the cast to int in range: 3000000000 becomes 2147483647, -5 becomes 0
  // and 12.9 becomes 12.
  Fill(*own, profile.playerId, kOutsideRank, profile.avatarUrl, profile.displayName, shown);
  // Added after Fill, so it lands on the text Set_RankData leaves and marks the row as outside the
  // listed ranks.
  if (own->T_Rank_no && own->T_Rank_no->label) own->T_Rank_no->label->text += "+";
}

void UI_Popup_Ranking::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

void UI_Popup_Ranking::Show_Banner() {
  // A missing GameManager counts as no tutorial, so the banner is allowed. During the tutorial
  // loadBanner stays as it was, and a later call may still ask.
  ToolAdsManager::Show_Screen_Banner(loadBanner, !(GameManager::instance && GameManager::instance->isTutorial));
}

// Also clears loadBanner, which lets the next Show_Banner ask again.
void UI_Popup_Ranking::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }
