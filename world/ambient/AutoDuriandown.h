#pragma once
// Drops a durian ahead of the monkey now and then, from level 20 on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vp {
class GameObject;
}

class AutoDuriandown : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  void SetRandomTime();
  void SetTranformActive();

  // Percent thresholds of the spawner's chances on a level; empty below level 20.
  static std::vector<int> ChanceThresholds(int level);

  bool isActive() const { return Active; }
  vp::GameObject* created() const { return created_.Get(); }

  vp::Vec2 TimeRandom{3, 6}, TimeDistance{5, 10};
  vp::PrefabRef objCreate;

 private:
  void NextChance(const std::vector<int>& thresholds, size_t index);

  bool Active = false;
  vp::Handle<vp::GameObject> created_;
};
