#pragma once
// A level ground or endless block as the checker sees it: every Tiled object turned into the node
// the game builds (LevelLoader), its prefab merged in, and what its components say once filled
// from that data the way the game fills them (kind, mission, colliders). Problems with the
// objects themselves (prefab, overrides) are reported while reading.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "tools/level_check/Finding.h"

namespace vp::tools {

// A collider in map metres: x from the map's left edge, y up from the running line.
struct Box {
  Vec2 centre;
  Vec2 half;
  float rotation = 0;  // degrees, counter-clockwise
  bool axisAligned() const;
  // Bounds of the (possibly rotated) box.
  float left() const;
  float right() const;
  float bottom() const;
  float top() const;
};

struct PlacedObject {
  std::string label;  // "rock3 (id 17)", as the game's own log lines name it
  int id = 0;
  std::string prefab;
  bool built = false;  // the prefab was found and merged
  Vec2 position;       // map metres
  std::string tag;
  std::string layer;
  std::optional<ItemType> item;
  std::string bananaTemplate;  // a bunch's `banana`
  std::optional<ObstacleType> obstacle;
  std::optional<EnemyType> enemy;
  MISSION_TYPE missionType = MISSION_TYPE::None;
  bool missionFromObject = false;  // the object's own property set it
  std::vector<Box> solid;          // non-trigger colliders that are not one-way
  std::vector<Box> oneWay;         // one-way platform colliders
  std::vector<Box> triggers;
  bool moving = false;  // a ForceGroundMove that moves it
  // Ground the monkey stands on: tagged "Ground" or on a ground layer (rivers, cliffs, bridges).
  bool groundPiece() const { return tag == "Ground" || layer == "Ground" || layer == "Ground-Force"; }
};

class GroundMap {
 public:
  // Reads `file`; `shown` is how findings name it. Nullopt (with a finding) when the file is
  // missing or is not a Tiled map.
  static std::optional<GroundMap> Load(const std::filesystem::path& file, const std::string& shown,
                                       Findings& findings);

  // The prefab on its own at the origin, as it would be placed (kind, colliders); nullopt when it
  // does not exist.
  static std::optional<PlacedObject> PrefabObject(const std::string& prefab);
  // Any scene node (a prefab reference with overrides) the same way.
  static std::optional<PlacedObject> NodeObject(const Json& node);

  std::string shown;
  bool hasLength = false;  // the map property "length" is present and a number
  float length = 0;        // as the game reads it (falls back to the map's width)
  std::vector<PlacedObject> objects;
};

}  // namespace vp::tools
