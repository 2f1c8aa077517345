#pragma once
// The social login stand-in: a local identity chosen by settings, answers
// later on the loop, and outcomes a setting or a test chooses.
//
//   plat::SocialStandin social(plat::SocialStandinConfig::FromSettings(env.settings));
//   social.config().cancelLogin = true;   // a test picks the next outcome
//
// Settings: "social_standin_user_id", "social_standin_display_name",
// "social_standin_fail_init", "social_standin_fail_login",
// "social_standin_cancel_login" (defaults in resources/settings_default.json).
//
// Tokens: every successful login hands out a fresh random access token (256
// bits from std::random_device) and registers it, as token -> user id, in the
// in-process SocialTokenRegistry of the back-end core (backend_service.h);
// LogOut, a later login and destruction revoke it. The back-end's
// LoginWithSocial / LinkSocial resolve the token there, so only a token this
// process issued and has not revoked is accepted, and the back-end never sees
// the user id from the caller. The registry keeps only SHA-256 of tokens.
// This is the simplest sound design for an in-process stand-in: nothing
// secret is derived from a setting, and tokens do not outlive the process
// (the real SDK's token persistence is not imitated: after a restart the
// stand-in is logged out).
#include <memory>

#include "platform/settings.h"
#include "platform/social.h"

namespace plat {

struct SocialStandinConfig {
  std::string userId = "standin-0001";
  std::string displayName = "Snug Friend";
  bool failInit = false;
  bool failLogin = false;
  bool cancelLogin = false;
  double latencySeconds = 0.05;  // real loop seconds before an answer

  static SocialStandinConfig FromSettings(const Settings& settings);
};

class SocialStandin : public SocialLogin {
 public:
  explicit SocialStandin(SocialStandinConfig config = {});
  ~SocialStandin() override;
  SocialStandin(const SocialStandin&) = delete;
  SocialStandin& operator=(const SocialStandin&) = delete;

  // Outcomes of the next calls (read when the answer is due).
  SocialStandinConfig& config() { return config_; }
  const std::vector<std::string>& lastPermissions() const { return lastPermissions_; }

  void Init(std::function<void(bool ok)> done) override;
  bool IsInitialized() const override { return initialized_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !token_.empty(); }
  std::string AccessToken() const override { return token_; }
  std::string UserId() const override { return IsLoggedIn() ? userId_ : std::string(); }
  std::string DisplayName() const override { return IsLoggedIn() ? displayName_ : std::string(); }
  void GetProfilePictureUrl(std::function<void(const std::string& url)> done) override;

 private:
  void Later(std::function<void()> fn);

  SocialStandinConfig config_;
  bool initialized_ = false;
  std::string token_, userId_, displayName_;
  std::vector<std::string> lastPermissions_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
