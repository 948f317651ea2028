/*
 * Turns an epoch value into a UTC timestamp or an error line: null leaves both unset, bad text
 * sets only the error, a good number only the date.
 */
#include "source_date.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace tovak::cli {

SourceDate SourceDateOf(const char* epoch_seconds) {
  SourceDate result;
  if (epoch_seconds == nullptr) return result;
  const std::string text = epoch_seconds;
  // Up to the year 9999, the last a four-digit date can show.
  constexpr int64_t kLastSecond = 253402300799;
  int64_t seconds = 0;
  // Twelve digits give at most 999999999999, so the sum below cannot overflow before the range
  // check. Empty text is an error, unlike null.
  bool valid = !text.empty() && text.size() <= 12;
  for (char c : text) {
    valid = valid && c >= '0' && c <= '9';
    if (valid) seconds = seconds * 10 + (c - '0');
  }
  if (!valid || seconds > kLastSecond) {
    result.error =
        "SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not '" + text + "'";
    return result;
  }
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  result.date = date;
  return result;
}

}  // namespace tovak::cli
