// Power-ups in use: the shield's durations and bubble, the banana values, x2 banana's end,
// slowdowns against the shield, and the traces they leave.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "tests/run/RunFixture.h"

namespace {

// Measures how long power-ups last and what they are worth, using small stand-alone graphics hung
// on the monkey. Durations are set after Begin so that each test knows the exact numbers it waits
// for.
class PowerUpTest : public RunFixture {
 protected:
  // The shield graphic with its bubble as first child, both hidden.
  void AddShield() {
    shield = engine().CreateGameObject("Protect", &monkeyGo->transform());
    bubble = engine().CreateGameObject("Bubble", &shield->transform());
    shield->SetActive(false);
    monkey->protect = shield;
  }
  // Seconds until the shield drops, measured in frames.
  double ShieldSeconds() {
    int frames = 0;
    // The frame limit ends the loop if the shield never drops, and the resulting time then fails
    // the caller's comparison.
    while (monkey->usingProtect && frames < 2000) {
      Step();
      ++frames;
    }
    return frames * kFrame;
  }
  vp::GameObject* shield = nullptr;
  vp::GameObject* bubble = nullptr;
};

TEST_F(PowerUpTest, ShieldDurationsAndBubbleByCaller) {
  struct Case {
    const char* caller;
    bool isReborn, useGraphic;
    float inTime;
    double seconds;
    bool bubbleShown;
  };
  // A time of -1 selects the default for the caller: 2.5 s for a revival, protectTime with the
  // graphic, 1.5 s without it. An explicit time is used as given and, in the lucky-charm row, goes
  // with a hidden bubble.
  const Case cases[] = {
      {"revival", true, true, -1, 2.5, true},
      {"button or pick-up", false, true, -1, 4, true},
      {"ride or surf end", false, false, -1, 1.5, true},
      {"lucky charm", false, false, 0.5f, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    TearDown();
    SetUp();
    Build();
    AddShield();
    Begin();
    monkey->protectTime = 4;
    monkey->UsingProtect(c.isReborn, c.useGraphic, c.inTime);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_EQ(bubble->activeSelf(), c.bubbleShown);
    // Counting whole frames can miss the exact end slightly, so 0.03 s is allowed.
    EXPECT_NEAR(ShieldSeconds(), c.seconds, 0.03);
    EXPECT_FALSE(shield->activeSelf());
  }
}

TEST_F(PowerUpTest, OnlyAShieldWithGraphicReplacesARunningShield) {
  Build();
  AddShield();
  Begin();
  monkey->protectTime = 3;
  monkey->UsingProtect(false, false, 0.5f);  // the invisible lucky-charm shield
  monkey->UsingProtect(false, false, -1);    // a ride end during it: ignored
  EXPECT_FALSE(bubble->activeSelf()) << "still the invisible shield";
  EXPECT_NEAR(ShieldSeconds(), 0.5, 0.03);

  monkey->UsingProtect(false, false, 0.5f);
  monkey->UsingProtect(false, true, -1);  // the button: the full time with its bubble
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_NEAR(ShieldSeconds(), 3, 0.03);

  monkey->UsingProtect(false, true, -1);
  // After 2 of 3 seconds only 1 is left. The second press must bring it back to 3, neither leaving
  // 1 nor adding up to 4.
  Seconds(2);
  monkey->UsingProtect(false, true, -1);  // pressed again: the full time starts over
  EXPECT_NEAR(ShieldSeconds(), 3, 0.03);
}

TEST_F(PowerUpTest, SlowdownsAreIgnoredWhileShieldedAndEndedByAShield) {
  Build();
  AddShield();
  vp::GameObject* slow = engine().CreateGameObject("Slow", &monkeyGo->transform());
  slow->SetActive(false);
  monkey->EffectSlow = slow;
  Begin();
  // The forward speed is compared below, so the monkey is first brought to the ground and into its
  // normal run.
  Land();
  monkey->CutRate(-2, 1);
  EXPECT_TRUE(slow->activeSelf());
  Step();
  EXPECT_NEAR(body->velocity().x, monkey->runSpeed - 2, 1e-3);
  monkey->UsingProtect(false, false, -1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "a shield removes the running slowdown";
  EXPECT_FALSE(slow->activeSelf());
  monkey->CutRate(-3, 1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "ignored while shielded";
  EXPECT_FALSE(slow->activeSelf());
  // A shield without the graphic lasts 1.5 s, so it is gone now and the next slowdown can take
  // hold.
  Seconds(1.6);
  ASSERT_FALSE(monkey->usingProtect);
  monkey->CutRate(-3, 0.5f);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), -3);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "the slowdown ends after its time";
  EXPECT_FALSE(slow->activeSelf());
}

TEST_F(PowerUpTest, BananaValuesByDoubleAndGolden) {
  struct Case {
    bool x2, golden;
    int bananas;
  };
  // Doubling and the golden banana each add one to the basic value, so together they make 3 and
  // not 4.
  for (const Case& c :
       {Case{false, false, 1}, Case{false, true, 2}, Case{true, false, 2}, Case{true, true, 3}}) {
    SCOPED_TRACE(testing::Message() << "x2 " << c.x2 << " golden " << c.golden);
    TearDown();
    SetUp();
    Build();
    Begin();
    TrackMission(MISSION_TYPE::CollectBanana, 100);
    // Changed after the run has begun, so the value has to be looked up when the banana is eaten.
    Modules::goldenBanana = c.golden;
    if (c.x2) monkey->UsingX2Banana();
    int before = page->numCoin;
    monkey->EatBanana();
    EXPECT_EQ(page->numCoin - before, c.bananas);
    EXPECT_EQ(MissionCount(MISSION_TYPE::CollectBanana), c.bananas);
    EXPECT_EQ(monkey->sBananaCountValue(), c.bananas) << "the surf gauge counts the value";
  }
}

TEST_F(PowerUpTest, DoubleBananasEndOnTheirTimerAndRestartWhenTakenAgain) {
  Build();
  Begin();
  monkey->x2BananaTime = 2;
  monkey->UsingX2Banana();
  Seconds(1.5);
  monkey->UsingX2Banana();
  // Three seconds after the first token its own 2 s are long over. The second one was taken at 1.5
  // s and lasts until 3.5 s, which the next wait passes.
  Seconds(1.5);
  EXPECT_TRUE(monkey->usingX2Banana) << "the second token restarted the time";
  Seconds(0.6);
  EXPECT_FALSE(monkey->usingX2Banana);
  int before = page->numCoin;
  monkey->EatBanana();
  EXPECT_EQ(page->numCoin - before, 1);
}

TEST_F(PowerUpTest, PowerUpsAndRidesAreTracedWhenTheyStartAndEnd) {
  auto file = dir_ / "trace.jsonl";
  ASSERT_TRUE(vp::Trace::Open(file.string()));
  Build();
  Begin();
  // Shorter than the 0.3 s wait below, so that the magnet's end is written before the trace is
  // closed.
  monkey->magnetTime = 0.2f;
  monkey->UsingMagnet();
  monkey->ChangeToRhino();
  Seconds(0.3);
  // Ends the ride as a knock-off, which must leave a trace line for the ride but start no shield.
  monkey->CancelRhino(true, false);
  vp::Trace::Close();
  // Each matching line is reduced to one string such as "powerup:Magnet:on", so that kind, name
  // and switch can be compared in one go.
  std::vector<std::string> seen;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    vp::Json j = vp::Json::parse(line);
    std::string event = j.value("event", "");
    if (event == "powerup" || event == "ride")
      seen.push_back(event + ":" + j.value("name", "") + ":" + (j.value("on", false) ? "on" : "off"));
  }
  auto has = [&](const std::string& s) { return std::find(seen.begin(), seen.end(), s) != seen.end(); };
  EXPECT_TRUE(has("powerup:Magnet:on"));
  EXPECT_TRUE(has("powerup:Magnet:off"));
  EXPECT_TRUE(has("ride:Rhino:on"));
  EXPECT_TRUE(has("ride:Rhino:off"));
  EXPECT_FALSE(has("powerup:Protect:on")) << "a knock-off is not a timer end: no shield";
}

}  // namespace
