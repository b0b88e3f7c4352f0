#pragma once
// The bird that now and then flies along with the monkey carrying a mystery box or a rock. Its
// chances are drawn when it starts, more of them on later levels.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "world/ambient/HeightCurve.h"

namespace vp {
class GameObject;
}

enum class OBJECTRANDOM_TYPE { Bird_Box, Bird_Rock };
VP_ENUM_NAMES(OBJECTRANDOM_TYPE, "Bird_Box", "Bird_Rock")

class ObjectRandom : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  void SetRandomTime();
  void SetTranformActive();

  // Percent thresholds of the bird's chances on a level, in the order they are drawn.
  static std::vector<int> ChanceThresholds(int level);
  // One draw: a random integer in [0, 100) below the threshold.
  static bool Chance(int threshold);

  bool isActive() const { return active; }
  vp::GameObject* rockCopy() const { return rock_.Get(); }

  OBJECTRANDOM_TYPE Type = OBJECTRANDOM_TYPE::Bird_Box;
  float speedAdd = 1;
  float durationDisable = 10;
  vp::PrefabRef box, Rock;
  vp::Vec2 TimeRandom{3, 6}, TimeDistance{5, 10};
  std::vector<HeightCurve> curMoves;

 private:
  void ShowChildren(bool show);
  void NextChance(const std::vector<int>& thresholds, size_t index);

  HeightCurve curMove_;
  bool active = false;
  bool leaving_ = false;
  vp::Handle<vp::GameObject> rock_;
};
