/*
 * Turns a Tiled map saved as JSON into placed objects with collision boxes, and records what is
 * wrong with them as findings. Loading flattens the layers into a list of objects, then passes
 * each one alone through the game's own level and scene loaders. The object's overrides are
 * checked against its prefab before the two are merged, and the merged node is measured by
 * building its components. Single prefabs and nodes skip the checks and go straight to the merge
 * and measuring. A bad object costs only itself; an unreadable map yields no result.
 */
#include "tools/level_check/GroundMap.h"

#include <cmath>
#include <memory>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "play/GroundPiece.h"
#include "run/ForceGroundMove.h"
#include "run/LevelLoader.h"
#include "world/Enemy.h"
#include "world/Item.h"
#include "world/Obstacle.h"

namespace vp::tools {
namespace {

constexpr float kPi = 3.14159265f;

// Searches Tiled's list of name/value entries and returns the first match that has a value, or
// null. The pointer leads into obj, so obj must outlive it unchanged.
const Json* Property(const Json& obj, const std::string& name) {
  auto it = obj.find("properties");
  if (it == obj.end() || !it->is_array()) return nullptr;
  for (const auto& p : *it)
    if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
  return nullptr;
}

// An absent key or a value that is not a number counts as 0.
float Number(const Json& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// Walks group layers depth first and gathers the objects in document order; other layer kinds add
// nothing. The pointers lead into the map's JSON, which must stay alive and unmodified while they
// are used.
void CollectObjects(const Json& layer, std::vector<const Json*>& out) {
  if (!layer.is_object()) return;
  const std::string type = layer.value("type", "");
  const char* list = type == "group" ? "layers" : type == "objectgroup" ? "objects" : nullptr;
  if (!list) return;
  auto it = layer.find(list);
  if (it == layer.end() || !it->is_array()) return;
  for (const auto& e : *it) {
    if (type == "group")
      CollectObjects(e, out);
    else if (e.is_object())
      out.push_back(&e);
  }
}

// The message of a Fields error without the location the engine puts in front of it.
std::string Bare(const std::string& error) {
  // The cut falls after the first quote, colon and space: a text such as "speed": bad value
  // becomes bad value. Without that mark the text is kept whole.
  auto at = error.find("\": ");
  return at == std::string::npos ? error : error.substr(at + 3);
}

// Looks at the node's own components only, not at those of its children, since overrides apply to
// the root object.
std::set<std::string> ComponentTypes(const Json& node) {
  std::set<std::string> out;
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_object() && c.contains("type") && c["type"].is_string())
        out.insert(c["type"].get<std::string>());
  return out;
}

// Reads one Tiled object at a time against a copy of the map whose layers are emptied. That copy
// keeps the map-wide keys the loader may need, while the other objects cannot affect the result.
// The findings list is held by reference and must outlive the reader.
class ObjectReader {
 public:
  ObjectReader(const Json& map, const std::string& shown, Findings& findings)
      : shown_(shown), findings_(findings), frame_(map) {
    frame_["layers"] = Json::array();
  }

  // Appends to out only as the last step, so an early return or an exception leaves no half-filled
  // object there. Findings reported before that point remain.
  void Read(const Json& obj, std::vector<PlacedObject>& out, float length) {
    PlacedObject po;
    po.id = obj.value("id", 0);
    po.label = obj.value("name", "") + " (id " + std::to_string(po.id) + ")";
    const Json* prefab = Property(obj, "prefab");
    if (!prefab || !prefab->is_string() || prefab->get<std::string>().empty()) {
      Report(po, "names no prefab (the game skips it)");
      return;
    }
    po.prefab = prefab->get<std::string>();
    CheckObjectKeys(obj, po);

    // The node exactly as the game's loader makes it from this one object.
    Json one = frame_;
    // With a single layer holding a single object, the first child of the loaded tree is the node
    // for this object.
    one["layers"] = Json::array({{{"type", "objectgroup"}, {"objects", Json::array({obj})}}});
    Json tree = LevelLoader::ToNode(one, "check", shown_);
    if (!tree["children"].is_array() || tree["children"].empty()) return;
    const Json node = tree["children"][0];

    // The prefab is resolved by itself first. This reports an unknown name, and gives the
    // component list as it was before merging; in the merged node an added component would look
    // like one the prefab carries.
    auto prefabData = SceneLoader::Resolve(Json{{"prefab", po.prefab}}, shown_);
    if (!prefabData) {
      Report(po, "unknown prefab \"" + po.prefab + "\"");
      return;
    }
    CheckOverrides(node, *prefabData, po);
    auto merged = SceneLoader::Resolve(node, shown_);
    if (!merged) return;
    po.built = true;
    Describe(*merged, node, po, length);
    out.push_back(std::move(po));
  }

