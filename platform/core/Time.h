#pragma once
// Game time as the game reads it. deltaTime is scaled by timeScale (and reads as the fixed step
// inside FixedUpdate); the unscaled and real-time values ignore the scale.
namespace vp {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0;          // scaled time since start
  double unscaledTime = 0;  // unscaled game time since start
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  long frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float s);
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static long frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static TimeState& state();
};

}  // namespace vp
