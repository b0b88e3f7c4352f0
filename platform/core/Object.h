#pragma once
// Base of everything that can be destroyed while others still point at it (game objects and
// components). Handles carry an index and a generation into one table, so a handle to a
// destroyed object reads as empty instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

namespace vp {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

class ObjectTable {
 public:
  static ObjectId Register(Object* o);
  static void Unregister(ObjectId id);
  static Object* Lookup(ObjectId id);
  static size_t LiveCount();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* o) : id_(o ? o->id() : ObjectId{}) {}
  T* Get() const { return static_cast<T*>(ObjectTable::Lookup(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace vp
