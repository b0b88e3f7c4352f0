/*
 * Forwards static calls to the one TimeState held by the current engine; nothing is stored here,
 * so a value is as fresh as the engine's last write.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace vp {

TimeState& Time::state() {
  return Engine::Get().time();
}
float Time::deltaTime() {
  auto& t = state();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return state().fixedDeltaTime;
}
float Time::timeScale() {
  return state().timeScale;
}
void Time::SetTimeScale(float s) {
  // A negative scale is stored as 0, so -0.5 stops scaled time instead of running it backwards.
  state().timeScale = s < 0 ? 0 : s;
}
float Time::time() {
  // Switches clock on inFixedStep just as deltaTime() does.
  return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time);
}
float Time::unscaledTime() {
  return static_cast<float>(state().unscaledTime);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(state().realtimeSinceStartup);
}
long Time::frameCount() {
  return state().frameCount;
}
int Time::targetFrameRate() {
  return state().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  state().targetFrameRate = fps;
}

}  // namespace vp
