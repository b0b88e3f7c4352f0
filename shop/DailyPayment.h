#pragma once
// Pays a daily gift at most once per calendar date. The reward and the date it was paid for are
// saved in one commit, so a kill can never leave one without the other.
//
// The date is the local date of the device. The mark keeps the last dates paid for, newest
// first ("2027-01-03,2027-01-02"), so a clock set back to any of them pays nothing, nor does a
// clock set back by a day from the newest. A newest date more than a day ahead of today (a clock
// that was wrong and has been put right, or a tampered value) no longer blocks a date not paid
// for, so nobody is locked out for longer than a day. A missing or unreadable mark counts as
// never paid; an unreadable entry is dropped.
#include <string>
#include <utility>
#include <vector>

#include "core/GameClock.h"
#include "core/SaveID.h"
#include "shop/DailyRewardModel.h"

class DailyPayment {
 public:
  static constexpr const char* kGiftMark = SaveID::DailyGiftPaid;
  static constexpr const char* kCalendarMark = SaveID::DailyCalendarPaid;
  // How many paid dates a mark keeps.
  static constexpr size_t kKeep = 62;

  // Days since 1970-01-01 of the local date of `t`.
  static int DayNumber(GameClock::TimePoint t);
  // The day number of a date ("2027-01-02"), or -1 when it is not a date.
  static int ParseMark(const std::string& text);
  // The day numbers of a mark's dates, newest first; unreadable entries left out.
  static std::vector<int> ParseMarks(const std::string& text);
  static bool CanPay(const char* mark);
  // Pays `times` × the reward, writes the mark and the extra plain strings and ints, all in one
  // commit. False, with nothing changed on disk or in memory, when today is already paid or the
  // commit is refused.
  static bool Pay(const char* mark, const InfoDailyReward& reward, int times,
                  const std::vector<std::pair<std::string, std::string>>& strings = {},
                  const std::vector<std::pair<std::string, int>>& ints = {});
};
