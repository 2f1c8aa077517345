#pragma once
// Shares a screenshot of the finished frame with a text through the share
// sheet. Each share keeps the text it was asked with, even when another share
// starts before its frame ends, and the maker's page link (a setting) follows
// the caller's text instead of replacing it.
#include <string>

#include "platform/coroutine.h"
#include "platform/singleton.h"

class ShareManager : public plat::SceneSingleton<ShareManager> {
 public:
  static constexpr const char* kSubject = "Subject goes here";
  static constexpr const char* kLinkSetting = "share_page_link";
  static constexpr const char* kGuestText = "새로운 손님이에요";
  static constexpr const char* kStaffText = "새로운 직원이에요";
  static constexpr const char* kReportText = "새로운 에피소드예요";

  std::string share_text;  // the text of the share asked for last

  void Share_ScreenCapture(const std::string& text);
  // The text the sheet gets: the caller's, then the link when one is set.
  static std::string Sheet_Text(const std::string& text);
  // Shares through the current scene's manager; logged when there is none.
  static void Share(const std::string& text);

 private:
  plat::Co Share_Sequence(std::string text);
};
