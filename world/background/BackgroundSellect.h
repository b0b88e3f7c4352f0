#pragma once
// Shows exactly one of the scene's background sets: by level in level mode, at random in
// endless mode.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BackgroundSellect : public vp::Component {
 public:
  std::vector<vp::Handle<vp::GameObject>> Background;  // empty: the object's children

  void Serialize(vp::Fields& f) override;
  void Awake() override;

  void SellectBackground();
  // The set a level shows among `count` sets (levels 1-4 of each ten: 0, 6-9: 1, 0 and 5: 2).
  static int SetForLevel(int level, int count);
  int shown() const { return shown_; }

 private:
  int shown_ = -1;
};
