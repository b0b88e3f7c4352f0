#pragma once
// The one rule for the game's singletons (the save, the pool, the play page, the monkey...):
//  - the first live instance holds the slot: Claim(this) in Awake returns true;
//  - one that appears while the holder lives is refused: Claim logs one line naming both objects,
//    destroys the newcomer component at the end of the frame and returns false, so its Awake
//    returns at once and it never acts;
//  - the slot empties when the holder goes: Release(this) in OnDestroy (or the destructor); the
//    slot keeps a handle, so a holder freed without either still reads as empty.
// Reads look like a raw pointer: `if (PagePlay* p = PagePlay::Instance)`, `Instance->Foo()`.
#include "platform/core/Object.h"

namespace vp {

class Component;

namespace detail {
void RefuseSecondInstance(Component* newcomer, const Component* holder);
}

template <class T>
class InstanceSlot {
 public:
  bool Claim(T* self) {
    T* held = handle_.Get();
    if (held && held != self) {
      detail::RefuseSecondInstance(self, held);
      return false;
    }
    handle_ = Handle<T>(self);
    return true;
  }
  void Release(const T* self) {
    if (handle_.Get() == self) handle_.Reset();
  }
  T* get() const { return handle_.Get(); }
  operator T*() const { return get(); }
  operator Handle<T>() const { return handle_; }
  T* operator->() const { return get(); }

 private:
  Handle<T> handle_;
};

}  // namespace vp
