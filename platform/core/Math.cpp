/*
 * Parses hex colour text and eases values toward a target. Easing keeps no state here: the caller
 * stores the velocity and passes it back each step, and the vector form runs the scalar one per
 * axis.
 */
#include "platform/core/Math.h"

#include <cstring>

namespace vp {

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 1, so "#ff8000" gives 1, 128/255, 0 and full opacity.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has parsed, so a failed call leaves out untouched.
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

namespace Mathf {
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling std::exp; it is 1 at x = 0, so a zero time step moves
  // nothing.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float origTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = std::clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((origTarget - current > 0.0f) == (result > origTarget)) {
    result = origTarget;
    velocity = 0.0f;
  }
  return result;
}

// maxSpeed limits each axis separately, so a diagonal move can exceed it.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}
}  // namespace Mathf

}  // namespace vp
