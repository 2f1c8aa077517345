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
void RegisterMenu(plat::Runtime& rt);
void RegisterOption(plat::Runtime& rt);
void RegisterLanguage(plat::Runtime& rt);
void RegisterRename(plat::Runtime& rt);
void RegisterStoreName(plat::Runtime& rt);
void RegisterCheat(plat::Runtime& rt);
// The quest, guide and attendance popups, with the quest managers and the guide indicator.
void RegisterQuestScreens(plat::Runtime& rt);