 private:
  void Report(const PlacedObject& po, const std::string& message) {
    findings_.push_back({shown_, po.label, message});
  }

  // Checks the plain keys only. Names with a dot are left to CheckOverrides, which sees them as
  // component fields of the loaded node.
  void CheckObjectKeys(const Json& obj, const PlacedObject& po) {
    auto it = obj.find("properties");
    if (it == obj.end() || !it->is_array()) return;
    for (const auto& p : *it) {
      if (!p.is_object()) continue;
      const std::string name = p.value("name", "");
      if (name == "prefab" || name.find('.') != std::string::npos) continue;
      if (name == "tag" || name == "active" || name == "name") continue;
      if (name == "layer") {
        const Json& v = p.contains("value") ? p["value"] : Json();
        if (v.is_string() && Layers::NameToLayer(v.get<std::string>()) < 0)
          Report(po, "property \"layer\": unknown layer \"" + v.get<std::string>() + "\"");
        continue;
      }
      Report(po, "property \"" + name + "\" is neither Component.field nor an object key");
    }
  }

  // Each "<Component>.<field>" property must name a component the prefab carries and a field that
  // component reads, with a value of the right shape.
  void CheckOverrides(const Json& node, const Json& prefabData, const PlacedObject& po) {
    const std::set<std::string> prefabTypes = ComponentTypes(prefabData);
    auto comps = node.find("components");
    if (comps == node.end() || !comps->is_array()) return;
    for (const auto& c : *comps) {
      const std::string type = c.value("type", "");
      for (auto f = c.begin(); f != c.end(); ++f) {
        if (f.key() == "type") continue;
        const std::string prop = "\"" + type + "." + f.key() + "\"";
        if (!ComponentRegistry::Has(type)) {
          Report(po, "property " + prop + ": no component is called " + type);
          continue;
        }
        if (!prefabTypes.count(type)) {
          Report(po, "property " + prop + ": prefab \"" + po.prefab + "\" has no " + type +
                         " on its root object (the game would add a new one)");
          continue;
        }
        // A fresh component reads just this one field, so any key left unread or error raised
        // belongs to this property. "enabled" is let through because it is not one of the
        // component's own fields.
        auto comp = ComponentRegistry::Create(type);
        Json one = {{f.key(), f.value()}};
        Fields fields(one, type);
        comp->Serialize(fields);
        if (!fields.UnknownKeys({"enabled"}).empty()) {
          Report(po, "property " + prop + ": " + type + " has no field \"" + f.key() + "\"");
          continue;
        }
        // The component stands alone here with no scene around it, so a reference that does not
        // resolve says nothing about the map.
        for (const auto& e : fields.errors())
          if (e.find("unresolved reference") == std::string::npos)
            Report(po, "property " + prop + ": " + Bare(e));
      }
    }
  }

