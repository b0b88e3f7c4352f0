// The lucky wheel on the real menu: free spin once, paid spins at 100, 200, 300, the hour's
// countdown across closing and restarts (clock set back, unreadable dates), the prize table of
// both wheels and the draw.
#include <chrono>

#include "ShopFixture.h"
#include "core/GameClock.h"
#include "core/SaveID.h"
#include "platform/core/Random.h"
#include "shop/Spin.h"

namespace {

using namespace std::chrono_literals;

class SpinTest : public ShopFixture {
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
  void OpenMenuWheel() {
    StartGame();
    for (const char* p : {"Popup_tutorial", "Popup_Dailyreward"})
      if (Shown(p)) {
        ASSERT_TRUE(Click(p == std::string("Popup_tutorial") ? "btnTutorialNo" : "Popup_DailyrewardOk"));
      }
    ASSERT_TRUE(Click("btnLuckySpin"));
    ASSERT_TRUE(Shown("Popup_LuckySpin"));
    spin = Find("Popup_LuckySpin")->GetComponent<Spin>();
  }
  void CloseWheel() { ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnExit")); }
  bool WheelShows(const std::string& path) {
    vp::GameObject* g = In("Popup_LuckySpin", "Body/" + path);
    return g && g->activeInHierarchy();
  }
  void WaitTurn() { Steps(6.5); }
  vp::PrefStore& store() { return vp::PrefStore::Get(); }

  GameClock::TimePoint now_;
  Spin* spin = nullptr;
};

TEST_F(SpinTest, TheFreeSpinPaysOnceThenPaidSpinsCost100_200_300_300) {
  Modules::totalCoin = 1000;
  SaveLoad::SaveTotalCoin();
  OpenMenuWheel();
  ASSERT_TRUE(WheelShows("btnSpin"));
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpin"));
  EXPECT_EQ(store().GetString(SaveID::FreeSpin), SaveID::False) << "used before it pays";
  EXPECT_EQ(spin->spinsStarted(), 1);
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpin"));
  EXPECT_EQ(spin->spinsStarted(), 1) << "no second free spin while it turns";
  WaitTurn();
  EXPECT_FALSE(WheelShows("btnSpin"));
  for (int price : {100, 200, 300, 300}) {
    const int before = Modules::totalCoin;
    ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpinByBanana"));
    // The prize may be bananas, paid 5 s later; the price is taken at once.
    EXPECT_EQ(Modules::totalCoin, before - price);
    WaitTurn();
  }
  EXPECT_EQ(Spin::NumberSpin(), 300);
  EXPECT_EQ(spin->spinsStarted(), 5);
}

TEST_F(SpinTest, APaidSpinWithoutTheBananasOffersMoreAndTakesNothing) {
  store().SetString(SaveID::FreeSpin, SaveID::False);
  store().SetInt(SaveID::TimeSpinCD, 1800);
  store().SetString(SaveID::TimeQuitSpin, GameClock::ToText(now_));
  store().SetInt(SaveID::NumberSpin, 300);
  Modules::totalCoin = 250;
  SaveLoad::SaveTotalCoin();
  OpenMenuWheel();
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpinByBanana"));
  EXPECT_EQ(Modules::totalCoin, 250);
  EXPECT_TRUE(Shown("Popup_buyCoins"));
  EXPECT_EQ(spin->lastSlot(), -1);
  // The question: no closes it, yes opens the shop on its banana packs.
  ASSERT_TRUE(Click("Popup_buyCoinsOk"));
  EXPECT_FALSE(Shown("Popup_buyCoins"));
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpinByBanana"));
  Steps(0.4);
  ASSERT_TRUE(Click("Popup_buyCoins_Yes"));
  Steps(1);
  ASSERT_EQ(scene(), "Shop");
  EXPECT_TRUE(Shown("popup_Pack"));
  EXPECT_EQ(Modules::totalCoin, 250);
}

struct ClockCase {
  const char* name;
  int savedLeft;
  const char* quitText;  // "" for none; "NOW-600" for ten minutes before now, "NOW+7200" two hours after
  int expectLeft;
};

class SpinClock : public SpinTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SpinClock, TheCountdownResumesByTheClockAndNeverLocksOut) {
  const ClockCase c = GetParam();
  store().SetString(SaveID::FreeSpin, SaveID::False);
  store().SetInt(SaveID::TimeSpinCD, c.savedLeft);
  std::string quit = c.quitText;
  if (quit == "NOW-600") quit = GameClock::ToText(now_ - 600s);
  if (quit == "NOW+7200") quit = GameClock::ToText(now_ + 7200s);
  if (quit == "NOW-99999") quit = GameClock::ToText(now_ - 99999s);
  store().SetString(SaveID::TimeQuitSpin, quit);
  EXPECT_EQ(Spin::timespinCD(), c.expectLeft) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinClock,
    ::testing::Values(ClockCase{"closed with 1800 s left, back 600 s later", 1800, "NOW-600", 1200},
                      ClockCase{"run out while away", 300, "NOW-600", 0},
                      ClockCase{"clock set back: no time counted", 1800, "NOW+7200", 1800},
                      ClockCase{"unreadable date", 1800, "garbage", 1800},
                      ClockCase{"missing date", 900, "", 900},
                      ClockCase{"a tampered countdown is held to the hour", 999999, "NOW-600", 3000},
                      ClockCase{"a negative countdown is nothing", -50, "NOW-600", 0},
                      ClockCase{"clock set far forward: the spin is free", 3600, "NOW-99999", 0}));

TEST_F(SpinTest, ARestartWithinTheHourShowsTheCountdownContinuing) {
  OpenMenuWheel();
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpin"));
  WaitTurn();
  CloseWheel();
  const int left = store().GetInt(SaveID::TimeSpinCD);
  EXPECT_GT(left, 3580);
  EXPECT_LE(left, 3600);
  now_ += 600s;
  Launch();
  OpenMenuWheel();
  EXPECT_TRUE(WheelShows("CountDown"));
  EXPECT_FALSE(WheelShows("btnSpin")) << "the free spin is not offered again";
  Steps(1.1);
  const std::string shown = spin->txtCountDown->text;
  // One second taken as the countdown starts and one after the first second.
  EXPECT_EQ(shown, Spin::UpdateLevelTimer_Ms(static_cast<float>(left - 600 - 2))) << shown;
}

TEST(SpinText, MinutesAndSeconds) {
  struct Case {
    float s;
    const char* text;
  };
  for (const Case c : {Case{3599, "59m59s"}, Case{59.6f, "01m00s"}, Case{0, "00m00s"}, Case{3600, "60m00s"},
                       Case{61, "01m01s"}, Case{-5, "00m00s"}})
    EXPECT_EQ(Spin::UpdateLevelTimer_Ms(c.s), c.text) << c.s;
}

// The prize of each slot on each wheel, paid when it is drawn.
TEST_F(SpinTest, ThePrizeTablePerWheel) {
  OpenMenuWheel();
  Spin run;  // the run's wheel pays smaller banana prizes
  const char* menu[] = {"x1", "x1", "x300", "", "x1", "x1", "x1000", ""};
  const char* inRun[] = {"x1", "x1", "x200", "", "x1", "x1", "x500", ""};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(spin->PrizeText(i), menu[i]) << i;
    EXPECT_EQ(run.PrizeText(i), inRun[i]) << i;
  }
}

