#pragma once
// Tween shortcuts for transforms and tinted components. Each tween follows the life of the
// transform's object (or of the component) and is reached by Tweens::Kill on the transform,
// the object or the component.
//   DOMoveX(transform(), x + 2, 1);            // default ease OutExpo
//   DOScale(t, 0, 0.5f).SetEase(Ease::InOutSine);
//   DOPunchRotation(t, 6, 1, 5, 1).SetLoops(-1);
//   DOShakeRotation(camera, 0.5f, 30, 20, 10);
//   DOFade(sprite, 0, 0.3f);
#include "platform/core/Colorable.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"

namespace vp {

// How a rotation tween reaches its end: the short way round (Fast) or by the full difference,
// so that 0 -> 720 spins twice (FastBeyond360).
enum class RotateMode { Fast, FastBeyond360 };

TweenHandle DOMove(Transform& t, Vec2 to, float duration);
TweenHandle DOMoveX(Transform& t, float to, float duration);
TweenHandle DOMoveY(Transform& t, float to, float duration);
TweenHandle DOLocalMove(Transform& t, Vec2 to, float duration);
TweenHandle DOLocalMoveX(Transform& t, float to, float duration);
TweenHandle DOLocalMoveY(Transform& t, float to, float duration);
TweenHandle DOScale(Transform& t, Vec2 to, float duration);
TweenHandle DOScale(Transform& t, float to, float duration);
TweenHandle DOScaleX(Transform& t, float to, float duration);
TweenHandle DOScaleY(Transform& t, float to, float duration);
TweenHandle DORotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);

// Punches (local values): out by `punch`, `vibrato` swings per second, `elasticity` 0..1 of
// each swing going back past the start; they end where they began. Linear unless eased.
TweenHandle DOPunchPosition(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle DOPunchRotation(Transform& t, float punch, float duration, int vibrato = 10,
                            float elasticity = 1);

// Shakes (local values, deterministic under vp::Random's seed): `vibrato` jumps per second,
// `randomness` 0..180 degrees of turn between jumps, fading out unless told otherwise.
TweenHandle DOShakePosition(Transform& t, float duration, Vec2 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

// Tint (through Colorable): alpha only, or the whole colour.
TweenHandle DOFade(Colorable* c, float alpha, float duration);
TweenHandle DOColor(Colorable* c, Color to, float duration);

}  // namespace vp