 public:
  // Kind, mission and colliders of a merged node, its components filled as the game fills them.
  static void Describe(const Json& merged, const Json& node, PlacedObject& po, float length) {
    // merged holds the prefab with the object's overrides applied and supplies all the values;
    // node holds only what the object itself sets and serves to tell where the mission type came
    // from.
    po.tag = merged.value("tag", "");
    if (auto l = merged.find("layer"); l != merged.end())
      po.layer = l->is_string()           ? l->get<std::string>()
                 : l->is_number_integer() ? Layers::LayerToName(l->get<int>())
                                          : "";
    Vec2 pos;
    float rot = 0;
    Vec2 scale{1, 1};
    Fields placement(merged, "placement");
    placement("position", pos)("rotation", rot)("scale", scale);
    // Moves x by half the map length: in a map 40 long, x = -20 becomes 0 and x = 20 becomes 40. A
    // length of 0 leaves x as it is.
    po.position = {pos.x + length / 2, pos.y};
    // An inactive object keeps its tag, layer and position but gets no kind and no boxes.
    if (merged.contains("active") && merged["active"].is_boolean() && !merged["active"].get<bool>()) return;
    po.missionFromObject = false;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
      for (const auto& c : *it)
        if ((c.value("type", "") == "Obstacle" || c.value("type", "") == "Enemy") &&
            c.contains("missionType"))
          po.missionFromObject = true;

    // Owns the components for the rest of the method; the raw pointers taken below lead into it.
    // Disabled components and unknown types are left out, so they shape neither kind nor boxes.
    std::vector<std::unique_ptr<Component>> built;
    if (auto it = merged.find("components"); it != merged.end() && it->is_array())
      for (const auto& c : *it) {
        if (!c.is_object()) continue;
        if (c.contains("enabled") && c["enabled"].is_boolean() && !c["enabled"].get<bool>()) continue;
        auto comp = ComponentRegistry::Create(c.value("type", ""));
        if (!comp) continue;
        Fields f(c, "component");
        comp->Serialize(f);
        built.push_back(std::move(comp));
      }

    // This pass must finish before any collider is measured, because a ground piece or effector
    // may come after the collider it affects in the list.
    GroundPiece* piece = nullptr;
    bool oneWayEffector = false;
    for (auto& c : built) {
      if (auto* i = dynamic_cast<Item*>(c.get())) {
        po.item = i->itemType;
        po.bananaTemplate = i->banana.name;
      } else if (auto* o = dynamic_cast<Obstacle*>(c.get())) {
        po.obstacle = o->obstacleType;
        po.missionType = o->missionType;
      } else if (auto* e = dynamic_cast<Enemy*>(c.get())) {
        po.enemy = e->enemyType;
        po.missionType = e->missionType;
      } else if (auto* g = dynamic_cast<GroundPiece*>(c.get())) {
        if (!piece) piece = g;
      } else if (auto* pe = dynamic_cast<PlatformEffector2D*>(c.get())) {
        oneWayEffector = oneWayEffector || pe->useOneWay;
      } else if (auto* m = dynamic_cast<ForceGroundMove*>(c.get())) {
        po.moving = po.moving || m->typeMove != GROUNDMOVE_TYPE::None;
      }
    }

    // A ground piece sizes the first box collider of its object when it wakes.
    bool firstBox = true;
    const float rad = rot * kPi / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    for (auto& c : built) {
      auto* col = dynamic_cast<Collider2D*>(c.get());
      if (!col) continue;
      Vec2 size;
      if (auto* b = dynamic_cast<BoxCollider2D*>(col)) {
        size = b->size();
        // The piece's size replaces the collider's only when both sides are above 0. Later boxes
        // keep their own size, as firstBox is cleared either way.
        if (firstBox && piece && piece->size.x > 0 && piece->size.y > 0) size = piece->size;
        firstBox = false;
        // The edge radius widens the box on both sides: 2 x 1 with radius 0.1 becomes 2.2 x 1.2.
        size = {size.x + 2 * b->edgeRadius(), size.y + 2 * b->edgeRadius()};
      } else if (auto* ci = dynamic_cast<CircleCollider2D*>(col)) {
        // Circles, and capsules below, are stored as the box around them, so their corners count
        // as covered.
        size = {2 * ci->radius(), 2 * ci->radius()};
      } else if (auto* ca = dynamic_cast<CapsuleCollider2D*>(col)) {
        size = ca->size();
      } else {
        continue;
      }
      // The order is scale, rotate, then move. An offset of (1, 0) with scale 2 and a quarter turn
      // lands at (0, 2) from the object.
      Vec2 off{col->offset().x * scale.x, col->offset().y * scale.y};
      Box box;
      box.centre = {po.position.x + off.x * cs - off.y * sn, po.position.y + off.x * sn + off.y * cs};
      // A negative scale mirrors the object, so the absolute value keeps the half sizes from going
      // below zero.
      box.half = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
      box.rotation = rot;
      // Being a trigger decides first, even for a collider used by an effector. One-way needs both
      // the collider's flag and an effector with one-way switched on; otherwise the box is solid.
      if (col->isTrigger())
        po.triggers.push_back(box);
      else if (col->usedByEffector() && oneWayEffector)
        po.oneWay.push_back(box);
      else
        po.solid.push_back(box);
    }
  }

