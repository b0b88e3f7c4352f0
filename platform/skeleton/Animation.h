#pragma once
// A named animation: timelines of bone offsets, slot attachments and colours, and key events.
// Applying it poses a skeleton at one moment; AnimationState runs it over time.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/Curve.h"

namespace vp {

class Skeleton;

// Rotate keys hold an angle (x); translate and scale keys hold x and y. Values are offsets
// from the setup pose: added for rotate and translate, multiplied for scale. Angles are
// interpolated as keyed (0 -> 270 turns through 135), so full turns can be keyed.
struct BoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  Kind kind = Kind::Rotate;
  int bone = 0;
  std::vector<float> times;
  std::vector<Vec2> values;
  std::vector<Curve> curves;  // curves[i] shapes the way from key i to key i + 1
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty: no attachment
};

struct ColorTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<Color> colors;
  std::vector<Curve> curves;
};

// A key event of an animation, with the values of its definition unless the key overrides them.
struct Event {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class Animation {
 public:
  std::string name;
  float duration = 0;  // the last key time over all timelines and events
  std::vector<BoneTimeline> boneTimelines;
  std::vector<AttachmentTimeline> attachmentTimelines;
  std::vector<ColorTimeline> colorTimelines;
  std::vector<Event> events;  // sorted by time

  // Poses the keyed properties of `skeleton` at `time` (wrapped into the duration when looping,
  // clamped to it otherwise). Before a timeline's first key its property keeps the setup pose;
  // after the last key it holds the last value. Properties without a timeline are untouched.
  void Apply(Skeleton& skeleton, float time, bool loop) const;
};

}  // namespace vp
