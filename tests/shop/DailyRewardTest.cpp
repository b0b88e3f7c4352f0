// The daily gift and the seven-day calendar on the real menu, launch after launch on a set clock:
// paid once per date, a clock set back or a corrupt date never paying twice or locking out, and
// the reward and its paid mark committed together.
#include <chrono>
#include <map>
#include <vector>

#include "ShopFixture.h"
#include "core/GameClock.h"
#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/RectTransform.h"
#include "shop/DailyPayment.h"
#include "shop/DailyrewardController.h"
#include "shop/PopupDailyReward.h"

namespace {

enum class Act { Gift, GiftX2, Calendar, GiftThenCalendar };

struct Launch_ {
  int month, day;
  Act act;
  bool popsUp;  // the menu opens the gift by itself (a new day of the month)
  int gain;     // what the claim adds, over all balances
};

struct Case {
  const char* name;
  std::map<std::string, std::string> before;  // plain keys saved before the first launch
  std::vector<Launch_> launches;
};

int Balances() {
  return Modules::totalCoin + Modules::totalMagnet() + Modules::total2XBanana() + Modules::totalProtect() +
         Modules::totalReborn();
}

class DailyReward : public ShopFixture {
 protected:
  void SetUp() override {
    now_ = GameClock::MakeLocal(2027, 1, 2, 10);
    GameClock::SetNowSource([this] { return now_; });
    ShopFixture::SetUp();
  }
  void TearDown() override {
    ShopFixture::TearDown();
    GameClock::SetNowSource({});
  }
  void Prepare() override {
    vp::PrefStore& s = vp::PrefStore::Get();
    s.SetString(SaveID::Tutorial, SaveID::True);
    s.SetString(SaveID::AnalyticsConsent, SaveID::False);  // answered on an earlier launch
    for (const auto& [k, v] : before_) s.SetString(k, v);
    s.Save();
  }
  void LaunchOn(int month, int day) {
    now_ = GameClock::MakeLocal(2027, month, day, 10);
    Launch();
    StartGame();
    Steps(0.5);  // the pop-up grows in
  }
  // Claims today's gift (tapping the box first) or the calendar's day; returns what it added.
  int Claim(Act act) {
    if (act == Act::GiftThenCalendar) return Claim(Act::Gift) + Claim(Act::Calendar);
    const int before = Balances();
    if (act == Act::Calendar) {
      if (Shown("Popup_Dailyreward")) {
        EXPECT_TRUE(Click("Popup_DailyrewardOk"));
      }
      PageMenu::Instance->OpenPopup(vp::Handle<vp::GameObject>(Find("Popup_DailyCalendar")));
      Steps(0.5);
      const int n = DailyrewardController::NumberReward();
      const std::string day = "Day_" + std::to_string(n + 1);
      Click(day);  // an unclaimable day does nothing
      // A claim with the flag still raised opens the gift as well, under the calendar.
      if (Shown("Popup_DailyCalendar")) {
        EXPECT_TRUE(Click("Popup_DailyCalendarOk"));
      }
      Steps(0.5);
      if (Shown("Popup_Dailyreward")) {
        EXPECT_TRUE(Click("Popup_DailyrewardOk"));
      }
      return Balances() - before;
    }
    if (!Shown("Popup_Dailyreward")) {
      EXPECT_TRUE(Click("btnDailyreward"));
    }
    EXPECT_TRUE(Click("btnGift"));
    Steps(1.3);
    if (act == Act::GiftX2) {
      EXPECT_TRUE(Click("btnX2Bonus"));
      Steps(4);
    } else {
      EXPECT_TRUE(Click("btnClaim"));
    }
    if (Shown("Popup_Dailyreward")) {
      EXPECT_TRUE(Click("Popup_DailyrewardOk"));
    }
    return Balances() - before;
  }
  GameClock::TimePoint now_;
  std::map<std::string, std::string> before_;
};

// Gift entries: 50 bananas, 1 magnet, 100 bananas, 1 shield, 1 x2, 200 bananas, 1 revival.
// Calendar: 200 bananas, 2 magnets, 2 shields, 2 x2, 600 bananas, 2 revivals, 2000 bananas.
const std::map<std::string, std::string> kSixDaysTaken = {
    {"Day_1", "true"}, {"Day_2", "true"}, {"Day_3", "true"},    {"Day_4", "true"},
    {"Day_5", "true"}, {"Day_6", "true"}, {"NumberReward", "6"}};
const std::vector<Case> kCases = {
    {"FirstDay", {}, {{1, 2, Act::Gift, true, 50}}},
    {"NextDay", {}, {{1, 2, Act::Gift, true, 50}, {1, 3, Act::Gift, true, 1}}},
    {"SameDayAgain", {}, {{1, 2, Act::Gift, true, 50}, {1, 2, Act::Gift, false, 0}}},
    {"VideoDoubles", {}, {{1, 2, Act::GiftX2, true, 100}, {1, 3, Act::GiftX2, true, 2}}},
    {"SameDayNextMonthIsNotNew", {}, {{1, 2, Act::Gift, true, 50}, {2, 2, Act::Gift, false, 1}}},
    {"ClockSetBack",
     {},
     {{1, 3, Act::Gift, true, 50}, {1, 2, Act::Gift, true, 0}, {1, 4, Act::Gift, true, 1}}},
    // Every date paid for is kept: a clock set back two days finds that date paid too.
    {"ClockSetBackTwoDaysPaysNoDateTwice",
     {},
     {{1, 2, Act::Gift, true, 50},
      {1, 3, Act::Gift, true, 1},
      {1, 4, Act::Gift, true, 100},
      {1, 2, Act::Gift, true, 0},
      {1, 4, Act::Gift, true, 0},
      {1, 5, Act::Gift, true, 1}}},
    {"CalendarClockBackTwoDays",
     {},
     {{1, 2, Act::Calendar, true, 200},
      {1, 3, Act::Calendar, true, 2},
      {1, 4, Act::Calendar, true, 2},
      {1, 2, Act::Calendar, true, 0},
      {1, 5, Act::Calendar, true, 2}}},
    {"EntrySixWrapsToZero", {{"Day_Reward", "6"}}, {{1, 2, Act::Gift, true, 1}, {1, 3, Act::Gift, true, 50}}},
    {"CorruptDates",
     {{"DailyGiftPaid", "2027-13-45"}, {"LastdayReward", "x"}, {"Day_Reward", "99"}},
     {{1, 2, Act::Gift, true, 50}, {1, 2, Act::Gift, false, 0}}},
    {"MarkFarAheadDoesNotLockOut", {{"DailyGiftPaid", "2031-06-01"}}, {{1, 2, Act::Gift, true, 50}}},
    {"CalendarDayOneThenTwo", {}, {{1, 2, Act::Calendar, true, 200}, {1, 3, Act::Calendar, true, 2}}},
    {"CalendarSameDayTwice", {}, {{1, 2, Act::Calendar, true, 200}, {1, 2, Act::Calendar, false, 0}}},
    {"CalendarMissedDayTakesTheNextDay",
     {},
     {{1, 2, Act::Calendar, true, 200}, {1, 6, Act::Calendar, true, 2}}},
    {"CalendarClockBack", {}, {{1, 3, Act::Calendar, true, 200}, {1, 2, Act::Calendar, true, 0}}},
    {"CalendarAfterDaySevenStartsOver",
     kSixDaysTaken,
     {{1, 2, Act::Calendar, true, 2000}, {1, 3, Act::Calendar, true, 200}}},
    // As a player goes: the menu opens the gift (which lowers the shared flag), then the calendar.
    {"GiftThenCalendarOnOneDay",
     {},
     {{1, 2, Act::GiftThenCalendar, true, 250},
      {1, 2, Act::GiftThenCalendar, false, 0},
      {1, 3, Act::GiftThenCalendar, true, 1 + 2}}},
    {"CalendarAfterDaySevenAndAMissedDay",
     kSixDaysTaken,
     {{1, 2, Act::GiftThenCalendar, true, 50 + 2000},
      {1, 2, Act::Calendar, false, 0},
      {1, 5, Act::Calendar, true, 200},
      {1, 6, Act::Calendar, true, 2}}},
    {"CalendarTamperedIndex", {{"NumberReward", "-40"}}, {{1, 2, Act::Calendar, true, 200}}},
};

TEST_F(DailyReward, LaunchesTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    engine_.reset();
    vp::PrefStore::ResetShared();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ResetModules();
    vp::PrefStore& s = vp::PrefStore::Get();
    for (const auto& [k, v] : c.before) {
      // The index keys are ints in the store; a value that is not a number stays text (corrupt).
      const bool index = k == "Day_Reward" || k == "NumberReward" || k == "LastdayReward";
      if (index && v == std::to_string(std::atoi(v.c_str())))
        s.SetInt(k, std::atoi(v.c_str()));
      else
        s.SetString(k, v);
    }
    before_.clear();
    Prepare();
    for (size_t i = 0; i < c.launches.size(); ++i) {
      const Launch_& l = c.launches[i];
      SCOPED_TRACE("launch " + std::to_string(i + 1));
      LaunchOn(l.month, l.day);
      if (l.act != Act::Calendar) {
        EXPECT_EQ(Shown("Popup_Dailyreward"), l.popsUp);
      }
      engine().System<vp::LocalRewardedVideo>()->seconds = 1;
      EXPECT_EQ(Claim(l.act), l.gain);
      const int after = Balances();
      Launch();
      EXPECT_EQ(Balances(), after) << "what was gained is on disk";
    }
  }
}