TEST_F(SpinTest, TheDrawPaysWhatItShowsAndNeverLandsOnTheLastTwoSlots) {
  Modules::totalCoin = 0;
  OpenMenuWheel();
  std::vector<int> seen(8, 0);
  vp::Random::Seed(7);
  for (int k = 0; k < 60; ++k) {
    const int magnets = Modules::totalMagnet(), x2 = Modules::total2XBanana(),
              shields = Modules::totalProtect(), reborn = Modules::totalReborn(), coins = Modules::totalCoin;
    spin->GoSpin();
    const int i = spin->lastSlot();
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 5);
    ++seen[static_cast<size_t>(i)];
    WaitTurn();
    EXPECT_EQ(Modules::total2XBanana() - x2, i == 0);
    EXPECT_EQ(Modules::totalMagnet() - magnets, i == 1);
    EXPECT_EQ(Modules::totalCoin - coins, i == 2 ? 300 : 0);
    EXPECT_EQ(Modules::totalProtect() - shields, i == 4);
    EXPECT_EQ(Modules::totalReborn() - reborn, i == 5);
  }
  for (int i = 0; i < 6; ++i) EXPECT_GT(seen[static_cast<size_t>(i)], 0) << "slot " << i;
  // Paid prizes are saved.
  Launch();
  EXPECT_EQ(Modules::totalCoin, 300 * seen[2]);
  EXPECT_EQ(Modules::totalMagnet(), seen[1]);
}

