#pragma once
// The components that take one per-frame hook (Update, FixedUpdate or LateUpdate): only live
// ones (enabled on an active object), kept in attach order so a walk calls them exactly as a
// walk over every component would. A frame then costs what the live actors cost, not what the
// scene holds: far actors switched off by distance and components without the hook drop out.
//
// Removal leaves a hole (compacted between walks); entries inserted during a walk keep the walk
// exact: one placed before the walk's position is not visited this time, one after it is.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vp {

class Component;

class HookList {
 public:
  void Insert(Component* c, std::uint64_t seq);
  void Remove(Component* c, std::uint64_t seq);
  bool Contains(const Component* c, std::uint64_t seq) const;

  // Calls `f` on each entry; when `f` reports the hook empty (`drop` returns true after the
  // call) the entry leaves the list for good.
  template <class F, class Drop>
  void Walk(F&& f, Drop&& drop) {
    walking_ = true;
    end_ = items_.size();
    for (pos_ = 0; pos_ < end_; ++pos_) {
      Component* c = items_[pos_];
      if (!c) continue;
      f(c);
      // Still at pos_ only if nothing removed it during the call (then it is alive).
      if (items_[pos_] == c && drop(c)) {
        items_[pos_] = nullptr;
        holes_ = true;
      }
    }
    walking_ = false;
  }

  // Drops the holes; never during a walk.
  void Compact();
  std::size_t size() const { return items_.size(); }

 private:
  std::size_t Find(std::uint64_t seq) const;

  std::vector<Component*> items_;
  std::vector<std::uint64_t> seqs_;
  bool holes_ = false;
  bool walking_ = false;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace vp
