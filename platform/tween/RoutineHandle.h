#pragma once
// Names a started routine (or an Invoke). Stays safe after the routine has ended: it then reads
// as not running and Stop does nothing.
#include <cstdint>

namespace vp {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool valid() const { return id_ != 0; }
  bool IsRunning() const;
  void Stop() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

}  // namespace vp
