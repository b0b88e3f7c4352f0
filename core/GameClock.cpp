/*
 * Supplies "now" from a replaceable source and converts time points to and from local date text.
 * ToText writes the UTC offset so that Parse can rebuild the instant without consulting the local
 * zone; text without an offset falls back on that zone.
 */
#include "core/GameClock.h"

#include <cstdio>
#include <ctime>

namespace {
// A function-local static is built on first use, so other static initialisers may call it. An
// empty function means the system clock.
std::function<GameClock::TimePoint()>& Source() {
  static std::function<GameClock::TimePoint()> s;
  return s;
}

std::tm Local(GameClock::TimePoint t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}
}  // namespace

GameClock::TimePoint GameClock::Now() {
  const auto& s = Source();
  return s ? s() : std::chrono::system_clock::now();
}

void GameClock::SetNowSource(std::function<TimePoint()> source) {
  Source() = std::move(source);
}

std::string GameClock::ToText(TimePoint t) {
  const std::tm tm = Local(t);
  // The sign is split off so that division and remainder work on a positive number: -210 minutes
  // becomes "-0330".
  long off = tm.tm_gmtoff / 60;
  const char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d%c%02ld%02ld", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, off / 60, off % 60);
  return buf;
}

std::optional<GameClock::TimePoint> GameClock::Parse(const std::string& text) {
  // `%n` stores how many characters were read and is not counted in the 6; the offset, if present,
  // starts there.
  int y, mo, d, h, mi, s, n = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  // The clock counts nanoseconds in 64 bits: a year outside these overflows it.
  if (y < kFirstYear || y > kLastYear) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  const std::string rest = text.substr(static_cast<size_t>(n));
  if (rest.empty()) {
    // -1 lets mktime decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t tt = std::mktime(&tm);
    if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(tt);
  }
  char sign = 0;
  int oh = 0, om = 0, m = 0;
  if (std::sscanf(rest.c_str(), "%c%2d%2d%n", &sign, &oh, &om, &m) != 3 || (sign != '+' && sign != '-') ||
      static_cast<size_t>(m) != rest.size() || oh > 14 || om > 59)
    return std::nullopt;
  // timegm reads the fields as UTC, so the offset is then subtracted: 12:00 at +0200 is 10:00 UTC.
  const std::time_t utc = timegm(&tm);
  const long off = (oh * 60L + om) * 60L * (sign == '-' ? -1 : 1);
  return std::chrono::system_clock::from_time_t(utc - off);
}

int GameClock::DayOfMonth(TimePoint t) {
  return Local(t).tm_mday;
}

GameClock::TimePoint GameClock::MakeLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}
