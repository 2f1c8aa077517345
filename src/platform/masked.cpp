#include "platform/masked.h"

#include <chrono>

namespace plat {

uint64_t detail::ChooseMaskKey() {
  auto t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  maskKey = (t * 0x9E3779B97F4A7C15ull) | 1ull;
  return maskKey;
}

std::string MaskedString::Get() const {
  std::string out = stored_;
  uint64_t key = MaskKey();
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ ((key >> ((i % 8) * 8)) & 0xFF));
  return out;
}

void MaskedString::Set(const std::string& value) {
  stored_ = value;
  uint64_t key = MaskKey();
  for (size_t i = 0; i < stored_.size(); ++i)
    stored_[i] = static_cast<char>(stored_[i] ^ ((key >> ((i % 8) * 8)) & 0xFF));
}

}  // namespace plat
