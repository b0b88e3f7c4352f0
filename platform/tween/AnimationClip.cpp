/*
 * Turns JSON key values into up to four floats with a count, checks them against the property each
 * track drives, and samples tracks over time. ReadField accepts a value by its shape alone,
 * without knowing the property; Prepare later matches the count to the property, so it has to run
 * before Sample or Length, which rely on keys sorted by time. Property names resolve first to the
 * built-in kinds and then to a process-wide table of registered handlers, which must be filled
 * before Prepare or those tracks are reported as unknown.
 */
#include "platform/tween/AnimationClip.h"

#include <algorithm>
#include <map>

namespace vp {

void ReadField(const Json& j, ClipValue& v, Fields& f) {
  v = ClipValue{};
  if (j.is_boolean()) {
    v.v[0] = j.get<bool>() ? 1.0f : 0.0f;
    v.count = 1;
  } else if (j.is_number()) {
    v.v[0] = j.get<float>();
    v.count = 1;
  } else if (j.is_array() && !j.empty() && j.size() <= 4) {
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        // One bad element rejects the whole list: the count goes back to 0, although earlier
        // elements are already stored.
        f.Error("expected numbers in a key value");
        v.count = 0;
        return;
      }
      v.v[i] = j[i].get<float>();
    }
    v.count = static_cast<int>(j.size());
  } else if (j.is_string()) {
    Color c;
    if (!Color::FromHex(j.get<std::string>().c_str(), c)) {
      f.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
      return;
    }
    v = {{c.r, c.g, c.b, c.a}, 4};
  } else if (j.is_object() && j.contains("x")) {
    v.v[0] = j.value("x", 0.0f);
    v.v[1] = j.value("y", 0.0f);
    v.count = 2;
  } else if (j.is_object() && j.contains("r")) {
    v = {{j.value("r", 1.0f), j.value("g", 1.0f), j.value("b", 1.0f), j.value("a", 1.0f)}, 4};
  } else {
    f.Error("expected a key value (number, list, colour or true/false)");
  }
}

namespace {
std::map<std::string, ClipPropertyHandler>& CustomProperties() {
  // Built on first use, so registering from another file's static initializer does not depend on
  // initialization order.
  static std::map<std::string, ClipPropertyHandler> m;
  return m;
}
}  // namespace

void RegisterClipProperty(const std::string& name, ClipPropertyHandler handler) {
  // A second registration under the same name replaces the first.
  CustomProperties()[name] = std::move(handler);
}

const ClipPropertyHandler* FindClipProperty(const std::string& name) {
  auto& m = CustomProperties();
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}

ClipProperty ParseClipProperty(const std::string& name) {
  if (name == "position") return ClipProperty::Position;
  if (name == "localPosition") return ClipProperty::LocalPosition;
  if (name == "scale") return ClipProperty::Scale;
  if (name == "rotation") return ClipProperty::Rotation;
  if (name == "color") return ClipProperty::Color;
  if (name == "alpha") return ClipProperty::Alpha;
  if (name == "active") return ClipProperty::Active;
  // Built-in names are tested first, so a handler registered as "scale" is never reached.
  if (FindClipProperty(name)) return ClipProperty::Custom;
  return ClipProperty::Unknown;
}

ClipProperty ClipTrack::kind() const {
  return ParseClipProperty(property);
}

ClipValue ClipTrack::Sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().t) return keys.front().value;
  if (t >= keys.back().t) return keys.back().value;
  // The first key strictly later than t. The end checks above guarantee that it exists and has a
  // predecessor.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const ClipKey& k) { return x < k.t; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  ClipProperty k = kind();
  bool stepped = k == ClipProperty::Active;
  // The lookup cannot be null here, since kind() gives Custom only for a registered name.
  if (k == ClipProperty::Custom) stepped = FindClipProperty(property)->stepped;
  if (stepped || b.t <= a.t) return a.value;
  // Keys at t=1 (value 10) and t=3 (value 20) sampled at 1.5 give u = 0.25 and 12.5.
  float u = (t - a.t) / (b.t - a.t);
  ClipValue out = a.value;
  for (int i = 0; i < 4; ++i) out.v[i] = a.value.v[i] + (b.value.v[i] - a.value.v[i]) * u;
  return out;
}

float AnimationClip::Length() const {
  if (duration > 0) return duration;
  float end = 0;
  for (auto& tr : tracks)
    if (!tr.keys.empty()) end = std::max(end, tr.keys.back().t);
  return end;
}

void AnimationClip::Prepare(std::vector<std::string>& errors) {
  for (auto& tr : tracks) {
    // Stable, so keys sharing a time keep their listed order; between other keys such a pair makes
    // an instant jump.
    std::stable_sort(tr.keys.begin(), tr.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.t < b.t; });
    ClipProperty k = tr.kind();
    std::string where = "clip \"" + name + "\" track \"" + tr.path + "\" " + tr.property;
    if (k == ClipProperty::Unknown) {
      errors.push_back(where + ": unknown property");
      continue;
    }
    for (auto& key : tr.keys) {
      ClipValue& v = key.value;
      bool ok = true;
      switch (k) {
        case ClipProperty::Position:
        case ClipProperty::LocalPosition:
          ok = v.count == 2;
          break;
        case ClipProperty::Scale:
          // A single number scales both axes: 2 becomes (2, 2).
          if (v.count == 1) v = {{v.v[0], v.v[0], 0, 1}, 2};
          ok = v.count == 2;
          break;
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
        case ClipProperty::Active:
          ok = v.count == 1;
          break;
        case ClipProperty::Color:
          // A colour without alpha becomes opaque.
          if (v.count == 3) v = {{v.v[0], v.v[1], v.v[2], 1}, 4};
          ok = v.count == 4;
          break;
        case ClipProperty::Custom:
          ok = v.count == FindClipProperty(tr.property)->values;
          break;
        case ClipProperty::Unknown:
          break;
      }
      if (!ok) {
        errors.push_back(where + ": a key at t=" + std::to_string(key.t) + " has the wrong number of values");
        v.count = 0;
      }
    }
    // Rejected keys were only marked with count 0, because erasing inside the loop would
    // invalidate its iteration.
    std::erase_if(tr.keys, [](const ClipKey& key) { return key.value.count == 0; });
  }
}

}  // namespace vp
