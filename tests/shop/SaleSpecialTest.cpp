// The day's special sale on the real menu: the two-hour countdown from its first showing, carried
// across closing by the clock, running out, and the time text.
#include <chrono>

#include "ShopFixture.h"
#include "core/GameClock.h"
#include "core/SaveID.h"
#include "shop/SaleSpecial.h"

namespace {

using namespace std::chrono_literals;

// Runs the sale on a pinned clock: GameClock reads now_, which moves when a test adds to it, while
// Steps moves the frame countdown. The two kinds of time are tested apart.
class Sale : public ShopFixture {
 protected:
  void SetUp() override {
    // Pinned before the base set-up, so whatever that reads from the clock is already this date.
    now_ = GameClock::MakeLocal(2027, 1, 2, 10);
    GameClock::SetNowSource([this] { return now_; });
    ShopFixture::SetUp();
  }
  void TearDown() override {
    ShopFixture::TearDown();
    // The source captures this fixture, so it is taken out before the fixture is destroyed; the
    // base tear-down above still runs on the pinned clock.
    GameClock::SetNowSource({});
  }
  void Open() {
    // A second call in one test finds the menu loaded and just reopens the pop-up.
    if (scene() != "Menu") StartGame();
    for (const char* p : {"Popup_tutorial", "Popup_Dailyreward"})
      if (Shown(p)) {
        ASSERT_TRUE(Click(p == std::string("Popup_tutorial") ? "btnTutorialNo" : "Popup_DailyrewardOk"));
      }
    ASSERT_TRUE(Click("btnSpecial"));
    ASSERT_TRUE(Shown("Popup_LuckyCharm"));
    sale = Find("Popup_LuckyCharm")->GetComponent<SaleSpecial>();
  }
  std::string TimeText() { return sale->txtTimeCDSpecial->text; }
  GameClock::TimePoint now_;
  SaleSpecial* sale = nullptr;
};

TEST_F(Sale, ANewDayStartsTwoHoursThatResumeByTheClockAfterClosing) {
  Open();  // the first launch is a new day
  Steps(1.05);
  EXPECT_EQ(TimeText(), "01:59:58") << "7200, one second taken at the start and one after it";
  // Written straight into the running countdown so that closing has a round number to save. 1000 s
  // away then leaves 5000 - 1000 = 4000, and the second taken at the start makes 3999.
  sale->timeScpecialCountdown = 5000;
  ASSERT_TRUE(Click("Popup_LuckyCharmOk"));
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::TimeSpcialCD), 5000);
  now_ += 1000s;
  Open();
  EXPECT_NEAR(sale->timeScpecialCountdown, 3999, 1) << "resumed at 4000";
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::canCDSpecial), SaveID::False) << "started once a day";
}

TEST_F(Sale, RunningOutWithdrawsTheOfferForTheDay) {
  Open();
  // Two seconds replace the two hours, and 2.5 s of steps pass the end.
  sale->CountDownTimeSpecialtStart(2);
  Steps(2.5);
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::SpecialSaled), SaveID::False);
}

struct SaleClock {
  int left;
  int quitOffset;  // seconds before now (negative: after now); 0 with bad = true: unreadable
  bool bad;
  int expect;
};

class SaleClockCase : public Sale, public ::testing::WithParamInterface<SaleClock> {};

TEST_P(SaleClockCase, RemainingSeconds) {
  const SaleClock c = GetParam();
  vp::PrefStore::Get().SetInt(SaveID::TimeSpcialCD, c.left);
  // Subtracting a negative offset gives a later date: -3600 writes a quit time one hour ahead of
  // now_.
  vp::PrefStore::Get().SetString(
      SaveID::TimeSpecialCDQuitGame,
      c.bad ? "31/31/31" : GameClock::ToText(now_ - std::chrono::seconds(c.quitOffset)));
  EXPECT_EQ(SaleSpecial::timesCD(), c.expect);
}

// 4999 and 5000 s away stand on either side of running out, with 1 and 0 left; 6000 gives 0, not
// -1000.
INSTANTIATE_TEST_SUITE_P(Cases, SaleClockCase,
                         ::testing::Values(SaleClock{5000, 1000, false, 4000},
                                           SaleClock{5000, 6000, false, 0}, SaleClock{5000, 4999, false, 1},
                                           SaleClock{5000, 5000, false, 0},
                                           SaleClock{5000, -3600, false, 5000},  // clock set back
                                           SaleClock{5000, 0, true, 5000},       // unreadable date
                                           SaleClock{99999, 0, false, 7200}));   // held to two hours

TEST(SaleText, HoursMinutesSeconds) {
  EXPECT_EQ(SaleSpecial::UpdateLevelTimer_Hms(7199), "01:59:59");
  EXPECT_EQ(SaleSpecial::UpdateLevelTimer_Hms(7200), "02:00:00");
  EXPECT_EQ(SaleSpecial::UpdateLevelTimer_Hms(61), "00:01:01");
  EXPECT_EQ(SaleSpecial::UpdateLevelTimer_Hms(0), "00:00:00");
}

}  // namespace
