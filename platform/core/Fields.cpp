/*
 * Converts JSON values into the basic field types and collects what goes wrong on the way.
 * Fields::operator() in the header sets current_ and picks a ReadField overload by the target's
 * type. A value of the wrong shape goes to Fields::Error and reading carries on, so one pass can
 * report several bad fields. Object references are looked up through the ReferenceScope given to
 * Fields.
 */
#include "platform/core/Fields.h"

#include "platform/core/Log.h"

namespace vp {

// The field part appears only while operator() is reading a field; errors raised after Serialize
// carry just where_.
void Fields::Error(const std::string& message) {
  std::string full = where_ + (current_.empty() ? "" : ": field \"" + current_ + "\"") + ": " + message;
  Log::Error(full);
  errors_.push_back(full);
}

// Meaningful only after Serialize has run: visited_ fills as fields are asked for, so calling it
// earlier reports every key not in alsoKnown.
std::vector<std::string> Fields::UnknownKeys(const std::set<std::string>& alsoKnown) const {
  std::vector<std::string> out;
  if (!data_.is_object()) return out;
  for (auto it = data_.begin(); it != data_.end(); ++it)
    if (!visited_.count(it.key()) && !alsoKnown.count(it.key())) out.push_back(it.key());
  return out;
}

GameObject* Fields::ResolveObject(const Json& ref, const char*) {
  std::string id;
  if (ref.is_string()) {
    id = ref.get<std::string>();
    if (!id.empty() && id[0] == '@') id = id.substr(1);
  } else if (ref.is_object() && ref.contains("ref") && ref["ref"].is_string()) {
    id = ref["ref"].get<std::string>();
  } else {
    Error("expected a reference like \"@id\"");
    return nullptr;
  }
  std::string path;
  // Only the first slash splits: "@crate/lid/hinge" resolves id "crate", then looks up "lid/hinge"
  // below its transform.
  if (auto slash = id.find('/'); slash != std::string::npos) {
    path = id.substr(slash + 1);
    id = id.substr(0, slash);
  }
  GameObject* go = refs_ ? refs_->Resolve(id) : nullptr;
  if (go && !path.empty()) {
    Transform* t = go->transform().Find(path);
    go = t ? t->gameObject() : nullptr;
  }
  if (!go) Error("unresolved reference \"@" + id + (path.empty() ? "" : "/" + path) + "\"");
  return go;
}

void ReadField(const Json& j, bool& v, Fields& f) {
  if (j.is_boolean())
    v = j.get<bool>();
  else if (j.is_number())
    v = j.get<double>() != 0;  // NaN cannot come from JSON text
  else
    f.Error("expected true or false");
}

// Numbers and booleans become their JSON text, so 12 reads as "12"; null empties the string.
void ReadField(const Json& j, std::string& v, Fields& f) {
  if (j.is_string())
    v = j.get<std::string>();
  else if (j.is_null())
    v.clear();
  else if (j.is_number() || j.is_boolean())
    v = j.dump();
  else
    f.Error("expected a text");
}

namespace {
// Reads n numbers of an array into out; false when one is missing, not a number or too big.
bool Floats(const Json& j, size_t n, float* out) {
  // Longer arrays pass here, so callers check the exact size themselves.
  if (!j.is_array() || j.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    auto x = JsonFloat(j[i]);
    if (!x) return false;
    out[i] = *x;
  }
  return true;
}
}  // namespace

void ReadField(const Json& j, Vec2& v, Fields& f) {
  float xy[2];
  if (j.is_array() && j.size() == 2 && Floats(j, 2, xy)) {
    v = {xy[0], xy[1]};
    return;
  }
  if (j.is_object() && j.contains("x") && j.contains("y")) {
    auto x = JsonFloat(j["x"]), y = JsonFloat(j["y"]);
    if (x && y) {
      v = {*x, *y};
      return;
    }
  }
  f.Error("expected [x, y]");
}

void ReadField(const Json& j, Color& v, Fields& f) {
  // Alpha starts at 1 because a three-number array fills only the first three: [1, 0, 0] gives {1,
  // 0, 0, 1}.
  float c[4] = {0, 0, 0, 1};
  if (j.is_string()) {
    if (!Color::FromHex(j.get<std::string>().c_str(), v)) f.Error("expected a colour like \"#rrggbb\"");
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4) && Floats(j, j.size(), c)) {
    v = {c[0], c[1], c[2], c[3]};
  } else {
    f.Error("expected a colour");
  }
}

void ReadField(const Json& j, Rect& v, Fields& f) {
  float r[4];
  if (j.is_array() && j.size() == 4 && Floats(j, 4, r))
    v = {r[0], r[1], r[2], r[3]};
  else
    f.Error("expected [x, y, w, h]");
}

void ReadField(const Json& j, PrefabRef& v, Fields& f) {
  if (j.is_string())
    v.name = j.get<std::string>();
  else if (j.is_null())
    v.name.clear();
  else
    f.Error("expected a prefab name");
}

void ReadField(const Json& j, Handle<GameObject>& v, Fields& f) {
  if (j.is_null()) {
    v = Handle<GameObject>();
    return;
  }
  // On failure the handle keeps its earlier value; ResolveObject has already logged the error.
  if (GameObject* go = f.ResolveObject(j, nullptr)) v = Handle<GameObject>(go);
}

}  // namespace vp
