#pragma once
// Switches a level's pieces on only while the monkey is near them. A level holds every actor it
// will ever need from the first frame; without this, each far obstacle, enemy and pick-up would
// still run its per-frame hooks and keep its bodies in the physics world, and a long level would
// cost many times a short one.
//
// A piece wakes when its left edge comes `wakeAhead` in front of the monkey and sleeps for good
// once its right edge (judged by where it is now: chasers and pulled bananas move) is
// `sleepBehind` behind. An enemy's own reach widens both margins, so no enemy is put to sleep
// before it could have woken or finished. The monkey only ever runs right, revivals included.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class GameObject;
}

class WorldStreamer : public vp::Component {
 public:
  float wakeAhead = 40;
  float sleepBehind = 20;

  void Serialize(vp::Fields& f) override;
  void FixedUpdate() override;

  // Streams the direct children of `root` from the next physics step on. Children already
  // switched off stay as their designer left them.
  void Track(vp::GameObject* root);

  size_t sleepingAhead() const { return pending_.size() - next_; }
  size_t awake() const { return awake_.size(); }

 private:
  struct Piece {
    vp::Handle<vp::GameObject> object;
    float wakeAt = 0;  // the monkey's x at which a sleeping piece wakes
    float right = 0;   // right edge relative to the object's x
    float behind = 0;  // how far behind the monkey that edge may fall before it sleeps
  };
  void Collect(float monkeyX);
  Piece Measure(vp::GameObject* go) const;
  static bool Behind(const Piece& p, float monkeyX);

  vp::Handle<vp::GameObject> root_;
  bool collected_ = false;
  std::vector<Piece> pending_;  // asleep ahead, by left edge
  size_t next_ = 0;
  std::vector<Piece> awake_;
};
