#pragma once
// A typed signal: the lower layer owns it and emits, the upper layer connects a handler. Calls
// are synchronous, in the order of connection. A connection is a scoped handle kept by the
// listening component: it disconnects when dropped, and a handler whose owner component is gone
// is skipped even before that, the way routines stop with their owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace vp {

class Component;

class Connection {
 public:
  Connection() = default;
  Connection(Connection&& o) noexcept : cut_(std::move(o.cut_)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      cut_ = std::move(o.cut_);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (cut_) std::exchange(cut_, nullptr)();
  }
  bool connected() const { return static_cast<bool>(cut_); }

 private:
  template <class...>
  friend class Signal;
  explicit Connection(std::function<void()> cut) : cut_(std::move(cut)) {}
  std::function<void()> cut_;
};

template <class... Args>
class Signal {
 public:
  // `owner` (may be null) bounds the handler's life: once it is destroyed the handler is skipped.
  [[nodiscard]] Connection Connect(const Object* owner, std::function<void(Args...)> handler) {
    const std::uint64_t id = ++state_->next;
    state_->slots.push_back({id, owner ? owner->id() : ObjectId{}, owner != nullptr, std::move(handler)});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) std::erase_if(s->slots, [id](const Slot& x) { return x.id == id; });
    });
  }

  // Handlers connected during an emit wait for the next one; one disconnected during it is not
  // called any more. (Slots stay in connection order; a signal has a listener or two.)
  void Emit(Args... args) const {
    auto keep = state_;
    const std::uint64_t last = keep->next;
    for (std::uint64_t after = 0;;) {
      const Slot* s = nullptr;
      for (const Slot& x : keep->slots)
        if (x.id > after && x.id <= last) {
          s = &x;
          break;
        }
      if (!s) break;
      after = s->id;
      if (s->owned && !ObjectTable::Lookup(s->owner)) continue;
      auto handler = s->handler;  // the call may disconnect it
      handler(args...);
    }
  }
  std::size_t size() const { return state_->slots.size(); }

 private:
  struct Slot {
    std::uint64_t id;
    ObjectId owner;
    bool owned;
    std::function<void(Args...)> handler;
  };
  struct State {
    std::vector<Slot> slots;
    std::uint64_t next = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vp
