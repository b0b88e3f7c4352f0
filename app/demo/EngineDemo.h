#pragma once
// Glue for the EngineDemo scene: crates fall onto platforms, a ball drops through a one-way
// platform once its layer leaves the platform's mask, a trigger counts what enters it, a
// routine spawns crates and a tween slides a platform.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/PlatformEffector2D.h"

namespace vp {

// Counts trigger entries; the count goes into --report as "demo_trigger_entries".
class DemoTriggerCounter : public Component {
 public:
  int entries = 0;
  void Serialize(Fields&) override {}
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

// After `delay` seconds removes `layer` from the one-way platform's collider mask.
class DemoPassThrough : public Component {
 public:
  Handle<PlatformEffector2D> effector;
  std::string layer = "Default";
  float delay = 2;
  void Serialize(Fields& f) override { f("effector", effector)("layer", layer)("delay", delay); }
  void Start() override;
};

// Spawns `prefab` every `interval` seconds, `count` times, at its own position.
class DemoSpawner : public Component {
 public:
  PrefabRef prefab;
  float interval = 1;
  int count = 3;
  void Serialize(Fields& f) override { f("prefab", prefab)("interval", interval)("count", count); }
  void Start() override;
};

// Slides its object by `offset` and back, forever.
class DemoSlider : public Component {
 public:
  Vec2 offset{4, 0};
  float duration = 2;
  void Serialize(Fields& f) override { f("offset", offset)("duration", duration); }
  void Start() override;
};

void RegisterDemoComponents();

}  // namespace vp
