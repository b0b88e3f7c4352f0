#pragma once
// Reads a level ground or an endless block from a Tiled map (JSON) and builds it as objects.
//
// Map: the custom property "length" (world units) is the block's length; "pixelsPerUnit"
// [100] scales Tiled pixels to world units; "groundY" [map height in pixels] is the pixel row
// that becomes y = 0. The block's local origin is the middle of its length, so Tiled x = 0 is
// local x = -length / 2 and y grows upward.
// Objects of every object layer (group layers included) become children: the custom property
// "prefab" names the prefab ("Prefabs/<name>"); a rectangle is placed at its centre, a point at
// itself; Tiled's clockwise rotation becomes the engine's counter-clockwise one. Further
// properties override the prefab: "<Component>.<field>" sets a component field (a string that
// starts with "[" or "{" is read as JSON; "$size", "$w", "$h" are the rectangle's size in world
// units); "tag", "layer", "active" and "name" set the object's own keys. Objects without a
// prefab are skipped with a log line.
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace vp {
class GameObject;
class Transform;
}  // namespace vp

class LevelLoader {
 public:
  // The scene-data node for the map (one object named after the map, its pieces as children).
  // Problems are logged with `where`; a malformed map gives an empty node.
  static vp::Json ToNode(const vp::Json& map, const std::string& name, const std::string& where,
                         float* lengthOut = nullptr);
  // Loads "<path>" through the resources and builds it under `parent`. Null when the file is
  // missing or unreadable (logged).
  static vp::GameObject* Load(const std::string& path, vp::Transform* parent, float* lengthOut = nullptr);
};
