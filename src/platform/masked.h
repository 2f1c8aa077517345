#pragma once
// Values kept masked in memory so that a memory scanner does not find the
// plain number; the game reads and writes them as plain values.
#include <cstdint>
#include <cstring>
#include <string>

namespace plat {

uint64_t MaskKey();

template <typename T>
class MaskedNumber {
  static_assert(sizeof(T) <= sizeof(uint64_t));

 public:
  MaskedNumber() { Set(T{}); }
  MaskedNumber(T value) { Set(value); }  // NOLINT: implicit by design
  MaskedNumber& operator=(T value) {
    Set(value);
    return *this;
  }
  operator T() const { return Get(); }  // NOLINT: implicit by design

  T Get() const {
    uint64_t bits = stored_ ^ MaskKey();
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
  }
  void Set(T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    stored_ = bits ^ MaskKey();
  }

  MaskedNumber& operator+=(T d) { return *this = Get() + d; }
  MaskedNumber& operator-=(T d) { return *this = Get() - d; }
  MaskedNumber& operator++() { return *this = Get() + 1; }
  MaskedNumber& operator--() { return *this = Get() - 1; }

 private:
  uint64_t stored_ = 0;
};

using MaskedInt = MaskedNumber<int32_t>;
using MaskedDouble = MaskedNumber<double>;
using MaskedFloat = MaskedNumber<float>;

class MaskedString {
 public:
  MaskedString() = default;
  MaskedString(const std::string& value) { Set(value); }  // NOLINT
  MaskedString(const char* value) { Set(value); }         // NOLINT
  MaskedString& operator=(const std::string& value) {
    Set(value);
    return *this;
  }
  operator std::string() const { return Get(); }  // NOLINT
  std::string Get() const;
  void Set(const std::string& value);
  bool operator==(const std::string& other) const { return Get() == other; }

 private:
  std::string stored_;
};

}  // namespace plat

using plat::MaskedDouble;
using plat::MaskedFloat;
using plat::MaskedInt;
using plat::MaskedString;
