/*
 * Turns dates into seconds since 1970 and back, and reads and writes the fixed text form.
 * Everything passes through a day count: FromCivil builds one from a date, while Year, Month, Day
 * and ToString floor the seconds to one and decode it. Parse checks its result by decoding it
 * again.
 */
#include "platform/datetime.h"

#include <cstdio>

namespace plat {
namespace {
// Howard Hinnant's civil-date algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March, so a leap day falls at the year's end. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
// Rounds down where C++ division rounds toward zero: second -1 gives day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

const DateTime DateTime::kMin{-62135596800};
const DateTime DateTime::kMax{253402300799};

DateTime DateTime::Clamped(long double s) {
  // The limits are tested before the cast, because converting an out-of-range floating value to
  // int64_t is undefined.
  if (s <= static_cast<long double>(kMin.seconds)) return kMin;
  if (s >= static_cast<long double>(kMax.seconds)) return kMax;
  return DateTime{static_cast<int64_t>(s)};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  return DateTime{DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // The seventh conversion catches trailing text: any character after the seconds makes the count
  // 7, and the text is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  DateTime t = FromCivil(y, mo, d, h, mi, s);
  if (t.Day() != d) return std::nullopt;  // such as February 30
  return t;
}

int64_t DateTime::DayNumber() const { return FloorDiv(seconds, 86400); }

std::string DateTime::ToString() const {
  const DateTime t = Clamped(static_cast<long double>(seconds));
  int y, m, d;
  CivilFromDays(t.DayNumber(), y, m, d);
  // Lies in 0 to 86399 even before 1970, because DayNumber rounds down.
  int64_t rest = t.seconds - t.DayNumber() * 86400;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, int(rest / 3600), int(rest / 60 % 60),
                int(rest % 60));
  return buf;
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(DayNumber(), y, m, d);
  return d;
}

}  // namespace plat
