/*
 * Looks up the store page's address in the back-end's title data and opens it. Go_Store only sends
 * the request; On_TitleData checks the address and opens it once the answer comes. A failed
 * request, an answer without the key or a refused address ends in a log line.
 */
#include "services/UI_Popup_StorePage.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/web_address.h"

void UI_Popup_StorePage::Go_Store() {
  auto& env = plat::Env::Current();
  if (!env.backend) {
    plat::Log::Error("No back-end; the store address cannot be read");
    return;
  }
  env.backend->GetTitleData({}, Guard([this](const std::map<std::string, std::string>& data) { On_TitleData(data); }),
                            Guard([](const plat::BackendError& e) { plat::Log::Error(e.GenerateErrorReport()); }));
}

void UI_Popup_StorePage::On_TitleData(const std::map<std::string, std::string>& data) {
  auto it = data.find(kStoreKey);
  if (data.empty() || it == data.end()) {
    plat::Log::Info("Don't Check Game Version");
    return;
  }
  // The allowed hosts are read from the settings at each answer, so the check uses the list as it
  // stands then.
  const auto& settings = plat::Env::Current().settings;
  // The address is outside input: it is opened only in the one form a store page has.
  if (!plat::IsAllowedWebAddress(it->second, plat::HostsFromSettings(settings, kHostsSetting))) {
    plat::Log::Error("The store address in the title data is not an https address of an allowed host; not opened");
    return;
  }
  // The popup is hidden only on this path; the early returns above leave it up.
  plat::OpenWebAddress(it->second);
  plat::Runtime::Current().popups().Hide(popup_);
}

void UI_Popup_StorePage::Close() { plat::Runtime::Current().popups().Hide(popup_); }
