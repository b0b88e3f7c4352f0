/*
 * Checks single tweens, from easing curves to shakes, typed text and coroutines that wait for
 * them. Tests that need the engine open an EngineScope, start tweens through the DO functions or
 * Tweens, and move time on with Steps or finer engine steps. Results are read from the target
 * itself, from counters that callbacks capture by reference, and from the returned TweenHandle.
 * Expected numbers follow from elapsed time, duration and ease, so changing a frame length or a
 * duration changes them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/core/Random.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace vp;
using tweentest::Make;
using tweentest::Tint;

namespace {

constexpr double kDt = 0.1;

void Steps(int n) {
  Engine::Get().StepFrames(n, kDt);
}

struct EaseCase {
  Ease ease;
  float atHalf;  // the curve's textbook value at t = 0.5
};

TEST(EaseTest, KnownValuesAndExactEnds) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InSine, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},
      {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},
      {Ease::InBack, -0.0876975f},
      {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},
      {Ease::OutBounce, 0.765625f},
      {Ease::InBounce, 0.234375f},
      {Ease::InElastic, -0.015625f},
      {Ease::OutElastic, 1.015625f},
  };
  // InQuad is 0.5 squared, 0.25, and OutQuad is 1 - 0.25; InExpo is 2 to the power -5, 0.03125.
  // Inputs below 0 or above 1 must clamp to the ends, which are exact even for Back and Elastic
  // curves that overshoot in between.
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(std::string(vpEnumName(c.ease)));
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5);
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
  }
  // In-out curves are point-symmetric about the middle.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutBack})
    for (float t : {0.1f, 0.3f, 0.45f})
      EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1 - t), 1.0f, 1e-5) << vpEnumName(e) << " t=" << t;
}

TEST(TweenTest, MoveFollowsEaseAndDefaultIsOutExpo) {
  EngineScope scope;
  GameObject* a = Make("a", {1, 1});
  GameObject* b = Make("b", {1, 1});
  DOMove(a->transform(), {3, 5}, 1).SetEase(Ease::Linear);
  DOMoveX(b->transform(), 11, 1);
  Steps(5);
  EXPECT_NEAR(a->transform().position().x, 2, 1e-4);
  EXPECT_NEAR(a->transform().position().y, 3, 1e-4);
  // No ease was set on b, so the default applies: OutExpo at half time is 1 - 1/32 = 0.96875,
  // giving 10.6875 on the way from 1 to 11.
  EXPECT_NEAR(b->transform().position().x, 1 + 10 * 0.96875f, 1e-3);
  EXPECT_EQ(b->transform().position().y, 1);
  Steps(6);
  EXPECT_EQ(a->transform().position(), (Vec2{3, 5}));
  EXPECT_EQ(b->transform().position(), (Vec2{11, 1}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenTest, DelayHoldsThenStartsFromTheValueAtThatTime) {
  EngineScope scope;
  GameObject* g = Make();
  int started = 0;
  DOLocalMoveY(g->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started++; });
  Steps(3);
  EXPECT_EQ(g->transform().localPosition().y, 0);
  EXPECT_EQ(started, 0);
  g->transform().SetLocalPosition({0, 4});  // moved while the tween waits
  Steps(7);                                 // 0.5 s into the tween proper
  EXPECT_EQ(started, 1);
  // The start value is read when the delay ends, not when the tween is made: halfway from 4 to 10
  // is 7. Starting from the original 0 would give 5.
  EXPECT_NEAR(g->transform().localPosition().y, 7, 1e-4);
}

// An even number of Yoyo passes ends at the start, an odd number at the target. Incremental
// carries on from where the last pass ended, so three passes from 0 to 1 end at 3.
struct LoopCase {
  int loops;
  LoopType type;
  float end;  // from 0 towards 1
  int stepCompletes;
};

TEST(TweenTest, LoopsEndWhereTheyShould) {
  const LoopCase cases[] = {
      {1, LoopType::Restart, 1, 1}, {3, LoopType::Restart, 1, 3}, {2, LoopType::Yoyo, 0, 2},
      {3, LoopType::Yoyo, 1, 3},    {4, LoopType::Yoyo, 0, 4},    {3, LoopType::Incremental, 3, 3},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + " " + std::string(vpEnumName(c.type)));
    EngineScope scope;
    float v = 0;
    int completes = 0, steps = 0;
    std::vector<float> seen;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { steps++; })
        .OnComplete([&] { completes++; });
    // Runs half a second past the last pass, so a callback that fired once too often would be
    // counted.
    for (int i = 0; i < c.loops * 10 + 5; ++i) {
      Steps(1);
      seen.push_back(v);
    }
    EXPECT_EQ(v, c.end);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(steps, c.stepCompletes);
    if (c.type == LoopType::Yoyo) {
      // Halfway through the second pass it is on its way back.
      EXPECT_NEAR(seen[14], 0.5f, 1e-4);
      // Index 14 is the 15th frame, 1.5 s; index 16 is 1.7 s, where the value has dropped to about
      // 0.3.
      EXPECT_LT(seen[16], seen[14]);
    }
  }
}

TEST(TweenTest, InfiniteLoopsRunUntilKilled) {
  EngineScope scope;
  GameObject* g = Make();
  int completes = 0;
  TweenHandle h =
      DOScale(g->transform(), 2, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completes++; });
  Steps(53);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_EQ(completes, 0);
  // A plain Kill freezes the scale at its current value instead of jumping to an end.
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  Vec2 s = g->transform().localScale();
  Steps(3);
  EXPECT_EQ(g->transform().localScale(), s);
}

TEST(TweenTest, IgnoreTimeScaleRunsWhilePaused) {
  EngineScope scope;
  GameObject* real = Make("real");
  GameObject* game = Make("game");
  DOMoveX(real->transform(), 1, 1).SetUpdate(true);
  DOMoveX(game->transform(), 1, 1);
  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { calls++; });  // real time by default
  int scaledCalls = 0;
  DelayedCall(
      0.3f, [&] { scaledCalls++; }, false);
  int instant = 0;
  // Zero duration with endless loops could never finish by looping; it must jump to 3 and complete
  // once, even while game time stands still.
  DOScale(game->transform(), 3, 0).SetLoops(-1).OnComplete([&] { instant++; });  // nothing to loop over
  Time::SetTimeScale(0);
  Steps(11);
  EXPECT_EQ(real->transform().position().x, 1);
  EXPECT_EQ(game->transform().position().x, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(instant, 1);
  EXPECT_EQ(game->transform().localScale(), (Vec2{3, 3}));
  // 20 frames of 0.1 s at this scale are 0.0002 s of game time: enough to leave 0, nowhere near
  // the 1 s duration.
  Time::SetTimeScale(0.0001f);
  Steps(20);
  EXPECT_GT(game->transform().position().x, 0);
  EXPECT_LT(game->transform().position().x, 0.1f);
}

TEST(TweenTest, OnCompleteFiresOnceAndHandleStaysSafe) {
  EngineScope scope;
  GameObject* g = Make();
  int completes = 0, updates = 0;
  TweenHandle h =
      DOScale(g->transform(), 3, 0.25f).OnUpdate([&] { updates++; }).OnComplete([&] { completes++; });
  EXPECT_TRUE(h.IsActive());
  Steps(10);
  EXPECT_EQ(completes, 1);
  // Updates come at 0.1, 0.2 and 0.3 s, the last being the frame that finishes the 0.25 s tween.
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(h.IsActive());
  // The tween is over, so calls on the stale handle must do nothing. Adding 10 would reveal a
  // callback attached too late, and Kill(true) must not complete it once more.
  h.SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { completes += 10; }).Complete();
  h.Kill(true);
  Steps(2);
  EXPECT_EQ(completes, 1);
}

TEST(TweenTest, KillByTargetReachesTransformObjectAndTint) {
  EngineScope scope;
  GameObject* a = Make("a");
  Tint* tint = a->AddComponent<Tint>();
  GameObject* b = Make("b");
  int aDone = 0, bDone = 0;
  DOMoveX(a->transform(), 5, 1).OnComplete([&] { aDone++; });
  DOFade(tint, 0, 1).OnComplete([&] { aDone++; });
  DOMoveX(b->transform(), 5, 1).OnComplete([&] { bDone++; });
  DOScale(b->transform(), 2, 1).OnComplete([&] { bDone++; });
  Steps(2);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill(a), 2);  // the object reaches its transform's and its tint's tweens
  EXPECT_FALSE(Tweens::IsTweening(a));
  float ax = a->transform().position().x;
  // Passing true completes the tweens as it kills them: both callbacks run and the end values are
  // set without another frame.
  EXPECT_EQ(Tweens::Kill(&b->transform(), true), 2);
  EXPECT_EQ(bDone, 2);
  EXPECT_EQ(b->transform().position().x, 5);
  EXPECT_EQ(b->transform().localScale(), (Vec2{2, 2}));
  Steps(12);
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(a->transform().position().x, ax);
  EXPECT_EQ(bDone, 2);
}

TEST(TweenTest, TweensEndingExactlyOnAFrameEndOnIt) {
  // The floats 0.1f and 0.2f lie slightly above the decimal values, so a strict comparison with
  // summed double steps could finish a frame late. These lengths divide 0.1 s into 6, 5 and 1
  // frames; the scale must still be running one frame before 0.2 s and end on the next.
  for (double dt : {1.0 / 60, 0.02, 0.1}) {
    SCOPED_TRACE(dt);
    EngineScope scope;
    GameObject* g = Make();
    int completes = 0, called = 0;
    DOScale(g->transform(), 2, 0.2f).OnComplete([&] { completes++; });
    Tweens::DelayedCall(0.1f, [&] { called++; });
    int frames = static_cast<int>(std::lround(0.1 / dt));
    Engine::Get().StepFrames(frames, dt);
    EXPECT_EQ(called, 1);
    Engine::Get().StepFrames(frames - 1, dt);
    EXPECT_EQ(completes, 0);
    Engine::Get().Step(dt);
    EXPECT_EQ(completes, 1);
  }
}

TEST(TweenTest, PauseAndPlayByTarget) {
  EngineScope scope;
  GameObject* g = Make();
  TweenHandle h = DOMoveX(g->transform(), 1, 1).SetEase(Ease::Linear);
  Steps(2);
  EXPECT_EQ(Tweens::Pause(g), 1);
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_TRUE(h.IsActive());
  // Paused at 0.2 s, the value holds for these five frames; play resumes from there, so three more
  // frames give 0.5 and not 1.
  Steps(5);
  EXPECT_NEAR(g->transform().position().x, 0.2f, 1e-4);
  Tweens::Play(g);
  Steps(3);
  EXPECT_NEAR(g->transform().position().x, 0.5f, 1e-4);
}

TEST(TweenTest, TargetDestroyedMidTweenStopsQuietly) {
  EngineScope scope;
  GameObject* parent = Make("parent");
  GameObject* child = Engine::Get().CreateGameObject("child", &parent->transform());
  Tint* tint = child->AddComponent<Tint>();
  GameObject* other = Make("other");
  Tint* otherTint = other->AddComponent<Tint>();
  int completes = 0;
  TweenHandle move = DOMove(child->transform(), {4, 4}, 1).OnComplete([&] { completes++; });
  TweenHandle fade = DOFade(tint, 0, 1).OnComplete([&] { completes++; });
  TweenHandle fadeOther = DOFade(otherTint, 0, 1).OnComplete([&] { completes++; });
  // The getter and setter hold a raw pointer. SetTarget ties the tween to the component's
  // lifetime; without it the setter would go on writing through the pointer after the tint is
  // destroyed.
  TweenHandle gen =
      Tweens::To([tint] { return tint->color.r; }, [tint](float r) { tint->color.r = r; }, 0.0f, 1)
          .SetTarget(tint)
          .OnComplete([&] { completes++; });
  Steps(3);
  // Destroying the parent takes the child with its transform and tint. Destroying only otherTint
  // shows that the end of a component is enough while its object lives on.
  Engine::Get().Destroy(parent);
  Engine::Get().Destroy(otherTint);
  Steps(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(gen.IsActive());
  EXPECT_FALSE(fadeOther.IsActive());
  move.Complete();
  Tweens::KillAll(true);
  Steps(12);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenTest, FadeMovesAlphaOnlyAndColorMovesAll) {
  EngineScope scope;
  GameObject* g = Make();
  Tint* t = g->AddComponent<Tint>();
  t->color = {0.2f, 0.4f, 0.6f, 1};
  DOFade(t, 0, 1).SetEase(Ease::Linear);
  Steps(5);
  t->color.r = 0.9f;  // someone else recolours it meanwhile
  Steps(6);
  // The fade writes alpha alone, so the red set halfway survives. The colour tween then starts
  // from this mixed colour: red goes from 0.9 to 1, with 0.95 as its midpoint.
  EXPECT_EQ(t->color, (Color{0.9f, 0.4f, 0.6f, 0}));
  DOColor(t, {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
  Steps(5);
  EXPECT_NEAR(t->color.r, 0.95f, 1e-4);
  EXPECT_NEAR(t->color.g, 0.2f, 1e-4);
  EXPECT_NEAR(t->color.a, 0.5f, 1e-4);
}

TEST(TweenTest, RelativeFromAndRotationModes) {
  EngineScope scope;
  GameObject* g = Make("g", {2, 0});
  DOMoveX(g->transform(), 3, 1).SetRelative();
  GameObject* f = Make("f", {2, 0});
  DOMoveY(f->transform(), 8, 1).From().SetEase(Ease::Linear);
  Steps(1);
  EXPECT_NEAR(f->transform().position().y, 7.2f, 1e-4);  // starts at 8, heads back to 0
  GameObject* r1 = Make("r1");
  GameObject* r2 = Make("r2");
  r1->transform().SetRotation(350);
  r2->transform().SetRotation(0);
  DORotate(r1->transform(), 10, 1).SetEase(Ease::Linear);  // short way: through 360
  DORotate(r2->transform(), 720, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Steps(5);
  // The short way from 350 to 10 is 20 degrees up, so halfway is 360 and the end 370, which the
  // fmod below reduces to 10. FastBeyond360 keeps both full turns, so halfway to 720 is 360.
  EXPECT_NEAR(r1->transform().rotation(), 360, 1e-3);
  EXPECT_NEAR(r2->transform().rotation(), 360, 1e-3);
  Steps(6);
  EXPECT_NEAR(g->transform().position().x, 5, 1e-5);
  EXPECT_NEAR(f->transform().position().y, 0, 1e-5);
  EXPECT_NEAR(std::fmod(r1->transform().rotation(), 360.0f), 10, 1e-3);
  EXPECT_NEAR(r2->transform().rotation(), 720, 1e-3);
}

TEST(TweenTest, SpeedBasedDurationFollowsDistance) {
  EngineScope scope;
  GameObject* near = Make("near", {4, 0});
  GameObject* far = Make("far");
  // A platform moving at 2 units per second, there and back.
  DOLocalMoveX(near->transform(), 6, 2).SetSpeedBased().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // With SetSpeedBased the 2 is a speed, so the distance of 6 takes 3 s here, while the platform's
  // distance of 2 takes 1 s per pass.
  TweenHandle h = DOLocalMoveX(far->transform(), 6, 2).SetSpeedBased().SetEase(Ease::Linear);
  Steps(5);
  EXPECT_NEAR(near->transform().localPosition().x, 5, 1e-4);
  EXPECT_NEAR(far->transform().localPosition().x, 1, 1e-4);
  EXPECT_NEAR(h.Duration(), 3, 1e-5);
  Steps(10);  // 1.5 s
  EXPECT_NEAR(near->transform().localPosition().x, 5, 1e-4);
  EXPECT_EQ(far->transform().localPosition().x, 3);
  Steps(16);
  EXPECT_EQ(near->transform().localPosition().x, 4);
  EXPECT_EQ(far->transform().localPosition().x, 6);
}

TEST(TweenTest, SettingsFromData) {
  EngineScope scope;
  Json data =
      Json::parse(R"({"duration": 0.4, "delay": 0.2, "ease": "Linear", "loops": 2, "loopType": "Yoyo"})");
  TweenDef def = Tweens::Def(1);
  Fields f(data, "tween data");
  def.Serialize(f);
  ASSERT_TRUE(f.errors().empty());
  float v = 0;
  // The 5 s passed here gives way to the 0.4 s in the data. The 0.2 s delay and two passes end at
  // 1.0 s, before the last check at 1.1 s.
  TweenHandle h = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 5).Set(def);
  Steps(4);  // 0.2 s into the tween: halfway out
  EXPECT_NEAR(v, 0.5f, 1e-4);
  Steps(4);  // 0.6 s in: halfway back
  EXPECT_NEAR(v, 0.5f, 1e-4);
  Steps(3);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(h.IsActive());
}

TEST(TweenRoutineTest, SceneUnloadEndsItsRoutinesAndTweensOnly) {
  EngineScope scope;
  struct Host : Component {};
  Engine& e = Engine::Get();
  GameObject* keeper = Make("keeper");
  e.DontDestroyOnLoad(keeper);
  Host* keepHost = keeper->AddComponent<Host>();
  Scene* level = e.CreateScene("Level");
  // Objects made from here on belong to this scene, so unloading it must end their routines and
  // tweens; the keeper was made before.
  e.SetActiveScene(level);
  int touched = 0, kept = 0;
  for (int i = 0; i < 20; ++i) {
    GameObject* g = Make("enemy");
    Host* h = g->AddComponent<Host>();
    StartRoutine(h, [&touched, g]() -> Routine {
      for (;;) {
        co_await WaitForSeconds(0.05f);
        g->transform().Translate({0.1f, 0});
        touched++;
      }
    });
    DOShakePosition(g->transform(), 5, 1.0f);
    DOFade(g->AddComponent<Tint>(), 0, 5).SetLoops(-1, LoopType::Yoyo);
  }
  StartRoutine(keepHost, [&kept]() -> Routine {
    for (;;) {
      co_await NextFrame();
      kept++;
    }
  });
  DOMoveX(keeper->transform(), 10, 1);
  Steps(2);
  EXPECT_GT(touched, 0);
  e.UnloadScene("Level");
  int before = touched;
  Steps(12);
  EXPECT_EQ(touched, before);
  // One count per frame: 2 before the unload and 12 after it, so the keeper's routine missed none.
  EXPECT_EQ(kept, 14);
  EXPECT_EQ(keeper->transform().position().x, 10);
  // The keeper's endless routine is the one still counted, while its 1 s move is over by 1.4 s and
  // leaves no active tween.
  EXPECT_EQ(Engine::Get().System<RoutineSystem>()->count(), 1u);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(PunchShakeTest, PunchesReturnToStart) {
  EngineScope scope;
  GameObject* g = Make("g", {1, 2});
  g->transform().SetLocalScale({1.5f, 1.5f});
  g->transform().SetLocalRotation(30);
  // Scale may swing 0.4 above 1.5 and, with elasticity 0.5, 0.2 below it: hence the limits 1.9 and
  // 1.3 further down.
  DOPunchScale(g->transform(), {0.4f, 0.4f}, 1, 5, 0.5f);
  DOPunchPosition(g->transform(), {0, 1}, 1);
  DOPunchRotation(g->transform(), 6, 1, 5, 1);
  // These start outside the expected extremes so that the first sample replaces them; the loop
  // covers the first 0.4 s of the 1 s punches.
  float maxScale = 0, minScale = 10, maxY = 0, maxRot = 0;
  for (int i = 0; i < 12; ++i) {
    Engine::Get().Step(1.0 / 30);  // many samples through the swings
    Transform& t = g->transform();
    maxScale = std::max(maxScale, t.localScale().x);
    minScale = std::min(minScale, t.localScale().x);
    maxY = std::max(maxY, t.localPosition().y);
    maxRot = std::max(maxRot, t.localRotation());
  }
  EXPECT_GT(maxScale, 1.7f);
  EXPECT_LE(maxScale, 1.9f + 1e-4f);
  EXPECT_LT(minScale, 1.5f);          // elasticity swings back past the start
  EXPECT_GE(minScale, 1.3f - 1e-4f);  // ... by at most half the punch
  EXPECT_GT(maxY, 2.5f);
  EXPECT_GT(maxRot, 33);
  Engine::Get().StepFrames(30, 1.0 / 30);
  EXPECT_EQ(g->transform().localScale(), (Vec2{1.5f, 1.5f}));
  EXPECT_EQ(g->transform().localPosition(), (Vec2{1, 2}));
  EXPECT_EQ(g->transform().localRotation(), 30);
}

// Plays a 0.5 s shake in a fresh engine with the given seed and returns the position after each of
// 40 frames. That is about 0.67 s, so the last entries come from after the shake has ended.
std::vector<Vec2> ShakeRun(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  EngineScope scope(config);
  GameObject* g = Make("g", {5, 5});
  DOShakePosition(g->transform(), 0.5f, Vec2{1, 2}, 20, 90);
  std::vector<Vec2> out;
  for (int i = 0; i < 40; ++i) {
    Engine::Get().Step(1.0 / 60);
    out.push_back(g->transform().localPosition());
  }
  return out;
}

TEST(PunchShakeTest, ShakeIsDeterministicUnderASeedAndEndsAtStart) {
  std::vector<Vec2> a = ShakeRun(42), b = ShakeRun(42), c = ShakeRun(43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.back(), (Vec2{5, 5}));
  float reach = 0;
  for (Vec2 p : a) {
    reach = std::max(reach, (p - Vec2{5, 5}).Length());
    // The strength is per axis: 1 unit in x, 2 in y. The reach check below keeps a shake that
    // barely moves from passing.
    EXPECT_LE(std::fabs(p.x - 5), 1 + 1e-4f);
    EXPECT_LE(std::fabs(p.y - 5), 2 + 1e-4f);
  }
  EXPECT_GT(reach, 0.5f);
}

TEST(PunchShakeTest, ShakeRotationSwingsBothWaysAndFades) {
  EngineConfig config;
  config.seed = 7;
  EngineScope scope(config);
  GameObject* cam = Make("cam");
  DOShakeRotation(cam->transform(), 1, 30, 20, 10);
  std::vector<float> first, last;
  for (int i = 0; i < 60; ++i) {
    Engine::Get().Step(1.0 / 60);
    float r = cam->transform().localRotation();
    (i < 15 ? first : last).push_back(r);
    EXPECT_LE(std::fabs(r), 30 + 1e-3f);
  }
  auto spread = [](const std::vector<float>& v) {
    return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
  };
  EXPECT_GT(*std::max_element(first.begin(), first.end()), 10);
  EXPECT_LT(*std::min_element(first.begin(), first.end()), -10);
  EXPECT_GT(spread(first), spread(std::vector<float>(last.end() - 10, last.end())));
  // 60 frames of 1/60 s end together with the 1 s shake, so the rest angle is due on the very last
  // frame.
  EXPECT_EQ(cam->transform().localRotation(), 0);
}

TEST(TextTweenTest, TypesVietnameseByCodePoints) {
  EngineScope scope;
  const std::string full = "Tiếng Việt";  // 10 code points, 14 bytes
  ASSERT_EQ(full.size(), 14u);
  std::vector<std::string> seen;
  // Ten code points in 1 s appear at a steady rate, so five are due at 0.5 s, which is seven bytes
  // of UTF-8.
  Tweens::TypeText([&](const std::string& s) { seen.push_back(s); }, full, 1);
  Steps(5);
  EXPECT_EQ(seen.back(), "Tiếng");
  Steps(6);
  EXPECT_EQ(seen.back(), full);
  for (size_t i = 0; i < seen.size(); ++i) {
    const std::string& s = seen[i];
    EXPECT_EQ(full.compare(0, s.size(), s), 0) << s;
    // Never cut inside a code point: the next byte of the full text starts one.
    if (s.size() < full.size()) {
      EXPECT_NE(static_cast<unsigned char>(full[s.size()]) & 0xC0, 0x80) << s;
    }
    if (i > 0) {
      EXPECT_GT(s.size(), seen[i - 1].size());
    }
  }
}

TEST(TextTweenTest, RepeatsFromEmptyAndCountsStrayBytes) {
  EngineScope scope;
  std::vector<std::string> seen;
  Tweens::TypeText([&](const std::string& s) { seen.push_back(s); }, "...", 0.25f).SetLoops(-1);
  Steps(4);  // 0.1 .. 0.4 s: the second pass starts over from nothing
  // The frame at 0.3 s crosses the end of the 0.25 s pass. Being 0.05 s into the next one means
  // 0.6 of a character, which shows as nothing; at 0.4 s, 1.8 characters show as one. Both the
  // full and the empty text must still be reported.
  EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "", "."}));
  // A continuation byte with nothing before it still counts as one.
  std::string odd =
      "\x80"
      "a\xC3\xA9";
  // Offsets of the characters plus the total length: the stray byte at 0, a at 1, the two-byte
  // letter at 2, the end at 4. The literal is split because the a would otherwise be read as part
  // of the hex escape.
  EXPECT_EQ(TextTween::CodePointStarts(odd), (std::vector<size_t>{0, 1, 2, 4}));
}

TEST(TweenRoutineTest, RoutineWaitsForTweenCompletion) {
  EngineScope scope;
  GameObject* g = Make();
  struct Host : Component {};
  Host* host = g->AddComponent<Host>();
  std::vector<std::string> log;
  StartRoutine(host, [&, g]() -> Routine {
    co_await DOScale(g->transform(), 2, 0.5f).WaitForCompletion();
    log.push_back("scaled " + std::to_string(g->transform().localScale().x));
  });
  // At 0.4 s the tween still runs and the routine is suspended. By 0.6 s it has resumed, and the
  // logged scale shows that the end value is written before the waiter continues.
  Steps(4);
  EXPECT_TRUE(log.empty());
  Steps(2);
  EXPECT_EQ(log, std::vector<std::string>{"scaled 2.000000"});
}

}  // namespace
