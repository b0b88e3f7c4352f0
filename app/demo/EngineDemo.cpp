/*
 * Gives the demo components their behaviour and registers them under their data names. The counter
 * reacts to engine callbacks, while the others set off a routine or a tween in Start and need no
 * further calls.
 */
#include "app/demo/EngineDemo.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"

namespace vp {

void DemoTriggerCounter::Awake() {
  // The hook can be called after this component is gone, so it holds a Handle and leaves the field
  // out once that is empty. There is one hook slot: a second counter's Awake replaces the first
  // one's.
  Handle<DemoTriggerCounter> self(this);
  Engine::Get().reportExtras = [self](Json& r) {
    if (self) r["demo_trigger_entries"] = self->entries;
  };
}

void DemoTriggerCounter::OnTriggerEnter2D(Collider2D& other) {
  ++entries;
  Trace::Event("trigger_enter",
               {{"trigger", name()}, {"other", other.gameObject()->name()}, {"count", entries}});
}

void DemoPassThrough::Start() {
  StartRoutine(this, [this]() -> Routine {
    co_await WaitForSeconds(delay);
    int l = Layers::NameToLayer(layer);
    if (!effector || l < 0) {
      Log::Error("DemoPassThrough: no effector or unknown layer \"", layer, "\"");
      co_return;
    }
    effector->colliderMask.Remove(l);
    Trace::Event("mask_changed", {{"platform", effector->gameObject()->name()}, {"removed", layer}});
  });
}

void DemoSpawner::Start() {
  StartRoutine(this, [this]() -> Routine {
    for (int i = 0; i < count; ++i) {
      // Waiting comes first: with interval 1 and count 3, copies with the suffixes 0, 1 and 2
      // appear after about 1, 2 and 3 seconds.
      co_await WaitForSeconds(interval);
      if (GameObject* g = Instantiate(prefab, transform().position()))
        g->SetName(prefab.name + std::to_string(i));
    }
  });
}

void DemoSlider::Start() {
  Vec2 to = transform().position() + offset;
  DOMove(transform(), to, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void RegisterDemoComponents() {
  ComponentRegistry::Register<DemoTriggerCounter>("DemoTriggerCounter");
  ComponentRegistry::Register<DemoPassThrough>("DemoPassThrough");
  ComponentRegistry::Register<DemoSpawner>("DemoSpawner");
  ComponentRegistry::Register<DemoSlider>("DemoSlider");
}

}  // namespace vp
