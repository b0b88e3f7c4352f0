/*
 * Maps ids to live objects through one table. Construction claims a slot; destruction empties it,
 * advances its generation and queues the index for reuse, so earlier ids stop matching.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace vp {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  size_t live = 0;
};
// A function-local static is built on first use, so objects constructed during static
// initialisation find it ready.
Table& T() {
  static Table t;
  return t;
}
}  // namespace

Object::Object() : id_(ObjectTable::Register(this)) {}
Object::~Object() {
  ObjectTable::Unregister(id_);
}

ObjectId ObjectTable::Register(Object* o) {
  Table& t = T();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = o;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
  Table& t = T();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation) return;
  s.object = nullptr;
  ++s.generation;
  // On wraparound the generation skips 0, which default ids carry.
  if (s.generation == 0) s.generation = 1;
  t.free.push_back(id.index);
  --t.live;
}

Object* ObjectTable::Lookup(ObjectId id) {
  Table& t = T();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  // The generation check stops an old id from reaching a new object in a reused slot.
  return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectTable::LiveCount() {
  return T().live;
}

}  // namespace vp
