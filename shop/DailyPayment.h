#pragma once
// Pays a daily gift at most once per calendar date. The reward and the date it was paid for are
// saved in one commit, so a kill can never leave one without the other.
//
// The date is the local date of the device. A clock set back to an already paid date pays
// nothing; a mark more than a day ahead of today (a clock that was wrong and has been put right,
// or a tampered value) no longer blocks, so nobody is locked out for longer than a day. A
// missing or unreadable mark counts as never paid.
#include <string>
#include <utility>
#include <vector>

#include "core/GameClock.h"
#include "shop/DailyRewardModel.h"

class DailyPayment {
 public:
  static constexpr const char* kGiftMark = "DailyGiftPaid";
  static constexpr const char* kCalendarMark = "DailyCalendarPaid";

  // Days since 1970-01-01 of the local date of `t`.
  static int DayNumber(GameClock::TimePoint t);
  // The day number of a mark ("2027-01-02"), or -1 when it is not a date.
  static int ParseMark(const std::string& text);
  static bool CanPay(const char* mark);
  // Pays `times` × the reward, writes the mark and the extra plain strings and ints, all in one
  // commit. False, with nothing changed on disk or in memory, when today is already paid or the
  // commit is refused.
  static bool Pay(const char* mark, const InfoDailyReward& reward, int times,
                  const std::vector<std::pair<std::string, std::string>>& strings = {},
                  const std::vector<std::pair<std::string, int>>& ints = {});
};
