#pragma once
// A behaviour attached to a game object. The engine calls the hooks in this order: Awake when
// the object first becomes active, OnEnable, Start before the first Update, then every frame
// Update/LateUpdate and every physics step FixedUpdate, contact hooks from the physics step,
// and OnDisable/OnDestroy on the way out.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Object.h"

namespace vp {

class GameObject;
class Transform;
class Fields;
class Collider2D;
struct Collision2D;

using MessageArg = std::any;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  // Type name as registered (or as set by whoever created the component).
  const std::string& typeName() const { return typeName_; }
  void SetTypeName(std::string n) { typeName_ = std::move(n); }

  template <class T>
  T* GetComponent() const;

  // Fields set from scene data. Overrides list every field: f("speed", speed) ...
  virtual void Serialize(Fields&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base hooks only note that a component has none; the engine then stops calling it.
  virtual void Update() { emptyHooks_ |= kNoUpdate; }
  virtual void FixedUpdate() { emptyHooks_ |= kNoFixedUpdate; }
  virtual void LateUpdate() { emptyHooks_ |= kNoLateUpdate; }
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

  // Message-by-name: SendMessage("ChangePower") on the object reaches every listener.
  using MessageHandler = std::function<void(const MessageArg&)>;
  void Listen(const std::string& message, MessageHandler handler);
  bool Receive(const std::string& message, const MessageArg& arg);

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
  bool destroyPending_ = false;
  static constexpr std::uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;
  std::uint8_t emptyHooks_ = 0;
  std::uint64_t seq_ = 0;  // attach order
  std::size_t slot_ = 0;   // place in the engine's component list (kept up at compaction)
  std::unordered_map<std::string, MessageHandler> handlers_;
};

}  // namespace vp
