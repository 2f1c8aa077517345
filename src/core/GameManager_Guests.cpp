// The game manager's guest invitations, promote button, boost mode, night mode,
// start-up report rolls and the small scene effects every tappable object uses.
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Guest_Special_EmperorNyang.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/Guest_Special_Spaceship.h"
#include "guests/Pooling_Guest.h"
#include "guests/WaitingManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/GuideQuestManager.h"
#include "progression/TutorialManager.h"
#include "shop/ReportManager.h"

namespace {
constexpr float kGuestSpawnY = 4.0f;
constexpr float kSpecialSpawnY = 3.5f;
constexpr plat::Vec3 kSpaceshipSpawn{0, 10, 0};
// These two ids have spawn routes of their own, so Spawn_Guest_Special leaves them out of its
// draw.
constexpr int kHumanBirdId = 1009;
constexpr int kCricketId = 1047;
// Spawn_Guest_Special compares this with SpecialGuest_Count and sends an ordinary guest once it is
// reached.
constexpr int kMaxSpecialGuests = 3;
constexpr int kPromoteTaps = 10;
constexpr size_t kPromoteLineLimit = 30;
constexpr int kAchievementPromotions = 12;
constexpr int kReportGateKeeper = 47;
constexpr int kReportStrike = 45;
constexpr int kSoundTouch = 0;
constexpr int kMusicMain = 0;
constexpr int kMusicNight = 2;

plat::Tweens& Tweens() { return plat::Runtime::Current().tweens(); }

// The open special row with that id, or none.
std::shared_ptr<Data_Guest> Open_Special(int id) {
  // The row comes back as a shared pointer, so it stays alive for the caller and the guest that
  // receives it.
  if (!Json_Guest::instance) return nullptr;
  for (const auto& row : Json_Guest::instance->List_Guest_Normal)
    if (row->Guest_Open == 1 && row->Guest_Type == 1 && row->index == id) return row;
  return nullptr;
}

template <typename Special>
void Invite_Special(plat::GameObject* obj, const std::shared_ptr<Data_Guest>& row) {
  // The row must be set before the invitation, since Invite_Special_Guest takes no argument. An
  // object without the component is left as it is.
  if (auto* special = obj->GetComponent<Special>()) {
    special->data_special = row;
    special->Invite_Special_Guest();
  }
}
}  // namespace

// ---------------------------------------------------------------- invitations

void GameManager::Check_Spawn_Guest(int promote_type) {
  // Each guest roll also gives the boost button its chance to appear, whichever guest comes
  // afterwards.
  Check_Boostmode();
  // The upper bound is exclusive, so r runs from 0 to 99: 86 values give an ordinary guest, 86 to
  // 95 the promote route and 96 to 99 a special one. Ordinary guests come more often than 86 in
  // 100, because both other routes fall back to Spawn_Guest.
  const int r = plat::Random::Range(0, 100);
  if (r <= 85)
    Spawn_Guest(promote_type);
  else if (r <= 95)
    Spawn_Guest_Promote();
  else
    Spawn_Guest_Special(promote_type);
}

void GameManager::Spawn_Guest(int promote_type) {
  plat::GameObject* guest = Pooling_Guest::instance ? Pooling_Guest::instance->GetPooled_Guest() : nullptr;
  if (!Place_Guest(guest, kGuestSpawnY)) {
    // Every guest is in the shop: nobody came, so the arrivals quest does not count.
    plat::Log::Info("No free guest to invite");
    return;
  }
  if (auto* tree = guest->GetComponent<Guest_BehaviourTree>()) {
    // Pooled guests are reused, so the state and promote type of an earlier visit are overwritten
    // before the invitation starts.
    tree->GS = Guest_State::None;
    tree->promote_type = promote_type;
    tree->Invite_Guest();
  }
  plat::Log::Info("Guest arrived");
  Count_Invitation();
}

void GameManager::Spawn_Guest_Promote() {
  auto* pool = Pooling_Guest::instance;
  // While the cool-down runs, or without a pool, the roll still yields an ordinary guest instead
  // of being lost.
  if (HumanbirdCoolTime > 0 || !pool) {
    Spawn_Guest(0);
    return;
  }
  auto row = Open_Special(kHumanBirdId);
  // The pool is asked only when the row is open; a null bird then falls to the same fallback as an
  // empty pool.
  plat::GameObject* bird = row ? pool->Get_Special_HumanBird() : nullptr;
  if (!Place_Guest(bird, kSpecialSpawnY)) {
    Spawn_Guest(0);
    return;
  }
  Invite_Special<Guest_Special_HumanBird>(bird, row);
}

