#pragma once
// The social login. Ours is a local stand-in: the identity it logs in as, and
// whether it works at all, come from settings (or a test).
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty on success
  std::string accessToken;
  std::string userId;
};

class SocialLogin {
 public:
  virtual ~SocialLogin() = default;
  virtual void Init(std::function<void(bool ok)> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const SocialLoginResult&)> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string DisplayName() const = 0;
  // The profile picture's address ("graph request").
  virtual void GetProfilePictureUrl(std::function<void(const std::string& url)> done) = 0;
};

}  // namespace plat
