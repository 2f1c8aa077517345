#pragma once
#include <string>

namespace plat {

// Lower-case hex SHA-256 of the bytes (OpenSSL's libcrypto).
std::string Sha256Hex(const std::string& data);

}  // namespace plat