void GameManager::Spawn_Guest_Special(int promote_type) {
  auto* pool = Pooling_Guest::instance;
  std::vector<std::shared_ptr<Data_Guest>> rows;
  if (Json_Guest::instance)
    for (const auto& row : Json_Guest::instance->List_Guest_Normal)
      if (row->Guest_Open == 1 && row->Guest_Type == 1 && row->index != kHumanBirdId && row->index != kCricketId)
        rows.push_back(row);
  // The empty test also protects the draw below, which needs at least one row to index.
  if (!pool || rows.empty() || SpecialGuest_Count >= kMaxSpecialGuests) {
    Spawn_Guest(promote_type);
    return;
  }
  auto row = rows[plat::Random::Range(0, int(rows.size()))];
  // Shared by the figures that use the usual spawn place: it puts the pooled object there and then
  // runs the figure's own invitation, or sends an ordinary guest when the pool has none. It
  // captures by reference, which holds because it is called only within this method.
  auto invite = [&](plat::GameObject* obj, auto invite_as) {
    if (!Place_Guest(obj, kSpecialSpawnY)) {
      Spawn_Guest(promote_type);
      return;
    }
    invite_as(obj);
  };
  switch (int(row->Guest_Sprite_Num)) {
    case 1:
      invite(pool->Get_Special_EmperorNyang(), [&](auto* o) { Invite_Special<Guest_Special_EmperorNyang>(o, row); });
      break;
    case 2: invite(pool->Get_Special_Giraffe(), [&](auto* o) { Invite_Special<Guest_Special_Giraffe>(o, row); }); break;
    case 9: invite(pool->Get_Special_Hotdog(), [&](auto* o) { Invite_Special<Guest_Special_Hotdog>(o, row); }); break;
    case 12:
      invite(pool->Get_Special_Polibear(), [&](auto* o) { Invite_Special<Guest_Special_Polibear>(o, row); });
      break;
    case 10: {
      plat::GameObject* ship = pool->Get_Special_SpaceShip();
      // Both the ship and the rabbit must be available before the ship is activated; otherwise an
      // ordinary guest comes. The ship skips Place_Guest because it has a fixed position instead
      // of a random x.
      if (!ship || !pool->Get_Special_SpaceRabbit()) {
        Spawn_Guest(promote_type);
        break;
      }
      ship->position = kSpaceshipSpawn;
      ship->SetActive(true);
      Invite_Special<Guest_Special_Spaceship>(ship, row);
      break;
    }
    default: break;  // a figure nobody drew: no guest this time
  }
}

void GameManager::Spawn_Guest_Tutorial() {
  if (TutorialManager::instance && TutorialManager::instance->Tutorial_Alpha)
    TutorialManager::instance->Tutorial_Alpha->SetActive(false);
  plat::GameObject* guest = Pooling_Guest::instance ? Pooling_Guest::instance->GetPooled_Guest() : nullptr;
  // With no free guest the tutorial would have nobody to go on with, so TutorialManager is told to
  // send one later. Place_Guest then gets null and the method ends.
  if (!guest && TutorialManager::instance) TutorialManager::instance->Send_Guest_When_Free();
  if (!Place_Guest(guest, kGuestSpawnY)) return;
  if (auto* tree = guest->GetComponent<Guest_BehaviourTree>()) {
    tree->GS = Guest_State::None;
    tree->promote_type = 0;
    tree->Invite_Guest_Tutorial();
  }
}

void GameManager::Spawn_Guest_Cricket() {
  auto row = Open_Special(kCricketId);
  // Unlike the other special routes, this one has no ordinary guest as a fallback: a closed row or
  // an empty pool means nobody comes.
  if (!row || !Pooling_Guest::instance) return;
  plat::GameObject* cricket = Pooling_Guest::instance->Get_Special_Cricket();
  if (!Place_Guest(cricket, kSpecialSpawnY)) return;
  Invite_Special<Guest_Special_Cricket>(cricket, row);
}

// ---------------------------------------------------------------- promote button

