/*
 * Runs two timed effects from one fixed step: a promotion counted up to 60 seconds and a guard
 * counted down from 300. Starting either one sets its flag, rewinds its clock and rejoins the
 * step; FixedUpdate then advances whichever is flagged, calls the matching completion when its
 * time is up, and leaves the step once neither runs. Both completions record the dictionary
 * meeting before sending the guest out. The guests are reached through their instance pointers,
 * tested first, so an effect runs its time even with its guest absent.
 */
#include "guests/SpecialGuestManager.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "guests/Guest_Special_HumanBird.h"
#include "guests/Guest_Special_Polibear.h"
#include "guests/UI_SpecialGuest_Humanbird_Partner.h"
#include "guests/UI_Special_Story.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "playerdata/Json_Guest.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_DictionaryInfo_Guest.h"
#include "shop/ReportManager.h"

namespace {
constexpr int kSoundGetDictionary = 32;
constexpr int kFigureHumanbird = 5, kFigurePartner = 6;

// The id is the row's position in List_Report. Null means that the table is not there or the id
// lies outside it, so callers test the result before reading a counter.
std::shared_ptr<Data_Report> Report(int id) {
  auto* reports = Json_Report::instance;
  if (!reports || id < 0 || id >= int(reports->List_Report.size())) return nullptr;
  return reports->List_Report[size_t(id)];
}

void Music(int track) {
  if (SoundManager::instance) SoundManager::instance->Change_BGM(track);
}
}  // namespace

void SpecialGuestManager::Show_SpecialStory(int id) {
  // A canvas that lacks the story component is refused before it is switched on, so a failed call
  // leaves the screen as it was.
  auto* story = SpecialStory_Canvas ? SpecialStory_Canvas->GetComponent<UI_Special_Story>() : nullptr;
  if (!story) {
    plat::Log::Error("No story canvas for special story " + std::to_string(id));
    return;
  }
  SpecialStory_Canvas->SetActive(true);
  story->Show_Story(id);
}

void SpecialGuestManager::GetDictionary_SpecialGuest(int special_num) {
  auto* guests = Json_Guest::instance;
  if (!guests) return;
  std::shared_ptr<Data_Guest> target;
  for (const auto& row : guests->List_Guest_Normal)
    if (row->Guest_Type == 1 && row->Guest_Sprite_Num == special_num) target = row;
  // Each promotion or guard that ends comes through here, so the Guest_Get test is what keeps the
  // sound, the card and the notice for a guest not yet met.
  if (!target || target->Guest_Open != 1 || target->Guest_Get != 0) return;
  SoundManager::Play(kSoundGetDictionary);
  guests->Get_Guest(target->index);
  plat::GameObject* card = plat::Runtime::Current().popups().Show(kDictionaryPopup);
  if (!card) return;
  if (auto* info = card->GetComponent<UI_DictionaryInfo_Special>()) {
    info->guest_data = target;
    info->Show_Info();
  }
  if (UIManager::instance) UIManager::instance->Dictionary_Notice = true;
}

void SpecialGuestManager::Special_Promote() {
  Music(SoundManager::Ad);
  // Looked at before the video's grant counts this promotion toward report 51.
  if (auto counted = Report(kReportHumanbirdAd); !counted || int(counted->Report_Check_num) != kReportCounterFull)
    GetRand_Report_SpecialPromote();
  // Both clocks restart at zero, so a promotion begun during another runs 60 seconds from now and
  // adds nothing for the time that was left.
  promoteTime = 0;
  inviteTime = 0;
  isSpecial_Promote = true;
  // FixedUpdate leaves the step when idle, so setting the flag alone would not get the clock
  // moving.
  RejoinStep();
  if (auto* bird = Guest_Special_HumanBird::instance) bird->Start_Promote();
  if (Humanbird_Partner) {
    Humanbird_Partner->SetActive(true);
    if (auto* partner = Humanbird_Partner->GetComponent<UI_SpecialGuest_Humanbird_Partner>()) partner->Active_Partner();
  }
  plat::Log::Info("Promotion started");
}

// Expects isSpecial_Promote to be cleared already, as FixedUpdate does; unlike the guard's
// counterpart, it does not touch its flag.
void SpecialGuestManager::Special_Promote_Complete() {
  const bool night = GameManager::instance && GameManager::instance->isNight;
  Music(night ? SoundManager::Night : SoundManager::Main);
  if (SoundManager::instance) SoundManager::instance->BGM_SpeedSet(1);
  GetDictionary_SpecialGuest(kFigureHumanbird);
  GetDictionary_SpecialGuest(kFigurePartner);
  if (auto* partner =
          Humanbird_Partner ? Humanbird_Partner->GetComponent<UI_SpecialGuest_Humanbird_Partner>() : nullptr;
      partner && Humanbird_Partner->activeSelf())
    partner->Exit_Path();
  if (auto* bird = Guest_Special_HumanBird::instance) bird->Exit_Special_Guest();
  plat::Log::Info("Promotion over");
}

void SpecialGuestManager::Special_Polibear() {
  // Assigned, not added: a guard started with 100 seconds left lasts 300 from now, not 400.
  polibearTime = kGuardSeconds;
  isSpecial_Polibear = true;
  RejoinStep();
  if (auto* bear = Guest_Special_Polibear::instance) bear->Active_Polibear();
  if (auto unlock = Report(kReportGuardUnlock); unlock && int(unlock->Report_Get) == 1) GetRand_Report_EaterPolibear();
  plat::Log::Info("Polar bear guard started");
}

void SpecialGuestManager::Special_Polibear_Complete() {
  // polibearTime stays at or below zero after the end, so with the flag still set FixedUpdate
  // would complete the guard again on every step.
  isSpecial_Polibear = false;
  GetDictionary_SpecialGuest(Guest_Special_Polibear::kDictionaryNumber);
  if (auto* bear = Guest_Special_Polibear::instance) bear->Exit_Special_Guest();
  plat::Log::Info("Polar bear guard over");
}

void SpecialGuestManager::GetRand_Report_SpecialPromote() {
  ReportManager::Get_Report_By_Chance(kReportSpecialPromote);
}

void SpecialGuestManager::GetRand_Report_EaterPolibear() { ReportManager::Get_Report_By_Chance(kReportEaterPolibear); }

void SpecialGuestManager::FixedUpdate() {
  const auto dt = float(plat::Runtime::Current().deltaTime());
  if (isSpecial_Promote) {
    promoteTime += dt;
    inviteTime += dt;
    if (inviteTime >= kPromoteInviteSeconds) {
      // Set to zero instead of reduced by 2, so any overshoot is dropped: with steps of 0.3 s the
      // invitation comes at 2.1 s, and the next one waits a full 2 s again.
      inviteTime = 0;
      if (GameManager::instance) GameManager::instance->Check_Spawn_Guest(0);
    }
    if (promoteTime >= kPromoteSeconds) {
      // Cleared first, so that the test at the end of this same step already sees the promotion as
      // over.
      isSpecial_Promote = false;
      Special_Promote_Complete();
    }
  }
  if (isSpecial_Polibear) {
    polibearTime -= dt;
    if (polibearTime <= 0) Special_Polibear_Complete();
  }
  // Nothing runs down until Special_Promote or Special_Polibear starts again, and both bring it back.
  if (!isSpecial_Promote && !isSpecial_Polibear) LeaveStep();
}
