/*
 * Checks how coroutine routines wait, resume, nest, fail and stop, measured in engine frames. A
 * routine runs up to its first wait inside StartRoutine and is resumed by later Step calls, while
 * probes, logs and counters record when that happens. FramesUntilResume turns a probe into a frame
 * count, which the timing tests compare with the count expected from the wait, frame length and
 * time scale. Further tests tie a routine's life to its handle and its owner: stopping it, or
 * destroying or deactivating the owner, must end it for good.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/RoutineSystem.h"

using namespace vp;

namespace {

// A 0.1 s wait ends on the fourth frame of this length: three make 0.09 s, four make 0.12 s.
constexpr float kDt = 0.03f;

class Owner : public Component {};

struct Probe {
  int steps = 0;
  long resumedAt = -1;  // engine frame count when the wait ended
};

// The probe is taken by value because parameters are copied into the coroutine frame, while a
// reference could dangle by the time the wait ends.
Routine WaitOnce(std::shared_ptr<Probe> p, float seconds, bool realtime) {
  if (realtime)
    co_await WaitForSecondsRealtime(seconds);
  else
    co_await WaitForSeconds(seconds);
  p->resumedAt = Time::frameCount();
  p->steps++;
}

GameObject* MakeOwner(const char* name = "owner") {
  return Engine::Get().CreateGameObject(name);
}

// Frames stepped (each of kDt) until the routine resumed; -1 when it never did within `limit`.
int FramesUntilResume(std::shared_ptr<Probe> p, int limit, double dt = kDt) {
  // During the first step the frame count still equals start, so the + 1 below makes a resume
  // there count as frame 1. The probe must be fresh, or the loop never steps.
  long start = Time::frameCount();
  for (int i = 0; i < limit && p->steps == 0; ++i) Engine::Get().Step(dt);
  return p->steps == 0 ? -1 : static_cast<int>(p->resumedAt - start + 1);
}

struct ScaleCase {
  float timeScale;
  bool realtime;
  float seconds;
  bool resumes;
};

TEST(RoutineTest, SecondsWaitsUnderTimeScales) {
  const ScaleCase cases[] = {
      {1.0f, false, 1.0f, true},    {0.5f, false, 1.0f, true}, {0.0001f, false, 0.0001f, true},
      {0.0f, false, 0.001f, false}, {0.0f, true, 1.0f, true},  {0.0001f, true, 1.0f, true},
      {3.0f, true, 0.5f, true},     {1.0f, false, 0.0f, true},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.timeScale) + (c.realtime ? " real" : " game") + " wait " +
                 std::to_string(c.seconds));
    EngineScope scope;
    Owner* o = MakeOwner()->AddComponent<Owner>();
    Time::SetTimeScale(c.timeScale);
    auto p = std::make_shared<Probe>();
    StartRoutine(o, WaitOnce(p, c.seconds, c.realtime));
    EXPECT_EQ(p->steps, 0) << "a wait never ends inside the call that starts it";
    int frames = FramesUntilResume(p, 2000);
    if (!c.resumes) {
      EXPECT_EQ(frames, -1);
      continue;
    }
    // The first case needs 1 / 0.03 = 33.3, so 34 frames; at half speed 1 / 0.015 gives 67. A zero
    // wait still takes one frame, hence the max. The paused game-time case has already moved on,
    // so nothing is divided by zero.
    double perFrame = c.realtime ? kDt : kDt * c.timeScale;
    int expected = std::max(1, static_cast<int>(std::ceil(c.seconds / perFrame)));
    EXPECT_EQ(frames, expected);
  }
}

// Waits that end exactly on a frame: the frame at which the full time has passed resumes them.
TEST(RoutineTest, SecondsWaitsEndingExactlyOnAFrame) {
  struct Case {
    double dt;
    float timeScale;
    float seconds;
    int frames;
  };
  // Summed frame times can land just short of the wait. Five steps of 0.02 make about 0.1 as a
  // double, while 0.1f is slightly larger, so a strict comparison could resume on frame 6 instead
  // of 5.
  const Case cases[] = {
      {1.0 / 60, 1, 1, 60}, {1.0 / 60, 0.5f, 1, 120}, {1.0 / 60, 1, 0.25f, 15},
      {1.0 / 30, 1, 2, 60}, {0.02, 1, 0.1f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt) + " scale " + std::to_string(c.timeScale) + " wait " +
                 std::to_string(c.seconds));
    EngineScope scope;
    Owner* o = MakeOwner()->AddComponent<Owner>();
    Time::SetTimeScale(c.timeScale);
    auto p = std::make_shared<Probe>();
    StartRoutine(o, WaitOnce(p, c.seconds, false));
    EXPECT_EQ(FramesUntilResume(p, 1000, c.dt), c.frames);
  }
}

// Counts before it waits, so steps is 1 right after the start and then grows by one each frame. It
// never ends by itself.
Routine Counter(std::shared_ptr<Probe> p) {
  for (;;) {
    p->steps++;
    co_await NextFrame();
  }
}

TEST(RoutineTest, NextFrameResumesOncePerFrameAfterUpdate) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  auto p = std::make_shared<Probe>();
  StartRoutine(o, Counter(p));
  EXPECT_EQ(p->steps, 1);  // ran up to its first wait at once
  Engine::Get().StepFrames(5, kDt);
  EXPECT_EQ(p->steps, 6);
  Time::SetTimeScale(0);  // frames still pass while paused
  Engine::Get().StepFrames(3, kDt);
  EXPECT_EQ(p->steps, 9);
}

// Starts its routines from inside Update, as game code does.
class Starter : public Component {
 public:
  std::vector<long> resumedAt;
  long startedAt = -1;
  void Update() override {
    if (startedAt >= 0) return;
    startedAt = Time::frameCount();
    // Captures live in the lambda object, not in the coroutine frame, so that object must outlast
    // the routine. This is why the lambda is passed uncalled, and not as a Routine made from a
    // temporary.
    StartRoutine(this, [this]() -> Routine {
      co_await NextFrame();
      resumedAt.push_back(Time::frameCount());
    });
    StartRoutine(this, [this]() -> Routine {
      co_await WaitForSeconds(0);
      resumedAt.push_back(Time::frameCount());
    });
    StartRoutine(this, [this]() -> Routine {
      co_await WaitWhile([] { return false; });  // already over: no wait at all
      resumedAt.push_back(Time::frameCount());
    });
  }
};

TEST(RoutineTest, WaitsStartedInsideAFrameEndInALaterOne) {
  EngineScope scope;
  Starter* s = MakeOwner()->AddComponent<Starter>();
  Engine::Get().StepFrames(3, kDt);
  ASSERT_EQ(s->resumedAt.size(), 3u);
  // The routine started last is logged first, as it never suspends. The other two end one frame
  // later, even the wait of 0 s.
  EXPECT_EQ(s->resumedAt[0], s->startedAt);  // the condition that was already met
  EXPECT_EQ(s->resumedAt[1], s->startedAt + 1);
  EXPECT_EQ(s->resumedAt[2], s->startedAt + 1);
}

Routine Inner(std::vector<std::string>* log, float s) {
  log->push_back("inner start");
  co_await WaitForSeconds(s);
  log->push_back("inner end");
}

// Awaiting a Routine runs it at once and continues here when it ends. So "between" and the second
// "inner start" fall in the same frame as the end of the first wait.
Routine Outer(std::vector<std::string>* log) {
  log->push_back("outer start");
  co_await Inner(log, 0.1f);
  log->push_back("between");
  co_await Inner(log, 0.1f);
  log->push_back("outer end");
}

TEST(RoutineTest, NestedRoutinesRunInOrder) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  std::vector<std::string> log;
  RoutineHandle h = StartRoutine(o, Outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  EXPECT_TRUE(h.IsRunning());
  Engine::Get().StepFrames(4, kDt);  // 0.12 s: first inner done, second started
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "between", "inner start"}));
  Engine::Get().StepFrames(4, kDt);
  EXPECT_EQ(log.back(), "outer end");
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(Engine::Get().System<RoutineSystem>()->count(), 0u);
}

TEST(RoutineTest, StopByHandleAndStopAll) {
  EngineScope scope;
  Owner* a = MakeOwner("a")->AddComponent<Owner>();
  Owner* b = MakeOwner("b")->AddComponent<Owner>();
  auto p1 = std::make_shared<Probe>(), p2 = std::make_shared<Probe>(), p3 = std::make_shared<Probe>();
  RoutineHandle h1 = StartRoutine(a, Counter(p1));
  StartRoutine(a, Counter(p2));
  StartRoutine(b, Counter(p3));
  // p1 keeps the one step from its start. p2 gets two more frames before its owner's routines are
  // stopped, while p3 belongs to b and runs through all four: 1 + 4 = 5.
  StopRoutine(h1);
  EXPECT_FALSE(h1.IsRunning());
  Engine::Get().StepFrames(2, kDt);
  EXPECT_EQ(p1->steps, 1);
  EXPECT_EQ(p2->steps, 3);
  StopAllRoutines(a);
  Engine::Get().StepFrames(2, kDt);
  EXPECT_EQ(p2->steps, 3);
  EXPECT_EQ(p3->steps, 5);
  h1.Stop();  // stopping an ended routine is harmless
}

// The frame holds a guard that the routine touches after its wait; if the frame were resumed
// after the owner died the counter would move, if it were leaked the guard would never die.
struct Guard {
  std::shared_ptr<int> alive;
  // There must be one Guard per increment; a copy would decrement a second time.
  ~Guard() { --*alive; }
};

// alive goes up on entry and down only when the frame is destroyed, whether finished or still
// suspended, so 0 means freed. Shared pointers keep both counters valid for as long as the frame
// lives.
Routine Touching(Owner* self, std::shared_ptr<int> alive, std::shared_ptr<int> touched, float wait) {
  ++*alive;
  Guard g{alive};
  co_await WaitForSeconds(wait);
  ++*touched;
  self->SetEnabled(false);  // reads the owner: must never run once it is gone
}

TEST(RoutineTest, OwnerGoneNeverResumes) {
  enum class How { DestroyObject, DestroyComponent, DestroyParent, Deactivate, DestroyImmediate };
  for (How how : {How::DestroyObject, How::DestroyComponent, How::DestroyParent, How::Deactivate,
                  How::DestroyImmediate}) {
    SCOPED_TRACE(static_cast<int>(how));
    EngineScope scope;
    GameObject* parent = MakeOwner("parent");
    GameObject* go = Engine::Get().CreateGameObject("child", &parent->transform());
    Owner* o = go->AddComponent<Owner>();
    auto alive = std::make_shared<int>(0), touched = std::make_shared<int>(0);
    StartRoutine(o, Touching(o, alive, touched, 0.1f));
    EXPECT_EQ(*alive, 1);
    // Only 0.03 s of the 0.1 s wait has passed, so the routine is suspended when its owner goes.
    Engine::Get().Step(kDt);
    switch (how) {
      case How::DestroyObject:
        Engine::Get().Destroy(go);
        break;
      case How::DestroyComponent:
        Engine::Get().Destroy(o);
        break;
      case How::DestroyParent:
        Engine::Get().Destroy(parent);
        break;
      case How::Deactivate:
        parent->SetActive(false);
        break;
      case How::DestroyImmediate:
        Engine::Get().DestroyImmediate(go);
        break;
    }
    // Gives a deferred Destroy a frame to take effect. The ten frames further down run well past
    // the wait, so a surviving routine would show up in touched.
    Engine::Get().Step(kDt);
    EXPECT_EQ(*alive, 0) << "frame freed once the owner is gone";
    if (how == How::Deactivate) parent->SetActive(true);  // reactivation does not bring it back
    Engine::Get().StepFrames(10, kDt);
    EXPECT_EQ(*touched, 0);
    EXPECT_EQ(Engine::Get().System<RoutineSystem>()->count(), 0u);
  }
}

TEST(RoutineTest, InactiveOwnerCannotStart) {
  EngineScope scope;
  GameObject* go = MakeOwner();
  Owner* o = go->AddComponent<Owner>();
  go->SetActive(false);
  auto p = std::make_shared<Probe>();
  // Counter(p) has been called by now, so steps staying 0 also shows that creating a Routine does
  // not run its body.
  RoutineHandle h = StartRoutine(o, Counter(p));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(p->steps, 0);
}

TEST(RoutineTest, FixedUpdateWaitResumesAfterPhysicsStep) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  auto p = std::make_shared<Probe>();
  double fixedAt = -1;
  StartRoutine(o, [p, &fixedAt]() -> Routine {
    co_await WaitForFixedUpdate();
    fixedAt = Engine::Get().time().fixedTime;
    p->steps++;
  });
  Engine::Get().Step(0.01);  // below the 0.02 step: no physics step yet
  EXPECT_EQ(p->steps, 0);
  // 0.01 + 0.015 = 0.025 s, enough for one physics step of 0.02 s.
  Engine::Get().Step(0.015);
  EXPECT_EQ(p->steps, 1);
  EXPECT_EQ(fixedAt, 0.0) << "resumed inside the first step, before fixed time advanced";
  Time::SetTimeScale(0);
  auto q = std::make_shared<Probe>();
  StartRoutine(o, [q]() -> Routine {
    co_await WaitForFixedUpdate();
    q->steps++;
  });
  Engine::Get().StepFrames(20, kDt);
  EXPECT_EQ(q->steps, 0) << "no physics steps while paused";
}

TEST(RoutineTest, ConditionsAndAwaitingHandles) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  bool open = false;
  int busy = 3;
  std::vector<std::string> log;
  RoutineHandle first = StartRoutine(o, [&]() -> Routine {
    co_await WaitUntil([&] { return open; });
    log.push_back("open");
    // The condition changes what it tests: busy goes 2, 1, 0, so the wait ends on the third check.
    co_await WaitWhile([&] { return --busy > 0; });
    log.push_back("idle");
  });
  StartRoutine(o, [&, first]() -> Routine {
    co_await WaitUntil([] { return true; });  // already true: goes straight on
    log.push_back("started");
    // Waits on the other routine through a copy of its handle, so this one continues only after
    // "idle" is logged.
    co_await first;
    log.push_back("after first");
  });
  EXPECT_EQ(log, std::vector<std::string>{"started"});
  Engine::Get().StepFrames(3, kDt);
  EXPECT_EQ(log.size(), 1u);
  open = true;
  Engine::Get().Step(kDt);
  EXPECT_EQ(log.back(), "open");
  Engine::Get().StepFrames(5, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"started", "open", "idle", "after first"}));
}

TEST(RoutineTest, InvokeAndRepeating) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  int once = 0, repeated = 0, real = 0;
  Invoke(o, 0.1f, [&] { once++; });
  RoutineHandle rep = InvokeRepeating(o, 0.0f, 0.09f, [&] { repeated++; });
  Engine::Get().StepFrames(3, kDt);  // 0.09 s
  EXPECT_EQ(once, 0);
  Engine::Get().Step(kDt);
  EXPECT_EQ(once, 1);
  Engine::Get().StepFrames(20, kDt);
  EXPECT_EQ(once, 1);
  // First call one frame in, then every 3 frames: frames 1, 4, 7, ... 22 of 24.
  EXPECT_EQ(repeated, 8);
  rep.Stop();
  // While paused only the realtime call can fire: 0.2 s takes 7 frames of 0.03 s, within the ten
  // stepped. The game-time call stays pending, so once remains 1.
  Time::SetTimeScale(0);
  Invoke(
      o, 0.2f, [&] { real++; }, true);
  Invoke(o, 0.2f, [&] { once++; });
  Engine::Get().StepFrames(10, kDt);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 8);
}

TEST(RoutineTest, ErrorsEndTheRoutineNotTheGame) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  bool caught = false;
  // Throws after a wait, so the error arises inside a later Step and not in StartRoutine. It
  // captures nothing, so its routine does not depend on the lambda object.
  auto thrower = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("bad data");
  };
  RoutineHandle h = StartRoutine(o, [&]() -> Routine {
    try {
      co_await thrower();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  });
  // With no owner and no catch, the error must end this routine without escaping from StepFrames.
  RoutineHandle lone = StartRoutine(nullptr, thrower());
  Engine::Get().StepFrames(2, kDt);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(lone.IsRunning());
}

TEST(RoutineTest, StoppingItselfAndStartingOthersFromInside) {
  EngineScope scope;
  Owner* o = MakeOwner()->AddComponent<Owner>();
  int after = 0, child = 0;
  RoutineHandle self;
  self = StartRoutine(o, [&]() -> Routine {
    // self is assigned only when StartRoutine returns, so the routine must wait a frame before it
    // can stop itself through that handle.
    co_await NextFrame();
    StartRoutine(o, [&]() -> Routine {
      child++;
      co_await NextFrame();
      child++;
    });
    // A coroutine may only be destroyed while suspended, so stopping the running one cannot free
    // it before its next wait. The child started above belongs to o, not to this routine, and
    // still reaches 2.
    StopRoutine(self);
    co_await NextFrame();
    after++;
  });
  Engine::Get().StepFrames(4, kDt);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(child, 2);
}

}  // namespace
