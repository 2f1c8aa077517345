/*
 * Computes SHA-256 and HMAC-SHA256 through libcrypto, writing digests as lower-case hex, and
 * compares texts in constant time. A libcrypto failure throws instead of returning an empty
 * digest.
 */
#include "platform/hashing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace plat {

namespace {
std::string Hex(const unsigned char* digest, unsigned int length) {
  std::string hex(size_t(length) * 2, '0');
  static constexpr char kDigits[] = "0123456789abcdef";
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first: byte 0xaf becomes "af", and 0x05 keeps its zero as "05".
    hex[2 * i] = kDigits[digest[i] >> 4];
    hex[2 * i + 1] = kDigits[digest[i] & 0x0f];
  }
  return hex;
}
}  // namespace

std::string Sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available from libcrypto");
  return Hex(digest, length);
}

std::string HmacSha256Hex(const std::string& key, const std::string& message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), digest, &length))
    throw std::runtime_error("HMAC-SHA256 is not available from libcrypto");
  return Hex(digest, length);
}

bool ConstantTimeEquals(const std::string& a, const std::string& b) {
  // Different lengths answer at once, which reveals the length but not the content; CRYPTO_memcmp
  // needs equal lengths and its time doesn't depend on the bytes.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace plat
