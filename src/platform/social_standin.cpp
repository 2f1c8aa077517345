#include "platform/social_standin.h"

#include <cctype>
#include <cstdio>
#include <random>

#include "platform/backend_service.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/standin_answer.h"

namespace plat {
namespace {
std::string RandomToken() {
  std::random_device rd;
  std::string out;
  char buf[9];
  for (int i = 0; i < 8; ++i) {
    // Padding each draw to eight hex digits makes the token 64 characters long whatever the
    // values; the ninth byte of buf is the terminator.
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(rd()));
    out += buf;
  }
  return out;
}
std::string UrlPart(const std::string& s) {
  std::string out;
  char buf[4];
  // Unsigned, because isalnum is undefined for negative values; a space comes out as %20.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      out += char(c);
    } else {
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

SocialStandinConfig SocialStandinConfig::FromSettings(const Settings& s) {
  SocialStandinConfig c;
  c.userId = s.GetString("social_standin_user_id", c.userId);
  c.displayName = s.GetString("social_standin_display_name", c.displayName);
  c.failInit = s.GetBool("social_standin_fail_init", c.failInit);
  c.failLogin = s.GetBool("social_standin_fail_login", c.failLogin);
  c.cancelLogin = s.GetBool("social_standin_cancel_login", c.cancelLogin);
  return c;
}

SocialStandin::SocialStandin(SocialStandinConfig config) : config_(std::move(config)) {}

SocialStandin::~SocialStandin() {
  if (!token_.empty()) SocialTokenRegistry::Revoke(token_);
}

void SocialStandin::Later(std::function<void()> fn) {
  // alive_ dies with this object, so a queued lambda holding this is skipped after destruction.
  AnswerLater(alive_, config_.latencySeconds, std::move(fn), "social stand-in");
}

void SocialStandin::Init(std::function<void(bool ok)> done) {
  Later([this, done = std::move(done)] {
    bool ok = !config_.failInit;
    if (ok) initialized_ = true;
    if (done) done(ok);
  });
}

void SocialStandin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const SocialLoginResult&)> done) {
  lastPermissions_ = permissions;
  Later([this, done = std::move(done)] {
    SocialLoginResult r;
    // The first condition that holds decides, so failLogin wins over cancelLogin. A refusal leaves
    // an earlier login and its token in place.
    if (!initialized_) {
      r.error = "the social login is not initialized";
    } else if (config_.failLogin) {
      r.error = "the social login failed (stand-in, social_standin_fail_login)";
    } else if (config_.cancelLogin) {
      r.cancelled = true;
    } else if (config_.userId.empty()) {
      r.error = "the stand-in has no user id (social_standin_user_id)";
    } else {
      // Must run before token_ is overwritten, or the earlier token would stay registered with no
      // copy here to revoke it by.
      LogOut();  // a fresh token per login
      token_ = RandomToken();
      userId_ = config_.userId;
      displayName_ = config_.displayName;
      SocialTokenRegistry::Register(token_, userId_);
      r.accessToken = token_;
      r.userId = userId_;
    }
    if (done) done(r);
  });
}

void SocialStandin::LogOut() {
  if (!token_.empty()) SocialTokenRegistry::Revoke(token_);
  token_.clear();
  userId_.clear();
  displayName_.clear();
}

void SocialStandin::GetProfilePictureUrl(std::function<void(const std::string& url)> done) {
  Later([this, done = std::move(done)] {
    // A reserved, never-resolving host: the stand-in has no pictures to serve.
    std::string url =
        IsLoggedIn() ? "https://social-standin.invalid/" + UrlPart(userId_) + "/picture.png" : std::string();
    if (done) done(url);
  });
}

}  // namespace plat
