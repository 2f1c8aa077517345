/*
 * Fills one leaderboard row from its fields. Set_RankData writes the labels, chooses between medal
 * and number, and then picks the avatar: a built-in sprite at once, or a picture fetched by a
 * coroutine. Both ways go through Show_Picture, which keeps avatarPicture and the image on screen
 * in step.
 */
#include "services/List_RankData.h"

#include <memory>

#include "platform/env.h"
#include "platform/log.h"

bool List_RankData::Fetchable(const std::string& url) {
  return url.size() <= kMaxAvatarUrlLength && url.rfind("https://", 0) == 0 && url.size() > 8;
}

void List_RankData::Show_Avatar(const std::string& sprite, float scale) {
  // Drops a picture fetched earlier, so that the sprite set below is not shown together with it.
  Show_Picture(nullptr);
  if (!Rank_avata) return;
  Rank_avata->image->sprite = sprite;  // the image is there: Show_Picture made it
  Rank_avata->scale = {scale, scale, 1};
}

void List_RankData::Show_Picture(std::shared_ptr<const plat::WebImage> picture) {
  avatarPicture = std::move(picture);
  if (!Rank_avata) return;
  if (!Rank_avata->image) Rank_avata->image.emplace();
  Rank_avata->image->picture = avatarPicture;
}

void List_RankData::Set_RankData() {
  plat::SetLabelText(T_Rank_name, rank_name);
  plat::SetLabelText(T_Rank_no, std::to_string(rank_no));
  plat::SetLabelText(T_Rank_honor, std::to_string(rank_honor));
  // Ranks 1 to 3 show a medal in place of the number. The test also keeps the sprite index in
  // range: rank 3 reads element 2, while rank 0 or 4 reads none and shows its number.
  const bool medal = rank_no >= 1 && rank_no <= 3;
  if (T_Rank_no) T_Rank_no->SetActive(!medal);
  if (Rank_Icon) {
    Rank_Icon->SetActive(medal);
    if (medal) {
      if (!Rank_Icon->image) Rank_Icon->image.emplace();
      Rank_Icon->image->sprite = Rank_Icon_Sprites[size_t(rank_no - 1)];
    }
  }
  // A fetch still running from an earlier call is ended first, or its late answer could put the
  // previous player's picture on this row.
  StopCoroutine("GetFBPicture");
  if (avataUrl == kGuest) {
    Show_Avatar(Guest_Avata, 1.5f);
  } else if (Fetchable(avataUrl)) {
    StartCoroutine(GetFBPicture(), "GetFBPicture");
  } else {
    if (!avataUrl.empty()) plat::Log::Info("Avatar address of " + playfabId + " is not fetched: not an https address");
    Show_Avatar(Placeholder_Avata, 1.5f);
  }
}

plat::Co List_RankData::GetFBPicture() {
  auto* images = plat::Env::Current().webImages.get();
  if (!images) {
    plat::Log::Info("No picture service; the avatar stays as it is");
    co_return;
  }
  // The answer lands in a holder of its own, so an abandoned sequence leaves nothing behind.
  auto answer = std::make_shared<std::optional<plat::WebImageAnswer>>();
  // The callback only fills the holder, and the coroutine looks at it once a frame. An answer
  // given before Get returns works too, since the loop then does not wait.
  images->Get(avataUrl, kMaxAvatarBytes, [answer](const plat::WebImageAnswer& a) { *answer = a; });
  while (!answer->has_value()) co_await plat::NextFrame();
  const plat::WebImageAnswer& a = **answer;
  int width = 0, height = 0;
  // The limit was passed to Get, but the size is measured again here before the bytes are
  // examined. PngSize also supplies the width and height used below.
  if (!a.ok || a.image.bytes.size() > kMaxAvatarBytes || !plat::PngSize(a.image.bytes, width, height)) {
    // A row without its picture is not a fault of the game: the avatar stays as it was.
    plat::Log::Info("The avatar of " + playfabId + " is not shown: " +
                    (!a.ok                                    ? a.error
                     : a.image.bytes.size() > kMaxAvatarBytes ? "the picture is larger than allowed"
                                                              : "the picture is not a PNG"));
    co_return;
  }
  auto picture = std::make_shared<plat::WebImage>(a.image);
  picture->width = width;
  picture->height = height;
  Show_Picture(std::move(picture));
  if (!Rank_avata) co_return;
  Rank_avata->scale = {1.2f, 1.2f, 1};
}
