/*
 * Turns a Tiled map into scene data and has the scene loader build it. Load reads and parses the
 * text, ToNode works out the scale, ground row and length, and the layer walk adds one child node
 * for each usable object to a shared array. The scale, ground row and length must be settled
 * before the first layer, because positions are computed from them. Bad numbers are replaced by
 * defaults and an object without a prefab is left out, so one faulty entry does not cost the whole
 * piece.
 */
#include "run/LevelLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"

namespace {

// Tiled writes these as strings and numbers; a hand-edited map may not.
std::string Text(const vp::Json& obj, const char* key) {
  // A missing key and a value of another type both give an empty text, so callers need no check of
  // their own.
  auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Int(const vp::Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return 0;
  return vp::JsonInt(*it).value_or(0);
}

// Custom properties are an array of name and value entries, hence the search. The first match
// wins, and the pointer leads into `obj`, so it is good only while `obj` lives unchanged.
const vp::Json* Property(const vp::Json& obj, const std::string& name) {
  auto it = obj.find("properties");
  if (it == obj.end() || !it->is_array()) return nullptr;
  for (const auto& p : *it)
    if (p.is_object() && Text(p, "name") == name && p.contains("value")) return &p["value"];
  return nullptr;
}

// A missing property takes the fallback silently, since it is optional; only a value that is not a
// number is logged.
float NumberProperty(const vp::Json& obj, const std::string& name, float fallback, const std::string& where) {
  const vp::Json* v = Property(obj, name);
  if (!v) return fallback;
  if (auto f = vp::JsonFloat(*v)) return *f;
  vp::Log::Error(where, ": property \"", name, "\" is ", v->dump(), ", not a number; using ", fallback);
  return fallback;
}

float Number(const vp::Json& obj, const char* key) {
  auto it = obj.find(key);
  return it != obj.end() ? vp::JsonFloat(*it).value_or(0.0f) : 0.0f;
}

// A placement number of an object (x, y, width, height): missing or not a usable number is 0,
// said in the log, rather than an object silently put at the origin.
float Placement(const vp::Json& obj, const char* key, bool required, const std::string& where,
                const std::string& label) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    // `required` is false only for the width and height of a point, which may be left out without
    // a message.
    if (required) vp::Log::Error(where, ": object ", label, " has no ", key, "; using 0");
    return 0.0f;
  }
  if (auto f = vp::JsonFloat(*it)) return *f;
  vp::Log::Error(where, ": object ", label, " has ", key, " ", it->dump(), ", not a number; using 0");
  return 0.0f;
}

// The conversion from map pixels to world units: `groundY` is in pixels, `length` already in world
// units.
struct MapFrame {
  float ppu = 100;
  float groundY = 0;
  float length = 0;
};

// Resolves the size words of a property. A rectangle of 200 by 100 pixels at 100 pixels per unit
// turns "$size" into [2, 1] and "$w" into 2.
vp::Json OverrideValue(const vp::Json& value, float w, float h) {
  if (!value.is_string()) return value;
  const std::string s = value.get<std::string>();
  if (s == "$size") return vp::Json::array({w, h});
  if (s == "$w") return w;
  if (s == "$h") return h;
  if (!s.empty() && (s[0] == '[' || s[0] == '{')) {
    // Text that does not parse falls through and stays an ordinary string.
    if (auto parsed = vp::TryParseJson(s)) return *parsed;
  }
  return value;
}

