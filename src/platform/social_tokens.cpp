/*
 * Maps hashed tokens to user ids in one process-wide table that the static methods share.
 */
#include "platform/social_tokens.h"

#include <unordered_map>

#include "platform/hashing.h"

namespace plat {

namespace {
std::unordered_map<std::string, std::string>& Tokens() {
  static std::unordered_map<std::string, std::string> tokens;  // sha256(token) -> social user id
  return tokens;
}
}  // namespace

void SocialTokenRegistry::Register(const std::string& token, const std::string& userId) {
  // An empty token means logged out elsewhere, so it never gets an entry; registering a token
  // again replaces its user id.
  if (!token.empty()) Tokens()[Sha256Hex(token)] = userId;
}
// Erasing an unknown token does nothing, so revoking twice is harmless.
void SocialTokenRegistry::Revoke(const std::string& token) { Tokens().erase(Sha256Hex(token)); }
std::optional<std::string> SocialTokenRegistry::Resolve(const std::string& token) {
  if (token.empty()) return std::nullopt;
  auto it = Tokens().find(Sha256Hex(token));
  if (it == Tokens().end()) return std::nullopt;
  return it->second;
}
void SocialTokenRegistry::Clear() { Tokens().clear(); }

}  // namespace plat