// A seed whose next draw lands on `slot`, as the wheel draws.
uint64_t SeedFor(int slot) {
  for (uint64_t seed = 1; seed < 1000; ++seed) {
    vp::Random::Seed(seed);
    int i = vp::Random::Range(0, 7);
    if (i == 6) i = vp::Random::Range(0, 6);
    if (i == slot) return seed;
  }
  return 0;
}

struct KillCase {
  const char* name;
  bool free;  // the free spin, else a paid one of 100
  int slot;   // 2: 300 bananas paid 5 s later; 1: a magnet at once
};

// The game killed a moment after the spin: what it cost and what it drew are both on disk, the
// bananas still owed are paid by the next start, once, and nothing more is paid after that.
TEST_F(SpinTest, AKillMidSpinNeitherLosesNorDoublesThePrize) {
  for (const KillCase& c :
       {KillCase{"free spin, bananas", true, 2}, KillCase{"free spin, magnet", true, 1},
        KillCase{"paid spin, bananas", false, 2}, KillCase{"paid spin, magnet", false, 1}}) {
    SCOPED_TRACE(c.name);
    Launch();
    Modules::totalCoin = 1000;
    Modules::totalMagnet() = 0;
    SaveLoad::SaveTotalCoin();
    SaveLoad::SaveTotalMagnet();
    if (c.free) {
      store().SetString(SaveID::FreeSpin, SaveID::True);
    } else {
      store().SetString(SaveID::FreeSpin, SaveID::False);
      store().SetInt(SaveID::TimeSpinCD, 1800);
      store().SetString(SaveID::TimeQuitSpin, GameClock::ToText(now_));
      store().SetInt(SaveID::NumberSpin, 100);
    }
    store().Save();
    OpenMenuWheel();
    const uint64_t seed = SeedFor(c.slot);
    ASSERT_NE(seed, 0u);
    vp::Random::Seed(seed);
    ASSERT_TRUE(Click(c.free ? "Popup_LuckySpin/Body/btnSpin" : "Popup_LuckySpin/Body/btnSpinByBanana"));
    ASSERT_EQ(spin->lastSlot(), c.slot);
    Steps(1);  // turning; the bananas not yet paid
    const int bananas = c.slot == 2 ? 300 : 0, price = c.free ? 0 : 100;
    EXPECT_EQ(Modules::totalCoin, 1000 - price);
    Launch();  // killed
    EXPECT_EQ(Spin::PendingPrize(), bananas) << "owed on disk";
    EXPECT_EQ(Modules::totalMagnet(), c.slot == 1 ? 1 : 0);
    StartGame();
    EXPECT_EQ(Modules::totalCoin, 1000 - price + bananas) << "paid by the next start";
    EXPECT_EQ(Spin::PendingPrize(), 0);
    EXPECT_EQ(store().GetString(SaveID::FreeSpin), SaveID::False) << "the free spin stays used";
    Steps(6);
    Launch();
    StartGame();
    EXPECT_EQ(Modules::totalCoin, 1000 - price + bananas) << "once";
  }
}

// Without a kill the bananas come 5 s after the spin, once; a refused commit takes nothing and
// does not turn the wheel.
TEST_F(SpinTest, BananasComeFiveSecondsLaterOnceAndARefusedSpinTakesNothing) {
  Modules::totalCoin = 1000;
  SaveLoad::SaveTotalCoin();
  OpenMenuWheel();
  vp::Random::Seed(SeedFor(2));
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpin"));
  Steps(4.5);
  EXPECT_EQ(Modules::totalCoin, 1000);
  Steps(1);
  EXPECT_EQ(Modules::totalCoin, 1300);
  EXPECT_EQ(Spin::PendingPrize(), 0);
  Launch();
  StartGame();
  EXPECT_EQ(Modules::totalCoin, 1300) << "paid once";

  Launch();
  OpenMenuWheel();
  ASSERT_TRUE(WheelShows("btnSpinByBanana"));
  LockStore();
  ASSERT_TRUE(Click("Popup_LuckySpin/Body/btnSpinByBanana"));
  EXPECT_EQ(Modules::totalCoin, 1300);
  EXPECT_EQ(spin->spinsStarted(), 0) << "the wheel does not turn";
  UnlockStore();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 1300);
  EXPECT_EQ(Spin::PendingPrize(), 0);
}

}  // namespace
