#pragma once
// The daily gifts as content: the gift pop-up's seven cycling entries, the calendar's seven days
// and the picture of each kind of reward (assets/Catalogue/DailyReward.json).
#include <string>
#include <vector>

enum class TYPEITEM_REWARD { Banana = 0, X2Banana = 1, Magnet = 2, Protect = 3, Reborn = 4 };
enum class DAILY_REWARD { None = 0, Day_1, Day_2, Day_3, Day_4, Day_5, Day_6, Day_7 };

struct InfoDailyReward {
  TYPEITEM_REWARD Type = TYPEITEM_REWARD::Banana;
  int number = 0;
};

class DailyRewardModel {
 public:
  static constexpr int kDays = 7;
  std::vector<InfoDailyReward> infoDailyReward;  // the gift pop-up, always kDays entries
  std::vector<InfoDailyReward> calendar;         // Day_1 first, always kDays entries
  std::vector<std::string> sprItem;              // by TYPEITEM_REWARD

  // The loaded catalogue; a missing or malformed one logs and falls back to the calendar's table.
  static const DailyRewardModel& Get();
  // Parses catalogue text; entries that are missing or bad keep the defaults.
  static DailyRewardModel FromText(const std::string& text);
  static DailyRewardModel Defaults();
  std::string Picture(TYPEITEM_REWARD t) const;
};
