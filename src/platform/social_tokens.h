#pragma once
#include <optional>
#include <string>

namespace plat {

// Access tokens of the social login stand-in, shared in-process: the stand-in
// registers a random token for its user id at each login and revokes it at
// logout; the back-end resolves a token here. Only SHA-256 of tokens is kept.
class SocialTokenRegistry {
 public:
  static void Register(const std::string& accessToken, const std::string& socialUserId);
  static void Revoke(const std::string& accessToken);
  static std::optional<std::string> Resolve(const std::string& accessToken);
  static void Clear();
};

}  // namespace plat
