#pragma once
// One row of the leaderboard (and each tab's own row): rank or medal, avatar,
// name and honor. Avatar addresses come from other players' profiles, so only
// an https address is fetched, within a size limit, and shown only if it is a
// PNG; anything else shows the placeholder picture.
#include <array>
#include <memory>
#include <string>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/webimage.h"

class List_RankData : public plat::Behaviour {
 public:
  static constexpr const char* kGuest = "guest";
  static constexpr size_t kMaxAvatarBytes = 512 * 1024;
  static constexpr size_t kMaxAvatarUrlLength = 2048;

  int rank_no = 0;
  plat::GameObject* T_Rank_no = nullptr;
  plat::GameObject* Rank_Icon = nullptr;
  std::array<std::string, 3> Rank_Icon_Sprites;
  std::string avataUrl;
  std::string Guest_Avata;        // the guest player's picture
  std::string Placeholder_Avata;  // shown when there is no picture to fetch
  plat::GameObject* Rank_avata = nullptr;
  std::string rank_name;
  plat::GameObject* T_Rank_name = nullptr;
  std::string FB_name;
  int rank_honor = 0;
  plat::GameObject* T_Rank_honor = nullptr;
  std::string playfabId;
  std::string FB_Id;

  // The last picture fetched for this row, as `Rank_avata` shows it; null for none.
  std::shared_ptr<const plat::WebImage> avatarPicture;

  void Set_RankData();
  // Whether an avatar address may be fetched at all.
  static bool Fetchable(const std::string& url);

 private:
  plat::Co GetFBPicture();
  void Show_Avatar(const std::string& sprite, float scale);
  void Show_Picture(std::shared_ptr<const plat::WebImage> picture);
};
