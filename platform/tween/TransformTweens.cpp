/*
 * Builds ready-made tweens that read and write properties of a transform or a tinted component
 * through lambdas. The public functions choose the getter, setter and end value; Make, Rotate,
 * MakeOffset and MakeColor create the tween, bind it to its target and hand it to Tweens::Add,
 * which returns the handle. Value tweens head for an end value, while punches and shakes play a
 * path computed at the call. The lambdas hold a bare reference or pointer, so the bound life is
 * what stops them from running once the target has gone.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/OffsetTween.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

namespace vp {
namespace {

template <class T>
TweenHandle Make(Transform& t, float duration, std::function<T()> get, std::function<void(T)> set, T to) {
  auto tw = std::make_unique<ValueTween<T>>(Tweens::Def(duration), std::move(get), std::move(set), to);
  // The transform is the key and its game object the life, so a kill by either finds the tween.
  // Tween::Goto checks that life before the getter or setter can touch t.
  tw->Bind(&t, t.gameObject(), t.gameObject());
  return Tweens::Add(std::move(tw));
}

TweenHandle MakeOffset(Transform& t, float duration, std::function<Vec2()> get, std::function<void(Vec2)> set,
                       std::vector<Vec2> path) {
  TweenDef d = Tweens::Def(duration);
  // The path already holds the timing of its swings, and an ease such as OutExpo would crowd them
  // toward the start.
  d.ease = Ease::Linear;
  auto tw = std::make_unique<OffsetTween>(d, std::move(get), std::move(set), std::move(path));
  tw->Bind(&t, t.gameObject(), t.gameObject());
  return Tweens::Add(std::move(tw));
}

// End angle for the short way round from `from`.
float ShortestTo(float from, float to) {
  // fmod keeps the sign of the difference and leaves it between -360 and 360, so one correction is
  // enough. From 350 to 10 the difference is -340, which becomes 20, and the result is 370 rather
  // than 10. A difference of exactly 180 either way is kept, and 0 to 720 gives no turn at all.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

TweenHandle Rotate(Transform& t, float degrees, float duration, RotateMode mode, bool local) {
  // Both branches are wrapped in std::function because two different lambda types cannot meet in
  // one conditional expression.
  std::function<float()> get = local ? std::function<float()>([&t] { return t.localRotation(); })
                                     : std::function<float()>([&t] { return t.rotation(); });
  std::function<void(float)> set = local
                                       ? std::function<void(float)>([&t](float v) { t.SetLocalRotation(v); })
                                       : std::function<void(float)>([&t](float v) { t.SetRotation(v); });
  auto tw =
      std::make_unique<ValueTween<float>>(Tweens::Def(duration), std::move(get), std::move(set), degrees);
  // The function is handed over rather than called, because the start angle it needs is not read
  // here. Without it the end stays as given, so 0 to 720 makes two full turns.
  if (mode == RotateMode::Fast) tw->SetEndAdjust(ShortestTo);
  tw->Bind(&t, t.gameObject(), t.gameObject());
  return Tweens::Add(std::move(tw));
}

}  // namespace

TweenHandle DOMove(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>(
      t, duration, [&t] { return t.position(); }, [&t](Vec2 v) { t.SetPosition(v); }, to);
}
TweenHandle DOMoveX(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.position().x; },
      [&t](float v) {
        // y is read again at each write instead of being kept from the start, so a DOMoveY or
        // other code can move the object vertically at the same time.
        t.SetPosition({v, t.position().y});
      },
      to);
}
TweenHandle DOMoveY(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.position().y; },
      [&t](float v) {
        t.SetPosition({t.position().x, v});
      },
      to);
}
TweenHandle DOLocalMove(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>(
      t, duration, [&t] { return t.localPosition(); }, [&t](Vec2 v) { t.SetLocalPosition(v); }, to);
}
TweenHandle DOLocalMoveX(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.localPosition().x; },
      [&t](float v) {
        // The same fresh read as in DOMoveX, but on the local position.
        t.SetLocalPosition({v, t.localPosition().y});
      },
      to);
}
TweenHandle DOLocalMoveY(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.localPosition().y; },
      [&t](float v) {
        t.SetLocalPosition({t.localPosition().x, v});
      },
      to);
}
TweenHandle DOScale(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>(
      t, duration, [&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, to);
}
TweenHandle DOScale(Transform& t, float to, float duration) {
  // Both axes end at the same scale even if they started apart: {1, 2} with to = 3 ends at {3, 3}.
  return DOScale(t, Vec2{to, to}, duration);
}
TweenHandle DOScaleX(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.localScale().x; },
      [&t](float v) {
        // Keeping the current y lets DOScaleX and DOScaleY run side by side with different ends.
        t.SetLocalScale({v, t.localScale().y});
      },
      to);
}
TweenHandle DOScaleY(Transform& t, float to, float duration) {
  return Make<float>(
      t, duration, [&t] { return t.localScale().y; },
      [&t](float v) {
        t.SetLocalScale({t.localScale().x, v});
      },
      to);
}
TweenHandle DORotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return Rotate(t, degrees, duration, mode, false);
}
TweenHandle DOLocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return Rotate(t, degrees, duration, mode, true);
}

TweenHandle DOPunchPosition(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return MakeOffset(
      t, duration, [&t] { return t.localPosition(); }, [&t](Vec2 v) { t.SetLocalPosition(v); },
      OffsetTween::PunchPath(punch, duration, vibrato, elasticity));
}
TweenHandle DOPunchScale(Transform& t, Vec2 punch, float duration, int vibrato, float elasticity) {
  return MakeOffset(
      t, duration, [&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); },
      OffsetTween::PunchPath(punch, duration, vibrato, elasticity));
}
TweenHandle DOPunchRotation(Transform& t, float punch, float duration, int vibrato, float elasticity) {
  return MakeOffset(
      t, duration,
      [&t] {
        // MakeOffset works on Vec2, so the angle travels in x. The y part stays 0 on reading and
        // is dropped on writing.
        return Vec2{t.localRotation(), 0};
      },
      [&t](Vec2 v) { t.SetLocalRotation(v.x); },
      OffsetTween::PunchPath({punch, 0}, duration, vibrato, elasticity));
}

// Duration comes before strength in the shakes but after the punch in the punches. Where both are
// floats, as in DOShakeRotation and DOPunchRotation, a swapped pair still compiles.
TweenHandle DOShakePosition(Transform& t, float duration, Vec2 strength, int vibrato, float randomness,
                            bool fadeOut) {
  return MakeOffset(
      t, duration, [&t] { return t.localPosition(); }, [&t](Vec2 v) { t.SetLocalPosition(v); },
      OffsetTween::ShakePath(strength, duration, vibrato, randomness, fadeOut, false));
}
TweenHandle DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  // The Vec2 argument selects the other overload, so this does not call itself.
  return DOShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}
TweenHandle DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  return MakeOffset(
      t, duration,
      [&t] {
        return Vec2{t.localRotation(), 0};
      },
      [&t](Vec2 v) { t.SetLocalRotation(v.x); },
      OffsetTween::ShakePath({strength, 0}, duration, vibrato, randomness, fadeOut, true));
}
TweenHandle DOShakeScale(Transform& t, float duration, Vec2 strength, int vibrato, float randomness,
                         bool fadeOut) {
  return MakeOffset(
      t, duration, [&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); },
      OffsetTween::ShakePath(strength, duration, vibrato, randomness, fadeOut, false));
}
TweenHandle DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
  return DOShakeScale(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

namespace {
TweenHandle MakeColor(Colorable* c, float duration, std::function<void(Color)> set, Color to) {
  if (!c) return {};
  auto tw = std::make_unique<ValueTween<Color>>(
      Tweens::Def(duration), [c] { return c->GetColor(); }, std::move(set), to);
  // Colorable is cast across to Object to find a life to follow. If the cast gives null,
  // Tween::Alive stays true for good, so the caller must kill the tween before c is destroyed.
  auto* obj = dynamic_cast<const Object*>(c);
  const GameObject* go = nullptr;
  if (auto* comp = dynamic_cast<const Component*>(c)) go = comp->gameObject();
  tw->Bind(c, obj, go);
  return Tweens::Add(std::move(tw));
}
}  // namespace

TweenHandle DOFade(Colorable* c, float alpha, float duration) {
  // MakeColor's own null check would come too late, as the colour is read on the next line.
  if (!c) return {};
  Color to = c->GetColor();
  to.a = alpha;
  // Only alpha moves; the colour channels are left to whoever else sets them.
  return MakeColor(
      c, duration,
      [c](Color v) {
        // The present colour is fetched at each write, so a colour change made during the fade
        // survives.
        Color now = c->GetColor();
        now.a = v.a;
        c->SetColor(now);
      },
      to);
}

TweenHandle DOColor(Colorable* c, Color to, float duration) {
  if (!c) return {};
  // This writes alpha as well, so when it runs together with a DOFade on the same target, the one
  // applied last decides the alpha.
  return MakeColor(
      c, duration, [c](Color v) { c->SetColor(v); }, to);
}

}  // namespace vp
