/*
 * Drives tween sequences frame by frame on a simulated clock and checks where the animated object
 * stands at chosen times. Each test opens an EngineScope before creating objects, builds sequences
 * from child tweens, intervals and callbacks, then advances time with Steps. Counters captured by
 * reference in the callbacks are compared between advances, so the order of steps and checks is
 * the timeline under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

using namespace vp;
using tweentest::Make;

namespace {

// Each frame is a tenth of a second, so Steps(3) advances 0.3 s.
constexpr double kDt = 0.1;
void Steps(int n) {
  Engine::Get().StepFrames(n, kDt);
}

TEST(SequenceTest, AppendJoinIntervalAndCallbackOnOneTimeline) {
  EngineScope scope;
  GameObject* g = Make();
  Transform& t = g->transform();
  int callbacks = 0, completes = 0;
  float xAtCallback = -1;
  TweenHandle moveX = DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
  Sequence s = Tweens::Sequence();
  s.Append(moveX)
      .Join(DOScale(t, 2, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.3f)
      .AppendCallback([&] {
        callbacks++;
        xAtCallback = t.position().x;
      })
      .Append(DOMoveY(t, 1, 0.2f).SetEase(Ease::Linear));
  s.OnComplete([&] { completes++; });
  // 0.5 s for the move and the joined scale together, 0.3 s of interval and 0.2 s for the second
  // move; the callback takes no time.
  EXPECT_NEAR(s.Duration(), 1.0f, 1e-5);
  EXPECT_EQ(Tweens::ActiveCount(), 1u) << "children run only through the sequence";
  EXPECT_TRUE(moveX.IsActive());
  Steps(3);
  EXPECT_NEAR(t.position().x, 0.6f, 1e-4);
  EXPECT_NEAR(t.localScale().x, 1.6f, 1e-4);
  Steps(4);  // 0.7 s: in the interval
  EXPECT_EQ(t.position().x, 1);
  EXPECT_EQ(t.localScale(), (Vec2{2, 2}));
  EXPECT_EQ(t.position().y, 0);
  EXPECT_EQ(callbacks, 0);
  Steps(2);  // 0.9 s
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(xAtCallback, 1);
  // The callback sits at 0.8 s, so the second move is 0.1 s into its 0.2 s.
  EXPECT_NEAR(t.position().y, 0.5f, 1e-4);
  Steps(3);
  EXPECT_EQ(t.position().y, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(moveX.IsActive());
}

TEST(SequenceTest, RestartLoopsRewindAndYoyoComesBack) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    SCOPED_TRACE(std::string(vpEnumName(type)));
    EngineScope scope;
    GameObject* g = Make();
    Transform& t = g->transform();
    int callbacks = 0, atStart = 0;
    Sequence s = Tweens::Sequence();
    s.InsertCallback(0, [&] { atStart++; })
        .Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(DOMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { callbacks++; });
    s.SetLoops(2, type);
    Steps(13);  // 0.3 s into the second pass
    // A pass lasts 1 s. At 1.3 s Restart is 0.3 s into a fresh pass, x = 0.3 / 0.5, whereas Yoyo
    // plays backwards from the end and stands at 0.7 s, y = 0.2 / 0.5.
    if (type == LoopType::Restart) {
      EXPECT_NEAR(t.position().x, 0.6f, 1e-4);
      EXPECT_EQ(t.position().y, 0);
    } else {
      EXPECT_EQ(t.position().x, 1);
      EXPECT_NEAR(t.position().y, 0.4f, 1e-4);
    }
    Steps(8);
    EXPECT_EQ(t.position(), type == LoopType::Restart ? (Vec2{1, 1}) : (Vec2{0, 0}));
    // The backward pass of a Yoyo fires neither callback again.
    EXPECT_EQ(callbacks, type == LoopType::Restart ? 2 : 1);
    EXPECT_EQ(atStart, type == LoopType::Restart ? 2 : 1);
  }
}

TEST(SequenceTest, DelayedCallbackSequenceUnderPauseWithRealTime) {
  EngineScope scope;
  int fired = 0;
  Sequence s = Tweens::Sequence();
  s.AppendInterval(0.25f).AppendCallback([&] { fired++; });
  s.SetUpdate(true);
  Sequence frozen = Tweens::Sequence();
  // Adds 100 rather than 1 so that a wrong firing stands out in the shared counter.
  frozen.AppendInterval(0.25f).AppendCallback([&] { fired += 100; });
  Time::SetTimeScale(0);
  Steps(2);
  EXPECT_EQ(fired, 0);
  Steps(1);
  EXPECT_EQ(fired, 1);
  frozen.Kill();
  Time::SetTimeScale(1);
  Steps(5);
  EXPECT_EQ(fired, 1);
}

TEST(SequenceTest, RunningTweenCannotJoinAndDeadTargetsAreSkipped) {
  EngineScope scope;
  GameObject* keep = Make("keep");
  GameObject* gone = Make("gone");
  TweenHandle early = DOMoveX(keep->transform(), 5, 1);
  Steps(1);
  std::vector<std::string> errors;
  Log::Sink old = Log::SetSink([&](LogLevel l, std::string_view m) {
    if (l == LogLevel::Error) errors.emplace_back(m);
  });
  Sequence s = Tweens::Sequence();
  // One frame has already run this tween on its own, so the append is refused with one logged
  // error.
  s.Append(early);
  Log::SetSink(old);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(early.IsActive()) << "still runs by itself";

  int completes = 0;
  Sequence two = Tweens::Sequence();
  two.Append(DOMoveY(gone->transform(), 1, 0.5f).SetEase(Ease::Linear))
      .Join(DOMoveY(keep->transform(), 1, 0.5f).SetEase(Ease::Linear));
  two.OnComplete([&] { completes++; });
  Steps(2);
  // Destroyed 0.2 s in; the other child still reaches its end and the sequence completes.
  Engine::Get().Destroy(gone);
  Steps(5);
  EXPECT_EQ(keep->transform().position().y, 1);
  EXPECT_EQ(completes, 1);
}

}  // namespace
