#pragma once
// Fills a component's fields from scene or prefab data. A component lists its fields once:
//   void Serialize(Fields& f) override { f("speed", speed)("target", target)("kind", kind); }
// Supported: bool, integers, floats, strings, enums (by name, given VP_ENUM_NAMES, or by value),
// Vec2, Color, std::vector of any of these, nested structs with a Serialize(Fields&) member,
// Handle<GameObject> and Handle<Component type> ("@id" or "@id/child/path"), PrefabRef.
// Other modules add types by declaring ReadField(const Json&, T&, Fields&) in namespace vp.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

// Names of an enumeration's values in order, for data files: VP_ENUM_NAMES(PlayerStates, "Idle", ...)
// Put it in the enumeration's own namespace.
#define VP_ENUM_NAMES(E, ...)                                      \
  inline const std::vector<std::string_view>& vpEnumNames(E*) {    \
    static const std::vector<std::string_view> names{__VA_ARGS__}; \
    return names;                                                  \
  }                                                                \
  inline std::string_view vpEnumName(E v) {                        \
    const auto& n = vpEnumNames(static_cast<E*>(nullptr));         \
    auto i = static_cast<size_t>(v);                               \
    return i < n.size() ? n[i] : std::string_view{};               \
  }

namespace vp {

class Fields;

// A prefab named by data ("Banana" -> Prefabs/Banana.json).
struct PrefabRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const PrefabRef&) const = default;
};

// Resolves "@id" references while a scene or prefab is built.
class ReferenceScope {
 public:
  virtual ~ReferenceScope() = default;
  virtual GameObject* Resolve(const std::string& id) const = 0;
};

class Fields {
 public:
  Fields(const Json& data, std::string where, const ReferenceScope* refs = nullptr)
      : data_(data), where_(std::move(where)), refs_(refs) {}

  template <class T>
  Fields& operator()(const char* name, T& value);

  const Json& data() const { return data_; }
  bool has(const char* name) const { return data_.is_object() && data_.contains(name); }
  const std::string& where() const { return where_; }
  const ReferenceScope* refs() const { return refs_; }
  // Logs and keeps the message; the value keeps its default.
  void Error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }
  // Keys of the data that no field read (typos, fields a component does not have).
  std::vector<std::string> UnknownKeys(const std::set<std::string>& alsoKnown = {}) const;
  GameObject* ResolveObject(const Json& ref, const char* field);

 private:
  const Json& data_;
  std::string where_;
  const ReferenceScope* refs_;
  std::set<std::string> visited_;
  std::vector<std::string> errors_;
  std::string current_;
  friend void ReadFieldError(Fields& f, const std::string& message);
};

void ReadField(const Json& j, bool& v, Fields& f);
void ReadField(const Json& j, std::string& v, Fields& f);
void ReadField(const Json& j, Vec2& v, Fields& f);
void ReadField(const Json& j, Color& v, Fields& f);
void ReadField(const Json& j, Rect& v, Fields& f);
void ReadField(const Json& j, PrefabRef& v, Fields& f);
void ReadField(const Json& j, Handle<GameObject>& v, Fields& f);

// Numbers that do not fit the field (1e300 into an int, 4294967298 into an int) are errors and
// leave the default; they are never wrapped or cut.
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void ReadField(const Json& j, T& v, Fields& f) {
  if (j.is_boolean()) {
    v = static_cast<T>(j.get<bool>() ? 1 : 0);
    return;
  }
  if (!j.is_number()) {
    f.Error("expected a number");
    return;
  }
  if constexpr (std::is_floating_point_v<T>) {
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
      f.Error("number " + j.dump() + " is out of range");
      return;
    }
    v = static_cast<T>(d);
  } else {
    bool fits = false;
    if (j.is_number_unsigned()) {
      fits = std::in_range<T>(j.get<std::uint64_t>());
      if (fits) v = static_cast<T>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
      fits = std::in_range<T>(j.get<std::int64_t>());
      if (fits) v = static_cast<T>(j.get<std::int64_t>());
    } else {
      const double d = j.get<double>();
      fits = std::isfinite(d) && d == std::trunc(d) && d > -9.2e18 && d < 9.2e18 &&
             std::in_range<T>(static_cast<std::int64_t>(d));
      if (fits) v = static_cast<T>(static_cast<std::int64_t>(d));
    }
    if (!fits) f.Error("number " + j.dump() + " does not fit the field");
  }
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) {
  vpEnumNames(p);
};

template <class E>
requires std::is_enum_v<E>
void ReadField(const Json& j, E& v, Fields& f) {
  if (j.is_number()) {
    auto i = JsonInt(j);
    if constexpr (NamedEnum<E>) {
      if (i && *i >= 0 && static_cast<size_t>(*i) < vpEnumNames(static_cast<E*>(nullptr)).size()) {
        v = static_cast<E>(*i);
        return;
      }
    } else if (i) {
      v = static_cast<E>(*i);
      return;
    }
    f.Error("enumeration value " + j.dump() + " is out of range");
    return;
  }
  if constexpr (NamedEnum<E>) {
    if (j.is_string()) {
      const auto& names = vpEnumNames(static_cast<E*>(nullptr));
      std::string s = j.get<std::string>();
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) {
          v = static_cast<E>(i);
          return;
        }
      f.Error("unknown value \"" + s + "\"");
      return;
    }
  }
  f.Error("expected an enumeration value");
}

template <class T>
requires std::is_base_of_v<Component, T>
void ReadField(const Json& j, Handle<T>& v, Fields& f) {
  if (j.is_null()) {
    v = Handle<T>();
    return;
  }
  GameObject* go = f.ResolveObject(j, nullptr);
  if (!go) return;
  T* c = go->GetComponent<T>();
  if (!c) {
    f.Error("object \"" + go->name() + "\" has no component of the referenced type");
    return;
  }
  v = Handle<T>(c);
}

template <class T>
requires requires(T& t, Fields& f) {
  t.Serialize(f);
} &&(!std::is_base_of_v<Component, T>)void ReadField(const Json& j, T& v, Fields& f) {
  if (!j.is_object()) {
    f.Error("expected an object");
    return;
  }
  Fields sub(j, f.where(), f.refs());
  v.Serialize(sub);
  for (auto& e : sub.errors()) f.Error(e);
  for (auto& k : sub.UnknownKeys()) f.Error("unknown field \"" + k + "\"");
}

template <class T>
void ReadField(const Json& j, std::vector<T>& v, Fields& f) {
  if (!j.is_array()) {
    f.Error("expected a list");
    return;
  }
  v.clear();
  v.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) ReadField(j[i], v[i], f);
}

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
  visited_.insert(name);
  if (!data_.is_object()) return *this;
  auto it = data_.find(name);
  if (it == data_.end()) return *this;
  std::string saved = current_;
  current_ = name;
  ReadField(*it, value, *this);
  current_ = saved;
  return *this;
}

}  // namespace vp
