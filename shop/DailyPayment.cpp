/*
 * Turns a daily reward into a payout that one date can trigger once. The stored mark is parsed
 * into day numbers, those numbers decide whether today is open, and a payout raises a counter in
 * Modules and rewrites the mark in the same batch. CanPay reads the mark afresh from PrefStore on
 * each call, and Pay repeats that check before touching anything, so a caller may use CanPay just
 * to choose what to show.
 */
#include "shop/DailyPayment.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace {
// Returns a reference, so Pay can raise the live counter and put it back after a refused save.
// Bananas take the default branch. A kind added here needs its case in SaveTotal too, or Pay would
// raise one counter and save another.
int& Total(TYPEITEM_REWARD t) {
  switch (t) {
    case TYPEITEM_REWARD::X2Banana:
      return Modules::total2XBanana();
    case TYPEITEM_REWARD::Magnet:
      return Modules::totalMagnet();
    case TYPEITEM_REWARD::Protect:
      return Modules::totalProtect();
    case TYPEITEM_REWARD::Reborn:
      return Modules::totalReborn();
    default:
      return Modules::totalCoin;
  }
}

void SaveTotal(TYPEITEM_REWARD t) {
  switch (t) {
    case TYPEITEM_REWARD::X2Banana:
      SaveLoad::SaveTotal2XBanana();
      break;
    case TYPEITEM_REWARD::Magnet:
      SaveLoad::SaveTotalMagnet();
      break;
    case TYPEITEM_REWARD::Protect:
      SaveLoad::SaveTotalProtect();
      break;
    case TYPEITEM_REWARD::Reborn:
      SaveLoad::SaveTotalReborn();
      break;
    default:
      SaveLoad::SaveTotalCoin();
      break;
  }
}

// Gives -1 for a date that does not exist, such as 2027-02-30, whose digits alone would pass the
// scan in ParseMark.
int DaysFrom(int y, unsigned m, unsigned d) {
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  if (!ymd.ok()) return -1;
  return static_cast<int>(std::chrono::sys_days{ymd}.time_since_epoch().count());
}

// Cuts the clock's text to the ten characters ParseMark insists on, so the text has to begin with
// the date as year-month-day.
std::string MarkText(GameClock::TimePoint t) {
  return GameClock::ToText(t).substr(0, 10);
}

// The reverse of ParseMark: day 1 becomes "1970-01-02". The zero padding matters, since a shorter
// text would be refused when read back.
std::string DayText(int day) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buf;
}

// Today in front of the dates already paid, newest first, the oldest dropped past kKeep.
std::string NewMark(const std::string& old) {
  std::vector<int> days = DailyPayment::ParseMarks(old);
  days.push_back(DailyPayment::DayNumber(GameClock::Now()));
  // Sorting has to come before unique, which removes equal neighbours only. It also moves today
  // behind a kept date that lies ahead of it, so the resize below cuts from the oldest end.
  std::sort(days.rbegin(), days.rend());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  if (days.size() > DailyPayment::kKeep) days.resize(DailyPayment::kKeep);
  std::string text;
  for (int d : days) text += (text.empty() ? "" : ",") + DayText(d);
  return text;
}
}  // namespace

int DailyPayment::DayNumber(GameClock::TimePoint t) {
  return ParseMark(MarkText(t));
}

int DailyPayment::ParseMark(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  // The trailing %c is there to fail: "2027-1-02x" has ten characters but fills four fields
  // instead of three, so it is refused.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return -1;
  if (y < 1970 || y > 9999) return -1;
  return DaysFrom(y, m, d);
}

std::vector<int> DailyPayment::ParseMarks(const std::string& text) {
  std::vector<int> days;
  size_t start = 0;
  while (start < text.size()) {
    // Without a further comma find returns npos, and min turns that into the end of the text. The
    // last entry is then read whole, and start lands past the end and stops the loop.
    const size_t end = std::min(text.find(',', start), text.size());
    if (const int d = ParseMark(text.substr(start, end - start)); d >= 0) days.push_back(d);
    start = end + 1;
  }
  std::sort(days.rbegin(), days.rend());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

bool DailyPayment::CanPay(const char* mark) {
  const std::string text = vp::PrefStore::Get().GetString(mark, "");
  const std::vector<int> paid = ParseMarks(text);
  const int today = DayNumber(GameClock::Now());
  if (paid.empty()) {
    if (!text.empty()) vp::Log::Error(mark, " \"", text, "\" is not a date; counting the gift as not paid");
    return true;
  }
  // This test comes before the ones on the newest date, so a date already in the list is refused
  // even when the newest is far ahead.
  if (std::find(paid.begin(), paid.end(), today) != paid.end()) return false;
  const int newest = paid.front();
  // With today as day 100, a newest date of 99 falls through and pays, 101 falls through and is
  // refused, and 102 is taken as a wrong clock and pays.
  if (newest > today + 1) {
    vp::Log::Info(mark, " is ", newest - today, " days ahead of the clock; the gift is offered again");
    return true;
  }
  return newest < today;
}

bool DailyPayment::Pay(const char* mark, const InfoDailyReward& reward, int times,
                       const std::vector<std::pair<std::string, std::string>>& strings,
                       const std::vector<std::pair<std::string, int>>& ints) {
  if (!CanPay(mark)) {
    vp::Log::Info("daily gift already paid today (", mark, ")");
    return false;
  }
  vp::PrefStore& s = vp::PrefStore::Get();
  int& total = Total(reward.Type);
  const int before = total;
  // The product is taken in 64 bits so it cannot overflow an int. A negative amount adds nothing,
  // and the sum stops at INT_MAX: 2147483600 plus 100 gives 2147483647.
  const long long add = static_cast<long long>(reward.number) * times;
  total = static_cast<int>(std::min<long long>(INT_MAX, before + std::max(0LL, add)));
  const std::string oldMark = s.GetString(mark, "");
  std::vector<std::pair<std::string, std::string>> oldStrings;
  std::vector<std::pair<std::string, int>> oldInts;
  {
    // The block also encloses the undo below, so the restoring writes fall inside the same batch.
    SaveLoadData::Batch batch;  // the reward, its mark and the calendar's keys land together
    SaveTotal(reward.Type);
    s.SetString(mark, NewMark(oldMark));
    for (const auto& [k, v] : strings) {
      // The old value has to be read before the overwrite, because the undo replays these lists.
      oldStrings.emplace_back(k, s.GetString(k, ""));
      s.SetString(k, v);
    }
    for (const auto& [k, v] : ints) {
      oldInts.emplace_back(k, s.GetInt(k, 0));
      s.SetInt(k, v);
    }
    if (s.Save()) return true;
    vp::Log::Error("daily gift not given: the saved state could not be written");
    // The counter goes back before SaveTotal runs: that call is given the kind and no amount, so
    // the counter must already hold the old value.
    total = before;
    SaveTotal(reward.Type);
    s.SetString(mark, oldMark);
    for (const auto& [k, v] : oldStrings) s.SetString(k, v);
    for (const auto& [k, v] : oldInts) s.SetInt(k, v);
  }
  return false;
}