// The reward and its paid mark go to disk in one commit: with every commit refused (a kill
// between the two would look the same on disk), neither lands, and the gift is still there to take.
TEST_F(DailyReward, ARefusedCommitLeavesNeitherRewardNorMark) {
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  LaunchOn(1, 2);
  ASSERT_TRUE(Shown("Popup_Dailyreward"));
  LockStore();
  ASSERT_TRUE(Click("btnGift"));
  Steps(1.3);
  ASSERT_TRUE(Click("btnClaim"));
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_TRUE(Shown("Popup_Dailyreward")) << "it stays open to try again";
  EXPECT_EQ(vp::PrefStore::Get().GetString(DailyPayment::kGiftMark, ""), "");
  UnlockStore();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(vp::PrefStore::Get().GetString(DailyPayment::kGiftMark, ""), "");
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::Day_Reward, 0), 0);
  StartGame();
  EXPECT_EQ(Claim(Act::Gift), 50) << "not locked out: the same day's gift can still be taken";
}

// The gift bobs while it waits, plays its opening once and stays open; the pop-up's own clip runs
// only while it opens. The calendar's days deal in, and a claim stamps its mark on.
TEST_F(DailyReward, TheGiftAndTheCalendarAnimateAsTheyOpen) {
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  LaunchOn(1, 2);
  PopupDailyReward* p = PopupDailyReward::Instance;
  ASSERT_NE(p, nullptr);
  vp::ClipAnimator* gift = p->GiftAnimation.Get();
  vp::ClipAnimator* open = p->animator.Get();
  ASSERT_TRUE(gift && open);
  EXPECT_TRUE(gift->IsPlaying("idle"));
  EXPECT_FALSE(open->enabled());
  auto* box = gift->GetComponent<vp::RectTransform>();
  Steps(0.4);
  EXPECT_GT(box->anchoredPosition.y, 42) << "bobbing";
  ASSERT_TRUE(Click("btnGift"));
  EXPECT_TRUE(gift->IsPlaying("unlock"));
  EXPECT_TRUE(open->enabled());
  EXPECT_TRUE(open->IsPlaying("Open"));
  EXPECT_FALSE(Shown("btnClaim"));
  Steps(1.3);
  EXPECT_EQ(gift->current(), "unlocked");
  EXPECT_FALSE(open->enabled());
  EXPECT_TRUE(Shown("btnClaim"));
  EXPECT_TRUE(In("Popup_Dailyreward", "Body/ItemReward")->activeInHierarchy());

  ASSERT_TRUE(Click("btnCalendar"));
  vp::GameObject* day1 = Find("Day_1");
  EXPECT_LT(day1->transform().localScale().x, 1) << "dealing in";
  Steps(1);
  EXPECT_GE(day1->transform().localScale().x, 1);
  ASSERT_TRUE(Click("Day_1"));
  vp::GameObject* done = In("Popup_DailyCalendar", "Body/Day_1/Done");
  ASSERT_TRUE(done && done->activeInHierarchy());
  EXPECT_GT(done->transform().localScale().x, 1) << "stamped on";
  Steps(0.5);
  EXPECT_FLOAT_EQ(done->transform().localScale().x, 1);
}

TEST(DailyPaymentMark, ParsesOnlyRealDates) {
  EXPECT_EQ(DailyPayment::ParseMark("1970-01-02"), 1);
  EXPECT_GT(DailyPayment::ParseMark("2027-01-02"), 0);
  for (const char* bad :
       {"", "2027-02-30", "2027-13-01", "garbage!!!", "2027-01-02x", "1969-12-31", "99999-1-1"})
    EXPECT_EQ(DailyPayment::ParseMark(bad), -1) << bad;
}

}  // namespace
