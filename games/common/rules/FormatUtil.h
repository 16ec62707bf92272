// Text formatters for counters shown in the games: times (days, hours, minutes, seconds), money and high
// scores with thousands separators or K/M/B/T suffixes.
#pragma once

#include <cmath>
#include <charconv>
#include <string>

namespace twelve::common::FormatUtil {

// A number as at least two digits: "5" -> "05".
inline std::string TwoDigits(long long v) {
  std::string s = std::to_string(v);
  if (s.empty()) return "00";
  if (s.size() == 1) return "0" + s;
  return s;
}

// Days and hours above a day ("2D 5H"); else "mm:ss", or "hhH mmM" from an hour on. `isOnlineRW` keeps
// every field in "hh:mm:ss" form.
inline std::string FormatTime(long long t, bool isOnlineRW) {
  long long days = 0, hours = 0, minutes = 0, seconds = 0;
  if (t > 86399) {
    days = t / 86400;
    long long rest = t % 86400;
    hours = rest / 3600;
    minutes = rest % 3600 / 60;
    seconds = rest % 60;
  } else if (t >= 3600) {
    hours = t / 3600;
    minutes = t % 3600 / 60;
    seconds = t % 60;
  } else {
    minutes = t >= 60 ? t / 60 : 0;
    seconds = t - minutes * 60;
  }
  if (days > 0) return std::to_string(days) + "D " + std::to_string(hours) + "H";
  if (hours == 0 && minutes == 0) return (isOnlineRW ? "00:00:" : "00:") + TwoDigits(seconds);
  if (hours == 0) return (isOnlineRW ? "00:" : "") + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  if (!isOnlineRW) return TwoDigits(hours) + "H " + TwoDigits(minutes) + "M";
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// Always "hh:mm:ss"; above a day the hours count on past 23.
inline std::string FormatTimeDetail(long long t) {
  long long hours = 0, minutes = 0, seconds = 0;
  if (t > 86399 || t >= 3600) {
    hours = t / 3600;
    minutes = t % 3600 / 60;
    seconds = t % 60;
  } else {
    minutes = t >= 60 ? t / 60 : 0;
    seconds = t - minutes * 60;
  }
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

// One decimal, rounded down.
inline float Floor2(float f) { return std::floor(f * 10) / 10; }

// 1234567 -> "1,234,567"; a negative value shows as 0.
inline std::string FormatMoneyDetail(long long money) {
  if (money < 0) return "0";
  std::string digits = std::to_string(money);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

// The float's shortest text that reads back to the same value: 1.2, 10, 999.
inline std::string ShortestText(float v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// 1250 -> "1.2K", 10000 -> "10K", 999 -> "999"; T, B, M and K from 10^12, 10^9, 10^6 and 10^3.
inline std::string FormatMoney(long long money) {
  const float v = static_cast<float>(money);
  const char* suffix = "";
  float divisor = 1;
  if (v >= 1e12f) suffix = "T", divisor = 1e12f;
  else if (v >= 1e9f) suffix = "B", divisor = 1e9f;
  else if (v >= 1e6f) suffix = "M", divisor = 1e6f;
  else if (v >= 1e3f) suffix = "K", divisor = 1e3f;
  if (divisor == 1) return ShortestText(v);
  return ShortestText(Floor2(v / divisor)) + suffix;
}

inline std::string FormatHighScore(long long score) {
  return score < 10000 ? FormatMoneyDetail(score) : FormatMoney(score);
}

}  // namespace twelve::common::FormatUtil
