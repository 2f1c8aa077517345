#pragma once
#include <string>

namespace plat {

// Lower-case hex SHA-256 of the bytes (OpenSSL's libcrypto).
std::string Sha256Hex(const std::string& data);
// Lower-case hex HMAC-SHA256 of the message under the key.
std::string HmacSha256Hex(const std::string& key, const std::string& message);
// Compares in time that does not depend on where two texts first differ.
bool ConstantTimeEquals(const std::string& a, const std::string& b);

}  // namespace plat
