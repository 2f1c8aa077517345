#pragma once
// The leaderboard popup: the honor board around the player and the friends'
// board, one tab each, with the player's own row under each board.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/coroutine.h"
#include "platform/object.h"

class List_RankData;

class UI_Popup_Ranking : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rank";
  static constexpr const char* kStatistic = "Ranking Honor";
  static constexpr int kMaxResults = 50;
  static constexpr int kOutsideRank = 51;
  static constexpr double kBannerDelay = 0.5;

  // Makes one row (an object carrying a List_RankData) under a board's panel.
  std::function<plat::GameObject*(plat::GameObject& panel)> Rank_Template;
  plat::GameObject* Btn_Rank_Global = nullptr;
  std::array<std::string, 2> Sprite_Rank_Global;  // 0 selected, 1 not
  plat::GameObject* Field_Rank_Global = nullptr;
  plat::GameObject* Panel_Rank_Global = nullptr;
  std::vector<plat::ObjRef> List_RankData_Global;
  List_RankData* RankData_Global_MyRanking = nullptr;
  plat::GameObject* Btn_Rank_Friends = nullptr;
  std::array<std::string, 2> Sprite_Rank_Friends;
  plat::GameObject* Field_Rank_FB_Friends = nullptr;
  plat::GameObject* Panel_Rank_FB_Friends = nullptr;
  std::vector<plat::ObjRef> List_RankData_FB_Friends;
  List_RankData* RankData_Friends_MyRanking = nullptr;
  int select_menu = -1;
  bool loadBanner = false;

  void Start() override;
  void Select_Rank(int id);
  void Show_Banner();
  void Hide_Banner();
  void GetLeaderboard_Global();
  void GetLeaderboard_FB_Friends();
  void GetPlayerProfile();
  void GetLeaderboard_Global_Complete(const std::vector<plat::LeaderboardEntry>& entries);
  void GetLeaderboard_FB_Friends_Complete(const std::vector<plat::LeaderboardEntry>& entries);
  void GetPlayerProfileComplete(const plat::PlayerProfile& profile);
  void OnError(const plat::BackendError& error);

 private:
  enum Board { Global = 0, Friends = 1 };
  static bool In_Main();
  void Show_Tab(Board board);
  void Clear_Board(Board board);
  void Build_Board(Board board, const std::vector<plat::LeaderboardEntry>& entries);
  // Only the answer to a board's latest request fills it: a request sent again
  // before its answer must not add a second set of rows.
  std::function<void(const std::vector<plat::LeaderboardEntry>&)> Answer_For(Board board);
  // The player's own row of the board that asked, whichever tab is up when the answer comes.
  void Request_Own_Row(int board);
  void Fill_Own_Row(const plat::PlayerProfile& profile, int board);
  plat::Co Banner_Later();
  std::array<int, 2> request_{};
};
