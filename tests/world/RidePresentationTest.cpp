// The rides on the monkey as the game builds them: the play scene's music switches to the ride
// track while a ride lasts and back after it, and the ride skeletons play what the rides ask
// for (the board's surface and tricks, the pogo's bounce, the jetpack's flame).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../run/RunFixture.h"
#include "WorldFixture.h"
#include "menus/SoundsInGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "run/AnimationControl.h"
#include "world/Sparepart.h"

namespace {

constexpr const char* kRide = "Music/ride";
const std::vector<std::string> kLevelClips = {"Music/level1", "Music/level2", "Music/level2", "Music/level3"};

class RideMusicTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    worldtest::UseRunFixtureAssets();
    worldtest::RegisterEngineAndRunComponents();
    RegisterSparepartComponents();
    RegisterMenuComponents();
  }
  void TearDown() override {
    PlayerController::onChangeSound = nullptr;
    RunFixture::TearDown();
  }

  vp::GameObject* Ride(const char* prefab) {
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, &monkeyGo->transform());
    EXPECT_NE(go, nullptr) << prefab;
    if (go) go->SetActive(false);
    return go;
  }

  // The monkey with the real ride prefabs and the play scene's music, running on the ground.
  void BuildWithMusic() {
    Build();
    AddDataManager();
    monkeyGo->SetTag("Player");
    monkey->skateboard = Ride("RideSkateboard");
    monkey->Rhino = Ride("RideRhino");
    monkey->Pogo = Ride("RidePogo");
    monkey->Bird = Ride("RideBird");
    monkey->jetpackEffect = Ride("RideJetpack");
    monkey->SuftjetpackEffect = Ride("RideJetpackSurf");
    music = engine().CreateGameObject("SoundsInGame")->AddComponent<SoundsInGame>();
    music->backClips = kLevelClips;
    music->backSpecialClip = kRide;
    Begin();
    Land();
    monkey->skaterboardTime = monkey->rhinoTime = monkey->pogoTime = 2;
    monkey->birdTime = monkey->jetpackTime = 2;
  }

  // What the music source holds once a switch has faded through.
  std::string Track() {
    Seconds(0.6);
    vp::AudioSource* s = music->sourceBack.Get();
    if (!s || !s->clip) return "";
    EXPECT_TRUE(s->loop);
    return s->clip->name();
  }
  bool LevelTrack(const std::string& clip) { return clip == kLevelClips[0] || clip == kLevelClips[1]; }

 public:
  // For the cases' ways out of a ride.
  void Wait(double s) { Seconds(s); }
  bool WaitFor(const std::function<bool()>& done, double limit) { return StepUntil(done, limit); }

  SoundsInGame* music = nullptr;
};

struct RideCase {
  const char* name;
  std::function<void(PlayerController&)> start;
  std::function<void(RideMusicTest&, PlayerController&)> end;  // the ride's own way out
};

const RideCase kRides[] = {
    {"skateboard timer", [](PlayerController& p) { p.ChangeToSkateboard(); },
     [](RideMusicTest& t, PlayerController&) { t.Wait(2.1); }},
    {"rhino knocked off", [](PlayerController& p) { p.ChangeToRhino(); },
     [](RideMusicTest&, PlayerController& p) { p.CancelRhino(true, false); }},
    {"pogo timer", [](PlayerController& p) { p.ChangeToPogo(); },
     [](RideMusicTest& t, PlayerController&) { t.Wait(2.1); }},
    {"bird landing", [](PlayerController& p) { p.ChangeToBird(); },
     [](RideMusicTest& t, PlayerController& p) {
       t.Wait(1.1);  // past the pick-up flight, which no landing ends
       ASSERT_TRUE(t.WaitFor([&] { return !p.usingBird; }, 3));
     }},
    {"death on the rhino", [](PlayerController& p) { p.ChangeToRhino(); },
     [](RideMusicTest&, PlayerController& p) { p.Dead("Rock"); }},
};

TEST_F(RideMusicTest, TheRideTrackPlaysWhileARideLastsAndTheLevelTrackAfter) {
  for (const RideCase& c : kRides) {
    SCOPED_TRACE(c.name);
    BuildWithMusic();
    std::string level = Track();
    EXPECT_TRUE(LevelTrack(level)) << level;
    c.start(*monkey);
    EXPECT_EQ(Track(), kRide);
    c.end(*this, *monkey);
    std::string after = Track();
    EXPECT_TRUE(LevelTrack(after)) << after;
    TearDown();
    SetUp();
  }
}

