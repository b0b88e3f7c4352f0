#pragma once
namespace vp {

class Scene;
class GameObject;

// A part of the engine that runs at fixed points of every frame (physics, routines, tweens,
// input, audio, rendering). Systems are created on first use through Engine::System<T>() and
// run in ascending Order().
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}  // after every component's FixedUpdate
  virtual void Update() {}                 // after every component's Update
  virtual void LateUpdate() {}             // after every component's LateUpdate
  virtual void Render() {}
  virtual void EndFrame() {}  // after deferred destruction
  virtual void OnSceneUnloaded(Scene&) {}
};

}  // namespace vp
