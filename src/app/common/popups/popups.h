#pragma once
// Every popup's builder, one file each beside this one. A builder registers
// its popup's template with the runtime's popups under the popup's name; the
// popup's controller lives with the game under its own name.
#include <functional>
#include <string>

#include "platform/runtime.h"

// A message with one button that closes it (or does `onButton`), its texts from the text table.
struct NoticeTexts {
  std::string title, message, button;
};
void RegisterNotice(plat::Runtime& rt, const std::string& name, const NoticeTexts& texts,
                    const std::string& buttonName = "Button_Close", std::function<void()> onButton = {});

void RegisterNeedInternet(plat::Runtime& rt);
void RegisterLoginFailed(plat::Runtime& rt);
void RegisterGuestLogin(plat::Runtime& rt);
void RegisterLoadRetry(plat::Runtime& rt);
void RegisterGameExit(plat::Runtime& rt);
void RegisterBlock(plat::Runtime& rt);
void RegisterReportResult(plat::Runtime& rt);
// The report book, the dictionary and the massage skills: their popups and the skill board.
void RegisterBookScreens(plat::Runtime& rt);
void RegisterReportBook(plat::Runtime& rt);
void RegisterDictionary(plat::Runtime& rt);
void RegisterDictionaryInfoGuest(plat::Runtime& rt);
void RegisterDictionaryInfoStaff(plat::Runtime& rt);
void RegisterMassageSkill(plat::Runtime& rt);
void RegisterMassageSkillInfo(plat::Runtime& rt);
void RegisterMenu(plat::Runtime& rt);
void RegisterOption(plat::Runtime& rt);
void RegisterLanguage(plat::Runtime& rt);
void RegisterRename(plat::Runtime& rt);
void RegisterStoreName(plat::Runtime& rt);
void RegisterCheat(plat::Runtime& rt);
// The offers to log in with the social account, from the ranking and from the options,
// and the notice of a login that did not go through.
void RegisterFBLogin(plat::Runtime& rt);

// The ad services of the main scene (facade, wrapper, dispatcher, offerwall) and their popups.
void RegisterAdScreens(plat::Runtime& rt);
void RegisterAD_Boostmode(plat::Runtime& rt);
void RegisterOfferwall(plat::Runtime& rt);
void RegisterOfferwallReward(plat::Runtime& rt);
// The developer's ad test panel (hidden) and the placeholder ad popup.
class ToolAdsManager;
void RegisterAdTestScreens(plat::Runtime& rt, ToolAdsManager& facade);
// The facility menu and the rooms' facility detail popups.
void RegisterFacilityScreens(plat::Runtime& rt);
void RegisterStaffScreens(plat::Runtime& rt);
// The hire popup, its result card and the business staff detail.
void RegisterHireScreens(plat::Runtime& rt);
void RegisterStandScreens(plat::Runtime& rt);
// The rest chooser and speech, staff dismissal, the counter's and the train's rewards.
void RegisterRestScreens(plat::Runtime& rt);
// The quest, guide and attendance popups, with the quest managers and the guide indicator.
void RegisterQuestScreens(plat::Runtime& rt);
// The human bird's promotion offer and the polar bear's guard offer.
void RegisterBirdBearScreens(plat::Runtime& rt);
// The space rabbit's quiz offer, replay offer and quiz.
void RegisterRabbitScreens(plat::Runtime& rt);
// The cloud-save popup and the leaderboard.
void RegisterCloudScreens(plat::Runtime& rt);
void RegisterCloudData(plat::Runtime& rt);
void RegisterRanking(plat::Runtime& rt);
// The store with its confirmation and failure popups, and the review question.
void RegisterStoreScreens(plat::Runtime& rt);
// The update question of the loading scene.
void RegisterUpdate(plat::Runtime& rt);
// The ranking prototype's popups: guest login, login failed and its menu (fixed developer texts).
void RegisterNotifyScreens(plat::Runtime& rt);
// The prototype's own social-login offer, from its menu.
void RegisterPrototypeFBLogin(plat::Runtime& rt);
