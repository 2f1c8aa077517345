#pragma once
// Values kept masked in memory so that a memory scanner does not find the
// plain number; the game reads and writes them as plain values.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace plat {

namespace detail {
inline uint64_t maskKey = 0;  // never 0 once chosen
uint64_t ChooseMaskKey();
}  // namespace detail
// Read at every masked read and write: inline, so a read costs a load, not a call.
inline uint64_t MaskKey() { return detail::maskKey ? detail::maskKey : detail::ChooseMaskKey(); }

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
  // Equal values are masked alike within a run: compared without unmasking.
  bool SameAs(const MaskedNumber& other) const { return stored_ == other.stored_; }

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

  // Whole numbers saturate at their type's limits: a counter never wraps.
  MaskedNumber& operator+=(T d) { return *this = Add(Get(), d); }
  MaskedNumber& operator-=(T d) { return *this = Subtract(Get(), d); }
  MaskedNumber& operator++() { return *this += T(1); }
  MaskedNumber& operator--() { return *this -= T(1); }

 private:
  static T Add(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      T out;
      if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      return out;
    } else {
      return a + b;
    }
  }
  static T Subtract(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      T out;
      if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      return out;
    } else {
      return a - b;
    }
  }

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
  bool SameAs(const MaskedString& other) const { return stored_ == other.stored_; }

 private:
  std::string stored_;
};

}  // namespace plat

using plat::MaskedDouble;
using plat::MaskedFloat;
using plat::MaskedInt;
using plat::MaskedString;
