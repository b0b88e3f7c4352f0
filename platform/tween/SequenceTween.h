#pragma once
// The tween behind a Sequence: child tweens and callbacks placed on one timeline. Its position
// drives each child to the matching moment of its own timeline; children start (read their
// start values) when the sequence first reaches them.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace vp {

class SequenceTween : public Tween {
 public:
  explicit SequenceTween(const TweenDef& d);

  void Insert(double at, std::unique_ptr<Tween> t);
  void Append(std::unique_ptr<Tween> t);
  void Join(std::unique_ptr<Tween> t);
  void AppendInterval(double seconds);
  void InsertCallback(double at, std::function<void()> fn);
  void AppendCallback(std::function<void()> fn) { InsertCallback(length_, std::move(fn)); }

  double Length() const override { return length_; }

 protected:
  void Apply(float eased, int loop) override;
  void OnLoopStart() override;

 private:
  struct Item {
    double at = 0;
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items_;
  double length_ = 0;
  double lastAppendAt_ = 0;
  double position_ = 0;
};

}  // namespace vp
