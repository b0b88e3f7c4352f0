#pragma once
// Wall time the physics step takes inside a frame, measured without touching the engine:
// two systems that run just before and just after the physics system (ordered at -100) in
// every fixed step. Everything between them is the Box2D step with its contact callbacks.
#include <chrono>

#include "platform/core/EngineSystem.h"

namespace vp {

class PhaseClock {
 public:
  // Physics milliseconds since the last call.
  static double TakePhysicsMs();
  static void Start();
  static void Stop();
};

template <int kOrder, bool kStart>
class PhaseMark : public EngineSystem {
 public:
  int Order() const override { return kOrder; }
  void FixedStep(float /*dt*/) override { kStart ? PhaseClock::Start() : PhaseClock::Stop(); }
};

using PhysicsStartMark = PhaseMark<-101, true>;
using PhysicsStopMark = PhaseMark<-99, false>;

}  // namespace vp
