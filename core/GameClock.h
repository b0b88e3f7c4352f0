#pragma once
// The local date and time as the game's day clock and countdowns read it, with the text form the
// date-time keys are saved in. "Now" can be replaced (tests set dates).
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class GameClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // Replaces the source of "now"; an empty function restores the system clock.
  static void SetNowSource(std::function<TimePoint()> source);

  // "YYYY-MM-DD HH:MM:SS+HHMM": local time with its offset from UTC, so that parsing gives back
  // the same instant to the second even across a daylight-saving change.
  static std::string ToText(TimePoint t);
  // Accepts what ToText writes, and the same without the offset (read as local time), for years
  // the clock can hold.
  static std::optional<TimePoint> Parse(const std::string& text);
  static constexpr int kFirstYear = 1678;
  static constexpr int kLastYear = 2261;
  // Day of the month (1-31) in local time.
  static int DayOfMonth(TimePoint t);
  // A local date and time (tests and tools).
  static TimePoint MakeLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
};
