/*
 * Poses a skeleton from keyed timelines at a single time. Apply first brings the time into the
 * animation's range, then handles bones, attachments and colours in turn, finding the key at or
 * before that time and blending towards the next. Bone results are computed from the setup pose,
 * not from the current one, so applying the same time twice gives the same pose. The key search
 * needs times in ascending order.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace vp {

namespace {
// Index of the last key at or before t; -1 when t is before the first key.
int KeyAt(const std::vector<float>& times, float t) {
  // With keys at 0, 1 and 2, t = 1 finds the key at 2, so the result is 1: a key counts from its
  // exact time.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return static_cast<int>(it - times.begin()) - 1;
}

// Eased fraction between key i and key i + 1 at time t.
float Fraction(const std::vector<float>& times, const std::vector<Curve>& curves, int i, float t) {
  // Needs a key after i, which callers check first. Keys at 1 and 3 with t = 1.5 give 0.25 before
  // the curve is applied.
  float span = times[i + 1] - times[i];
  float f = span > 0 ? (t - times[i]) / span : 1.0f;
  return curves[i].Evaluate(f);
}

Vec2 Sample(const BoneTimeline& tl, int i, float t) {
  // Past the last key there is nothing to blend with, so its value holds.
  if (i + 1 >= static_cast<int>(tl.times.size())) return tl.values[i];
  float f = Fraction(tl.times, tl.curves, i, t);
  return Vec2::Lerp(tl.values[i], tl.values[i + 1], f);
}
}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, bool loop) const {
  if (!std::isfinite(time)) time = 0;
  if (loop && duration > 0) {
    time = std::fmod(time, duration);
    // fmod keeps the sign: -0.5 in a duration of 2 becomes 1.5.
    if (time < 0) time += duration;
  } else {
    time = std::clamp(time, 0.0f, duration);
  }
  // Skeletons of other data are tolerated: timelines past its bones or slots are skipped.
  std::vector<Bone>& bones = skeleton.bones();
  std::vector<Slot>& slots = skeleton.slots();
  for (const BoneTimeline& tl : boneTimelines) {
    if (tl.bone >= static_cast<int>(bones.size())) continue;
    Bone& b = bones[tl.bone];
    const BoneData& setup = *b.data;
    int i = KeyAt(tl.times, time);
    switch (tl.kind) {
      case BoneTimeline::Kind::Rotate:
        b.rotation = setup.rotation + (i < 0 ? 0.0f : Sample(tl, i, time).x);
        break;
      case BoneTimeline::Kind::Translate: {
        Vec2 v = i < 0 ? Vec2{} : Sample(tl, i, time);
        b.x = setup.x + v.x;
        b.y = setup.y + v.y;
        break;
      }
      case BoneTimeline::Kind::Scale: {
        // Scale multiplies, so its neutral value is 1 where the other kinds use 0.
        Vec2 v = i < 0 ? Vec2{1, 1} : Sample(tl, i, time);
        b.scaleX = setup.scaleX * v.x;
        b.scaleY = setup.scaleY * v.y;
        break;
      }
    }
  }
  for (const AttachmentTimeline& tl : attachmentTimelines) {
    if (tl.slot >= static_cast<int>(slots.size())) continue;
    int i = KeyAt(tl.times, time);
    // Names cannot be blended; each holds until the next key.
    skeleton.SetAttachment(tl.slot, i < 0 ? slots[tl.slot].data->attachment : tl.names[i]);
  }
  for (const ColorTimeline& tl : colorTimelines) {
    if (tl.slot >= static_cast<int>(slots.size())) continue;
    Slot& s = slots[tl.slot];
    int i = KeyAt(tl.times, time);
    if (i < 0) {
      s.color = s.data->color;
    } else if (i + 1 >= static_cast<int>(tl.times.size())) {
      s.color = tl.colors[i];
    } else {
      s.color = Color::Lerp(tl.colors[i], tl.colors[i + 1], Fraction(tl.times, tl.curves, i, time));
    }
  }
}

}  // namespace vp
