#pragma once
// Advances every tween once a frame, after the components' Update: by the scaled frame time, or
// by the unscaled one for tweens that ignore the time scale. Completed and killed tweens are
// dropped at the next update.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace vp {

class TweenSystem : public EngineSystem {
 public:
  TweenSystem() = default;
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  int Order() const override { return 200; }
  void Update() override;

  // Takes the tween; it runs from this frame's update (or the next one, when added during it).
  uint64_t Add(std::unique_ptr<Tween> t);
  // Any live tween by id, including the ones inside sequences.
  Tween* Find(uint64_t id) const;
  // Hands a top-level tween over to a sequence.
  std::unique_ptr<Tween> Detach(uint64_t id);

  int Kill(const void* target, bool complete);
  int SetPaused(const void* target, bool paused);
  void KillAll(bool complete);
  bool IsTweening(const void* target) const;
  // Top-level tweens not yet killed or completed.
  size_t activeCount() const;

 private:
  friend class Tween;
  void Unregister(Tween* t) { index_.erase(t->id()); }
  void Sweep();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<uint64_t, Tween*> index_;
  int busy_ = 0;
};

}  // namespace vp