void GameManager::Promote_Guest() {
  if (Promote) Promote->SetActive(true);
  ++Promote_Count;
  if (GuideQuestManager::instance) GuideQuestManager::instance->Count_Promote();
  // The tutorial's countdown runs beside Promote_Count and moves only while its counter is
  // visible.
  if (Tutorial_Promote_Count && Tutorial_Promote_Count->activeInHierarchy()) {
    --tuto_count;
    if (Tutorial_Promote_Count_Value) {
      if (!Tutorial_Promote_Count_Value->label) Tutorial_Promote_Count_Value->label.emplace();
      Tutorial_Promote_Count_Value->label->text = TutorialManager::Promote_Count_Text(tuto_count);
    }
  }
  // The cast keeps the division from being cut to a whole number: 3 taps fill 0.3 of the bar, and
  // the tenth fills it.
  if (Promote_Bar && Promote_Bar->image) Promote_Bar->image->SetFill(float(Promote_Count) / kPromoteTaps);
  if (Promote_Count < kPromoteTaps) return;

  if (Promote) Promote->SetActive(false);
  // Reset before the outcome is chosen, so a full waiting line uses up the ten taps as well.
  Promote_Count = 0;
  auto* tutorial = Json_Tutorial::instance;
  // The first full bar completes the tutorial's promotion and sends the tutorial guest, without
  // the random roll or the waiting line check.
  if (tutorial && !Json_Tutorial::IsDone(tutorial->Tutorial_Promote)) {
    if (TutorialManager::instance) TutorialManager::instance->Tutorial_Promote = false;
    if (Tutorial_Promote_Count) Tutorial_Promote_Count->SetActive(false);
    tutorial->Complete_Tutorial_Promote();
    Spawn_Guest_Tutorial();
    if (Json_Achievement_Quest::instance)
      Json_Achievement_Quest::instance->Count_Achievement(kAchievementPromotions, 1);
  } else if (!WaitingManager::instance || WaitingManager::instance->List_Waiting.size() < kPromoteLineLimit) {
    if (Json_Achievement_Quest::instance)
      Json_Achievement_Quest::instance->Count_Achievement(kAchievementPromotions, 1);
    Check_Spawn_Guest(0);
  } else if (Json_TextData::instance) {
    // Reached when 30 or more are waiting: the player gets a message, but no guest and no
    // achievement count.
    Send_System_Message(Json_TextData::instance->GetTextData("Popup_Guest_Message_04"));
  }
}

void GameManager::Active_Promote_Effect() {
  if (!Promote_Effect) return;
  auto& tw = Tweens();
  // Stops the tweens of an earlier tap, so quick taps restart the effect instead of pulling it two
  // ways.
  tw.KillTarget(Promote_Effect);
  Promote_Effect->position = {0, 40, 0};
  auto seq = tw.NewSequence();
  auto up = tw.MoveLocal(Promote_Effect, {0, 110, 0}, 0.4);
  up->SetEase(plat::Ease::Linear);
  auto settle = tw.MoveLocal(Promote_Effect, {0, 100, 0}, 0.4);
  settle->SetEase(plat::Ease::Linear);
  seq->Append(up).Append(settle);
  // An earlier fade may have left the alpha at or near 0, so it is restored before the new one.
  // The 1.2 s fade runs beside the 0.8 s movement and outlasts it.
  Promote_Effect->color.a = 1;
  tw.Fade(Promote_Effect, 0, 1.2)->SetEase(plat::Ease::Linear);
}

// ---------------------------------------------------------------- boost mode

void GameManager::Check_Boostmode() {
  // The random test comes last, so it is made only when the button is hidden and off cool-down. At
  // 1 in 20 and one timed guest roll a minute, the button takes about 20 minutes on average to
  // appear, or less with promotions.
  if (BoostCoolTime > 0 || !UI_Boost || UI_Boost->activeSelf() || !plat::Random::OneIn(20)) return;
  if (BoostApple && !BoostApple_Spirte.empty()) BoostApple->sprite = BoostApple_Spirte[0];
  UI_Boost->scale = {0, 0, 0};
  UI_Boost->SetActive(true);
  // The platform's nearest curve to a circular ease-out.
  Tweens().Scale(UI_Boost, {1, 1, 1}, 0.5)->SetEase(plat::Ease::OutCubic);
}

void GameManager::Open_BoostMode() {
  SoundManager::Play(kSoundTouch);
  if (BoostTime <= 0) plat::Runtime::Current().popups().Show("UI-Popup_AD_Boostmode");
}