TEST_F(RideMusicTest, ARideTakenOverAnotherKeepsTheRideTrackRunning) {
  BuildWithMusic();
  Track();
  monkey->ChangeToRhino();
  ASSERT_EQ(Track(), kRide);
  vp::AudioSource* source = music->sourceBack.Get();
  float into = source->time();
  // A pick-up ends the old ride silently before the new one starts.
  monkey->CancelAllTranform(true, false);
  monkey->ChangeToSkateboard();
  EXPECT_EQ(Track(), kRide);
  EXPECT_GT(source->time(), into) << "the ride track went on, it did not start again";
  EXPECT_TRUE(music->special());
}

TEST_F(RideMusicTest, EveryFifthLevelPlaysItsOwnTrack) {
  const struct {
    int level;
    std::vector<std::string> allowed;
  } cases[] = {{5, {kLevelClips[3]}}, {10, {kLevelClips[3]}}, {7, {kLevelClips[0], kLevelClips[1]}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Modules::levelRun = c.level;
    BuildWithMusic();
    std::string clip = Track();
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), clip), c.allowed.end()) << clip;
    TearDown();
    SetUp();
  }
}

TEST_F(RideMusicTest, WithMusicOffTheTracksStillSwitchButStaySilent) {
  BuildWithMusic();
  Track();
  Modules::musicSetting = 0;  // after the saved settings have been read
  monkey->ChangeToRhino();
  EXPECT_EQ(Track(), kRide);
  vp::AudioSource* s = music->sourceBack.Get();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->volume, 0);
  Modules::musicSetting = 1;
}

TEST_F(RideMusicTest, WithoutMusicListsTheSwitchStillHappensSilently) {
  Build();
  monkeyGo->SetTag("Player");
  music = engine().CreateGameObject("SoundsInGame")->AddComponent<SoundsInGame>();
  Begin();
  Seconds(0.6);
  monkey->ChangeToParachute();
  Seconds(0.6);
  EXPECT_TRUE(music->special());
  EXPECT_EQ(music->playing(), "");
}

// --- the ride skeletons ---

class RideSkeletonTest : public RideMusicTest {};

std::string Playing(vp::GameObject* ride) {
  auto* s = ride ? ride->GetComponentInChildren<vp::SkeletonAnimation>(true) : nullptr;
  const vp::TrackEntry* t = s && s->state() ? s->state()->current() : nullptr;
  return t && t->animation ? t->animation->name : "";
}
double TrackTime(vp::GameObject* ride) {
  auto* s = ride->GetComponentInChildren<vp::SkeletonAnimation>(true);
  const vp::TrackEntry* t = s && s->state() ? s->state()->current() : nullptr;
  return t ? t->trackTime : -1;
}

TEST_F(RideSkeletonTest, ThePogoBouncesOnItsSkeletonInsteadOfFreezingOnItsFirstPose) {
  BuildWithMusic();
  monkey->ChangeToPogo();
  // In the air after a bounce "tren khong" plays on: set again every frame it would stay at
  // its first pose.
  ASSERT_TRUE(StepUntil(
      [&] { return Playing(monkey->Pogo.Get()) == "tren khong" && TrackTime(monkey->Pogo.Get()) > 0.05; },
      2));
  ASSERT_TRUE(StepUntil([&] { return Playing(monkey->Pogo.Get()) == "nhay"; }, 3)) << "it never lands";
}

TEST_F(RideSkeletonTest, TheJetpackFlameBurnsWhileHeldAndDiesDownAfter) {
  BuildWithMusic();
  monkey->ChangeToJetPack();
  Seconds(0.2);
  vp::GameObject* pack = monkey->jetpackEffect.Get();
  ASSERT_TRUE(pack->activeSelf());
  for (int i = 0; i < 10; ++i) {
    monkey->SetEffectJetpack();
    Step();
  }
  ASSERT_EQ(Playing(pack), "work");
  EXPECT_GT(TrackTime(pack), 0.05) << "held every frame, the flame must still move";
  // Released: the blast plays out and holds its last, small flame.
  Seconds(1);
  auto* s = pack->GetComponentInChildren<vp::SkeletonAnimation>(true);
  ASSERT_NE(s->state()->current(), nullptr);
  EXPECT_TRUE(s->state()->current()->isComplete());
}

TEST_F(RideSkeletonTest, TheBoardRunsOnItsSurfaceAndTurnsATrickOnAJump) {
  BuildWithMusic();
  monkey->ChangeToSkateboard();
  auto* board = monkey->skateboard->GetComponentInChildren<AnimationControl>(true);
  ASSERT_NE(board, nullptr) << "the board needs its own animation player";
  ASSERT_TRUE(StepUntil([&] { return board->current() == "ground"; }, 1)) << board->current();
  monkey->Jump(monkey->jumpSpeed);
  Step();
  EXPECT_TRUE(board->current() == "xoay1" || board->current() == "xoay2") << board->current();
  ASSERT_TRUE(StepUntil([&] { return board->current() == "ground"; }, 3)) << board->current();
}

}  // namespace
