#pragma once
// Reader of the skeleton JSON format (bones, slots, skins of region attachments, events,
// animations). Every reference is checked while reading, so a SkeletonData that loads is
// safe to pose without further checks.
//
// The layout follows the common skeleton JSON of animation tools; world units, y up, degrees
// counter-clockwise:
//   "skeleton": {"version": 1, "atlas": "demo"}          regions without "<atlas>/" use this atlas
//   "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}]
//            parents are listed before their children
//   "slots": [{"name", "bone", "attachment", "color": "rrggbbaa"}]   draw order = list order
//   "skins": {"default": {"<slot>": {"<attachment>": {"region" (or "path"; default: the
//            attachment name), "x", "y", "rotation", "width", "height", "scaleX", "scaleY"}}}}
//            or the newer [{"name", "attachments"}]; only region attachments exist
//   "events": {"<name>": {"int", "float", "string"}}
//   "animations": {"<name>": {
//      "bones": {"<bone>": {"rotate": [{"time", "angle", "curve"}], "translate" / "scale":
//               [{"time", "x", "y", "curve"}]}}   offsets from the setup pose (scale multiplies)
//      "slots": {"<slot>": {"attachment": [{"time", "name" (null: none)}],
//               "color": [{"time", "color", "curve"}]}}
//      "events": [{"time", "name", "int", "float", "string"}]}}
// "curve" is absent or "linear", "stepped", or a bezier [cx1, cy1, cx2, cy2] with cx in [0, 1].
// Keys are in time order. Unknown fields are ignored; unknown timeline kinds, attachment types
// and animation sections are errors, so unsupported features fail loudly.
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace vp {

class SkeletonData;

class SkeletonJson {
 public:
  // Null (after one Log::Error line naming `fileName` and the fault) when the data is malformed.
  static std::shared_ptr<SkeletonData> Read(const Json& root, const std::string& fileName);
};

}  // namespace vp