void GameManager::Active_Boostmode() {
  // Set before the icon test, so the boost runs even without an icon to animate.
  BoostTime = kBoostSeconds;
  if (!BoostApple) return;
  if (BoostApple_Spirte.size() > 1) BoostApple->sprite = BoostApple_Spirte[1];
  // The sequence loops without end, so an older one has to be killed before it is replaced, or
  // both would go on scaling the icon.
  if (Active_Boost) Active_Boost->Kill();
  auto& tw = Tweens();
  Active_Boost = tw.NewSequence();
  // Each loop starts here and puts the scale back to 0.7. With 0.3, 0.6 and 0.2 s for the tweens,
  // one round takes 1.1 s.
  Active_Boost->AppendCallback([icon = BoostApple->Ref()] {
    if (icon) icon->scale = {0.7f, 0.7f, 1};
  });
  auto squash = tw.Scale(BoostApple, {0.6f, 0.7f, 1}, 0.3);
  squash->SetEase(plat::Ease::Linear);
  auto spring = tw.Scale(BoostApple, {0.8f, 0.8f, 1}, 0.6);
  spring->SetEase(plat::Ease::OutBack);  // the platform's nearest curve to an elastic ease-out
  auto settle = tw.Scale(BoostApple, {0.7f, 0.7f, 1}, 0.2);
  settle->SetEase(plat::Ease::Linear);
  Active_Boost->Append(squash).Append(spring).Append(settle).SetLoops(-1);
}

void GameManager::Off_Boostmode() {
  if (BoostApple) {
    if (!BoostApple_Spirte.empty()) BoostApple->sprite = BoostApple_Spirte[0];
    BoostApple->scale = {0.6f, 0.6f, 1};
  }
  // Killing the endless sequence stops the icon's movement; clearing the pointer tells the next
  // Active_Boostmode that none is running.
  if (Active_Boost) {
    Active_Boost->Kill();
    Active_Boost.reset();
  }
  if (UI_Boost) UI_Boost->SetActive(false);
  if (BoostTime_Fill && BoostTime_Fill->image) BoostTime_Fill->image->SetFill(1.0f);
  // For the next 180 s Check_Boostmode returns before its roll.
  BoostCoolTime = kBoostCoolSeconds;
  BoostTime = 0;
}

// ---------------------------------------------------------------- night mode

void GameManager::ChangeNightTime(int night) {
  // The argument runs against its name: 0 switches night on and 1 switches it off, while other
  // values change nothing.
  if (night == 0) {
    isNight = true;
    if (NightObject) NightObject->SetActive(true);
    if (NightBackground) Tweens().Fade(NightBackground, 1, 0.5);
    if (SoundManager::instance) SoundManager::instance->Change_BGM(kMusicNight);
  } else if (night == 1) {
    isNight = false;
    // NightObject is switched off only once the 0.5 s fade has ended, so the night doesn't vanish
    // at a stroke. Without a background it goes at once.
    if (NightBackground)
      Tweens().Fade(NightBackground, 0, 0.5)->OnComplete(Guard([this] { OffNight(); }));
    else
      OffNight();
    if (SoundManager::instance) SoundManager::instance->Change_BGM(kMusicMain);
  }
}

void GameManager::OffNight() {
  if (NightObject) NightObject->SetActive(false);
}

// ---------------------------------------------------------------- start-up report rolls

void GameManager::GetReport_GateKeeper() {
  if (!TimeManager::instance) return;
  const int hour = TimeManager::instance->GetNowTime_Hour();
  // Normal_Start makes this roll once, so a start between 22:00 and 23:59 has a 1 in 20 chance of
  // the report.
  if ((hour == 22 || hour == 23) && plat::Random::OneIn(20) && ReportManager::instance)
    ReportManager::instance->Get_Report(kReportGateKeeper);
}

void GameManager::GetReport_Strike() {
  if (!TimeManager::instance) return;
  const int hour = TimeManager::instance->GetNowTime_Hour();
  // Without a report table, reached is false. The size is tested before row 45 is read, so the
  // list needs at least 46 rows for this report.
  const auto* reports = Json_Report::instance ? &Json_Report::instance->List_Report : nullptr;
  // Rolled only once its count stands at the maximum, as the report's own rule has it.
  const bool reached = reports && kReportStrike < int(reports->size()) &&
                       (*reports)[kReportStrike]->Report_Check_num >= (*reports)[kReportStrike]->Report_Max_Num;
  // Hours 8 to 10 are inclusive, so the window runs until 10:59. The count is tested before the
  // random roll.
  if (hour >= 8 && hour <= 10 && reached && plat::Random::OneIn(20) && ReportManager::instance)
    ReportManager::instance->Get_Report(kReportStrike);
}

// ---------------------------------------------------------------- scene effects

void GameManager::Sprite_Sort_Group(plat::GameObject* obj, const std::string& sortLayer, int sortOrder) {
  if (!obj) return;
  obj->sortingLayer = sortLayer;
  obj->sortingOrder = sortOrder;
}

void GameManager::Popup_Resources_UI(bool open) {
  if (Resources_Apple) Resources_Apple->SetActive(open);
}
