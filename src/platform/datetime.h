#pragma once
// UTC date-times as whole seconds since 1970, with the one text form the game
// writes and reads back: "yyyy-MM-dd HH:mm:ss".
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct DateTime {
  int64_t seconds = 0;  // since 1970-01-01 00:00:00 UTC; 0 means "none yet"

  // Every time the game computes or writes stays within years 1-9999, so the
  // text form is always four digits and always reads back.
  static const DateTime kMin;  // 0001-01-01 00:00:00
  static const DateTime kMax;  // 9999-12-31 23:59:59

  static DateTime FromUnix(int64_t s) { return Clamped(static_cast<long double>(s)); }
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> Parse(const std::string& text);

  std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"
  int Year() const;
  int Month() const;
  int Day() const;
  // Days since 1970-01-01: two times share a calendar date when this matches.
  int64_t DayNumber() const;

  // Saturates at kMin and kMax; a NaN adds nothing.
  DateTime AddSeconds(double s) const { return s != s ? *this : Clamped(static_cast<long double>(seconds) + s); }
  double SecondsSince(const DateTime& earlier) const { return double(seconds - earlier.seconds); }
  bool IsSet() const { return seconds != 0; }
  auto operator<=>(const DateTime&) const = default;

 private:
  static DateTime Clamped(long double s);
};

// The "empty" date of an unset stamp, as shown before any server time exists.
inline constexpr const char* kUnsetDateText = "0001-01-01 00:00:00";

}  // namespace plat