void AddObject(const vp::Json& obj, const MapFrame& frame, vp::Json& children, const std::string& where) {
  if (!obj.is_object()) return;
  const vp::Json* prefab = Property(obj, "prefab");
  const std::string objName = Text(obj, "name");
  // The id is part of the label because names may be empty or repeated.
  std::string label = objName + " (id " + std::to_string(Int(obj, "id")) + ")";
  if (!prefab || !prefab->is_string() || prefab->get<std::string>().empty()) {
    vp::Log::Error(where, ": object ", label, " names no prefab; skipped");
    return;
  }
  bool point = obj.contains("point") && obj["point"].is_boolean() && obj["point"].get<bool>();
  float x = Placement(obj, "x", true, where, label), y = Placement(obj, "y", true, where, label);
  // A point has no size; Tiled writes 0 for it.
  float wpx = Placement(obj, "width", !point, where, label),
        hpx = Placement(obj, "height", !point, where, label);
  // A rectangle's x and y are its top left corner, so half its size moves them to the centre while
  // still in pixels.
  if (!point) {
    x += wpx / 2;
    y += hpx / 2;
  }
  float w = wpx / frame.ppu, h = hpx / frame.ppu;
  vp::Json node = vp::Json::object();
  node["prefab"] = prefab->get<std::string>();
  if (!objName.empty()) node["name"] = objName;
  // With 100 pixels per unit, length 20 and groundY 600, a centre at pixel (1500, 450) lands at
  // (5, 1.5).
  node["position"] = vp::Json::array({x / frame.ppu - frame.length / 2, (frame.groundY - y) / frame.ppu});
  float rot = Number(obj, "rotation");
  if (rot != 0) node["rotation"] = -rot;
  // Written before the properties are read, so an "active" property on the object replaces it.
  if (obj.contains("visible") && obj["visible"].is_boolean() && !obj["visible"].get<bool>())
    node["active"] = false;
  vp::Json comps = vp::Json::array();
  // Returns the entry for a component type, adding it on first use, so several fields of one
  // component end up in one entry. Use the reference at once: a later push_back may move the
  // entries.
  auto compFor = [&](const std::string& type) -> vp::Json& {
    for (auto& c : comps)
      if (c["type"] == type) return c;
    comps.push_back({{"type", type}});
    return comps.back();
  };
  if (auto it = obj.find("properties"); it != obj.end() && it->is_array()) {
    for (const auto& p : *it) {
      if (!p.is_object() || !p.contains("value")) continue;
      std::string name = Text(p, "name");
      if (name == "prefab" || name.empty()) continue;
      vp::Json value = OverrideValue(p["value"], w, h);
      auto dot = name.find('.');
      if (dot == std::string::npos) {
        if (name == "name" && !value.is_string())
          vp::Log::Error(where, ": object ", label, " property \"name\" is ", value.dump(),
                         ", not a text; the object keeps its prefab's name");
        else if (name == "tag" || name == "layer" || name == "active" || name == "name")
          node[name] = value;
        else
          vp::Log::Error(where, ": object ", label, " property \"", name,
                         "\" is neither Component.field nor an object key");
        continue;
      }
      // Split at the first dot: "Spring.force" sets `force` on `Spring`, and any further dot stays
      // in the field name.
      compFor(name.substr(0, dot))[name.substr(dot + 1)] = value;
    }
  }
  if (!comps.empty()) node["components"] = comps;
  children.push_back(std::move(node));
}

void AddLayer(const vp::Json& layer, const MapFrame& frame, vp::Json& children, const std::string& where) {
  if (!layer.is_object()) return;
  std::string type = Text(layer, "type");
  // Groups are walked to any depth with the same frame; layers that are neither groups nor object
  // groups add nothing.
  if (type == "group") {
    if (auto it = layer.find("layers"); it != layer.end() && it->is_array())
      for (const auto& l : *it) AddLayer(l, frame, children, where);
  } else if (type == "objectgroup") {
    if (auto it = layer.find("objects"); it != layer.end() && it->is_array())
      for (const auto& o : *it) AddObject(o, frame, children, where);
  }
}

}  // namespace

vp::Json LevelLoader::ToNode(const vp::Json& map, const std::string& name, const std::string& where,
                             float* lengthOut) {
  vp::Json node = {{"name", name}, {"children", vp::Json::array()}};
  if (!map.is_object() || !map.contains("layers") || !map["layers"].is_array()) {
    vp::Log::Error(where, ": not a Tiled map (no layers); nothing built");
    if (lengthOut) *lengthOut = 0;
    return node;
  }
  MapFrame frame;
  frame.ppu = NumberProperty(map, "pixelsPerUnit", 100, where);
  // Written as a negated comparison so that NaN is caught too. The scale is a divisor below, so
  // zero must not get through.
  if (!(frame.ppu >= 0.001f)) {
    vp::Log::Error(where, ": pixelsPerUnit must be at least 0.001; using 100");
    frame.ppu = 100;
  }
  float heightPx = Number(map, "height") * Number(map, "tileheight");
  // By default the ground row is the map's lower edge: 20 rows of 32 pixels give 640.
  frame.groundY = NumberProperty(map, "groundY", heightPx, where);
  float widthPx = Number(map, "width") * Number(map, "tilewidth");
  // Needs the checked scale: 100 columns of 32 pixels at 100 pixels per unit give a length of 32.
  frame.length = NumberProperty(map, "length", widthPx / frame.ppu, where);
  if (frame.length <= 0) vp::Log::Error(where, ": the map has no length");
  for (const auto& l : map["layers"]) AddLayer(l, frame, node["children"], where);
  if (lengthOut) *lengthOut = frame.length;
  return node;
}

vp::GameObject* LevelLoader::Load(const std::string& path, vp::Transform* parent, float* lengthOut) {
  // Zeroed first, so the early returns below leave a defined length.
  if (lengthOut) *lengthOut = 0;
  auto text = vp::Resources::LoadText(path);
  if (!text) return nullptr;
  auto parsed = vp::ParseJson(*text, path);
  if (!parsed) return nullptr;
  // "Levels/Level3" gives "Level3". Without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  try {
    vp::Json node = ToNode(*parsed, name, path, lengthOut);
    return vp::SceneLoader::BuildObject(node, parent, path);
  } catch (const std::exception& e) {
    vp::Log::Error(path, ": ", e.what(), "; the level piece is skipped");
    // ToNode() may have stored a length before the build threw, and a piece that does not exist
    // must not report one.
    if (lengthOut) *lengthOut = 0;
    return nullptr;
  }
}
