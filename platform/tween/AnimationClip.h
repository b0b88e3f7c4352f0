#pragma once
// Keyframe clips as authored in scene data:
//   {"name": "StarPlay", "duration": 0.6, "loop": false, "tracks": [
//     {"path": "", "property": "scale", "keys": [{"t": 0, "value": [0, 0]}, {"t": 0.6, "value": [1, 1]}]},
//     {"path": "Glow", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 0.3, "value": 1}]}]}
// Properties: "position" (world), "localPosition", "scale" (local; one number = uniform),
// "rotation" (local degrees), "color" ([r, g, b(, a)] 0..1 or "#rrggbb(aa)"), "alpha",
// "active" (true/false, stepped), and any property another module registers (the UI's
// "anchoredPosition"). Values between keys are linear.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace vp {

enum class ClipProperty { Position, LocalPosition, Scale, Rotation, Color, Alpha, Active, Custom, Unknown };

// Up to four numbers of a key (a float, a Vec2, a colour).
struct ClipValue {
  float v[4] = {0, 0, 0, 1};
  int count = 0;
};
void ReadField(const Json& j, ClipValue& v, Fields& f);

struct ClipKey {
  float t = 0;
  ClipValue value;
  void Serialize(Fields& f) { f("t", t)("value", value); }
};

struct ClipTrack {
  std::string path;  // child path from the animator's object; "" = the object itself
  std::string property;
  std::vector<ClipKey> keys;
  void Serialize(Fields& f) { f("path", path)("property", property)("keys", keys); }

  ClipProperty kind() const;
  // Value at time t: linear between keys, held before the first and after the last; "active"
  // holds each key until the next.
  ClipValue Sample(float t) const;
};

struct AnimationClip {
  std::string name;
  float duration = 0;  // 0: the time of the last key
  bool loop = false;
  std::string trigger;  // SetTrigger(trigger) plays this clip
  std::vector<ClipTrack> tracks;
  void Serialize(Fields& f) {
    f("name", name)("duration", duration)("loop", loop)("trigger", trigger)("tracks", tracks);
  }

  float Length() const;
  // Orders keys by time and checks properties and value sizes; problems go to `errors`.
  void Prepare(std::vector<std::string>& errors);
};

ClipProperty ParseClipProperty(const std::string& name);

class GameObject;

// A property a module adds to clips: how many numbers a key holds, whether keys hold until
// the next one instead of blending, and how a value is applied to an object.
struct ClipPropertyHandler {
  int values = 1;
  bool stepped = false;
  std::function<void(GameObject&, const ClipValue&)> apply;
};
void RegisterClipProperty(const std::string& name, ClipPropertyHandler handler);
const ClipPropertyHandler* FindClipProperty(const std::string& name);

}  // namespace vp