 private:
  std::string shown_;
  Findings& findings_;
  Json frame_;
};

}  // namespace

// Whole half turns count, with a tolerance of 0.01 degrees that works from both sides: -180 gives
// 0 and 179.995 passes too, while 90 does not.
bool Box::axisAligned() const {
  float r = std::fmod(std::fabs(rotation), 180.0f);
  return r < 0.01f || r > 179.99f;
}

namespace {
// Half the width of the upright rectangle that encloses the turned box. Half sizes (2, 1) give 2
// at 0 degrees, about 2.12 at 45 and 1 at 90. The four side methods below rest on this and its
// vertical twin.
float ExtentX(const Box& b) {
  const float rad = b.rotation * kPi / 180;
  return std::fabs(b.half.x * std::cos(rad)) + std::fabs(b.half.y * std::sin(rad));
}
float ExtentY(const Box& b) {
  const float rad = b.rotation * kPi / 180;
  return std::fabs(b.half.x * std::sin(rad)) + std::fabs(b.half.y * std::cos(rad));
}
}  // namespace

float Box::left() const {
  return centre.x - ExtentX(*this);
}
float Box::right() const {
  return centre.x + ExtentX(*this);
}
float Box::bottom() const {
  return centre.y - ExtentY(*this);
}
float Box::top() const {
  return centre.y + ExtentY(*this);
}

std::optional<PlacedObject> GroundMap::PrefabObject(const std::string& prefab) {
  return NodeObject(Json{{"prefab", prefab}});
}

// Returns nothing when the node cannot be resolved, and reports no finding. The empty node passed
// to Describe means the mission type is never credited to the object, and length 0 leaves x
// unshifted.
std::optional<PlacedObject> GroundMap::NodeObject(const Json& node) {
  auto merged = SceneLoader::Resolve(node, "check");
  if (!merged) return std::nullopt;
  PlacedObject po;
  po.prefab = node.value("prefab", "");
  po.label = merged->value("name", po.prefab);
  po.built = true;
  ObjectReader::Describe(*merged, Json::object(), po, 0);
  return po;
}

// Returns nothing only when the file as a whole is unusable. Faults in single objects become
// findings and the map is still returned with the rest.
std::optional<GroundMap> GroundMap::Load(const std::filesystem::path& file, const std::string& shown,
                                         Findings& findings) {
  auto text = ReadFile(file);
  if (!text) {
    findings.push_back({shown, "map", "the file is missing or unreadable"});
    return std::nullopt;
  }
  // Exceptions are switched off for parsing, so broken JSON comes back as a discarded value and is
  // caught by the next test.
  Json map = Json::parse(*text, nullptr, false);
  if (map.is_discarded() || !map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
    findings.push_back({shown, "map", "not a Tiled map saved as JSON (no layers)"});
    return std::nullopt;
  }
  GroundMap g;
  g.shown = shown;
  // Only a positive number replaces the default, so the division below cannot be by zero.
  float ppu = 100;
  if (const Json* p = Property(map, "pixelsPerUnit"); p && p->is_number() && p->get<float>() > 0)
    ppu = p->get<float>();
  if (const Json* l = Property(map, "length"); l && l->is_number()) {
    g.hasLength = true;
    g.length = l->get<float>();
  } else {
    // Without a stated length it follows from the tiles: 40 tiles of 50 pixels at 100 pixels per
    // unit make 20.
    g.length = Number(map, "width") * Number(map, "tilewidth") / ppu;
  }
  std::vector<const Json*> objects;
  for (const auto& l : map["layers"]) CollectObjects(l, objects);
  ObjectReader reader(map, shown, findings);
  for (const Json* o : objects) {
    // A key of the wrong JSON type (a number for "name", text for "x") throws in the reader.
    try {
      reader.Read(*o, g.objects, g.length);
    } catch (const std::exception& e) {
      // Dumping the id works for any JSON type, which matters because a wrongly typed id may be
      // what threw.
      std::string id = o->contains("id") ? o->at("id").dump() : "?";
      findings.push_back({shown, "object with id " + id, std::string("malformed Tiled object: ") + e.what()});
    }
  }
  return g;
}

}  // namespace vp::tools
