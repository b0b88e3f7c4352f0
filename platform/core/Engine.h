#pragma once
// The engine: owns every game object and scene, runs the frame (input, fixed physics steps,
// updates, routines and tweens, rendering, deferred destruction and scene switches) and the
// systems that plug into it. One engine exists at a time; Engine::Get() reaches it.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookList.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace vp {

struct EngineConfig {
  bool headless = true;
  uint64_t seed = 0;                    // 0: seed from the clock
  std::string dataDir;                  // preference store and model files; empty: platform default
  std::vector<std::string> assetRoots;  // searched in order; empty: the build's defaults
  int maxFixedStepsPerFrame = 5;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a background scene load. The scene is built over a few frames; it stays at 0.9
// until allowSceneActivation is set, then it activates and isDone turns true.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;
  std::function<void()> completed;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  const EngineConfig& config() const { return config_; }
  TimeState& time() { return time_; }

  // --- objects ---
  GameObject* CreateGameObject(const std::string& name = "GameObject", Transform* parent = nullptr);
  void Destroy(GameObject* go, float delaySeconds = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* go);
  void DontDestroyOnLoad(GameObject* go);
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : ComponentsOfType<T>())
      if (!c->destroyPending_ && (includeInactive || c->isActiveAndEnabled())) return As<T>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : ComponentsOfType<T>())
      if (!c->destroyPending_ && (includeInactive || c->isActiveAndEnabled())) out.push_back(As<T>(c));
    return out;
  }
  size_t objectCount() const { return objects_.size(); }
  // Components the Update walk still visits (live ones with an Update of their own).
  size_t updateWalkSize() const { return updateHooks_.size(); }

  // Objects made between Begin/EndConstruction wake (Awake/OnEnable) only at the end, once every
  // field and reference of the batch is set. Nested calls are fine.
  void BeginConstruction();
  void EndConstruction();

  // --- scenes ---
  Scene* activeScene() const { return activeScene_; }
  Scene* persistentScene() const { return persistent_; }
  Scene* GetSceneByName(const std::string& name) const;
  std::vector<Scene*> loadedScenes() const;
  // Switches at the end of the frame (never inside a callback).
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(const std::string& name);
  // Builds a scene right now from data (tests and the loader use it). Null on failure.
  Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  Scene* CreateScene(const std::string& name);
  void SetActiveScene(Scene* s) { activeScene_ = s; }
  // Called after every scene load with the new scene.
  std::vector<std::function<void(Scene&)>> sceneLoaded;

  // --- frame ---
  // One frame of `unscaledDelta` seconds (real or simulated).
  void Step(double unscaledDelta);
  void StepFrames(int frames, double unscaledDelta = 1.0 / 60.0);
  void StepSeconds(double seconds, double unscaledDelta = 1.0 / 60.0);
  void AddRealTime(double seconds) { time_.realtimeSinceStartup += seconds; }

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Every hook the engine calls on a component goes through here: an exception is logged with
  // the component's type and object path, that component is disabled, and the frame goes on.
  template <class F>
  static void Guarded(Component* c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      HookFailed(c, hook, e.what());
    } catch (...) {
      HookFailed(c, hook, "an exception that is not a std::exception");
    }
  }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- systems ---
  template <class T>
  T* System() {
    if (T* s = FindSystem<T>()) return s;
    auto s = std::make_unique<T>();
    T* raw = s.get();
    AddSystem(typeid(T), std::move(s));
    SystemSlot<T>() = {serial_, raw};
    return raw;
  }
  template <class T>
  T* FindSystem() const {
    // Hot paths (every physics query) ask for the same system over and over: a slot per type
    // remembers it for the engine that asked last, so only a change of engine pays the lookup.
    Slot<T>& slot = SystemSlot<T>();
    if (slot.engine == serial_) return slot.system;
    auto it = systemIndex_.find(typeid(T));
    if (it == systemIndex_.end()) return nullptr;
    slot = {serial_, static_cast<T*>(it->second)};
    return slot.system;
  }

  // Run-level fields added to the --report object (the game fills these in).
  std::function<void(Json&)> reportExtras;

  // Internal: components register here when attached.
  void OnComponentAttached(Component* c);

 private:
  friend class GameObject;
  friend class Component;
  template <class T>
  struct Slot {
    std::uint64_t engine = 0;  // serial_ of the engine the pointer belongs to; 0: none
    T* system = nullptr;
  };
  template <class T>
  static Slot<T>& SystemSlot() {
    static Slot<T> slot;
    return slot;
  }
  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> s);
  void MergePendingSystems();
  template <class F>
  void ForEachSystem(F&& f);
  void Wake(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void CallPendingStarts();
  void FlushDestroyed();
  void DestroyNow(GameObject* go);
  void RemoveRoot(GameObject* go);
  void AddRoot(GameObject* go, Scene* scene);
  void UnloadSceneNow(Scene* s);
  Scene* BuildScene(const std::string& name, LoadSceneMode mode, const Json& data);
  template <class F>
  GameObject* FindActive(F&& f) const;
  void ProcessSceneRequests();
  template <class F>
  void ForEachComponent(F&& f);
  template <void (Component::*Hook)(), std::uint8_t Empty>
  static void WalkHook(HookList& list);
  static void HookFailed(Component* c, const char* hook, const char* what);
  // Every attached component that is a T, in attach order. Kept per type and brought up to date
  // only after components came or went, so the searches cost what their type holds, not the
  // whole scene. New ones are only ever appended, so only those are looked at; one that goes
  // leaves the lists at once (ForgetComponent).
  template <class T>
  const std::vector<Component*>& ComponentsOfType() const {
    static const std::size_t slot = NextTypeSlot();
    if (slot >= typeCache_.size()) typeCache_.resize(slot + 1);
    TypeCache& e = typeCache_[slot];
    if (e.version != componentsVersion_) {
      std::size_t from = e.removals == componentsRemovals_ ? e.scanned : 0;
      if (from == 0) e.items.clear();
      for (std::size_t i = from; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && dynamic_cast<T*>(c)) e.items.push_back(c);
      e.version = componentsVersion_;
      e.removals = componentsRemovals_;
      e.scanned = components_.size();
    }
    return e.items;
  }
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
  // A component enters the hook lists when OnEnable runs and leaves them with OnDisable.
  void GoLive(Component* c);
  void GoDead(Component* c);

  EngineConfig config_;
  // Unique over the process's life (an engine made where an old one was gets a new one).
  std::uint64_t serial_;
  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // in attach order; nulls compacted at frame end
  bool componentsHaveHoles_ = false;
  // Bumped whenever a component is attached or removed; the per-type lists follow it.
  std::uint64_t componentsVersion_ = 1;
  // Bumped whenever one is removed; a per-type list that missed a removal starts over.
  std::uint64_t componentsRemovals_ = 0;
  struct TypeCache {
    std::uint64_t version = 0;
    std::uint64_t removals = 0;
    std::size_t scanned = 0;  // components_ entries already looked at
    std::vector<Component*> items;
  };
  // Indexed by a number each searched type draws once (no hashing on every search); a deque so
  // a list handed out stays put when a new type joins.
  mutable std::deque<TypeCache> typeCache_;
  static std::size_t NextTypeSlot();
  // Components that leave components_: dropped from the per-type lists that are current, each
  // list walked once for the lot.
  void ForgetComponents(const std::vector<Component*>& gone);
  // Removes the holes of components_, keeping the per-type lists' places right.
  void CompactComponents();
  std::uint64_t nextSeq_ = 1;
  HookList fixedHooks_;
  HookList updateHooks_;
  HookList lateHooks_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingWake_;
  int construction_ = 0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<GameObject*> toDestroy_;
  std::vector<Component*> componentsToDestroy_;
  struct Delayed {
    double at;
    Handle<GameObject> go;
  };
  std::vector<Delayed> delayedDestroy_;
  struct SceneRequest {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;
    std::shared_ptr<const Json> data;
  };
  std::vector<SceneRequest> sceneRequests_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
  std::vector<std::unique_ptr<EngineSystem>> pendingSystems_;
  int walkingSystems_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
};

// Creates a fresh engine for the scope (tests); the previous one, if any, comes back after.
class EngineScope {
 public:
  explicit EngineScope(EngineConfig config = {});
  ~EngineScope();
  Engine& engine() { return *engine_; }
  Engine* operator->() { return engine_.get(); }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace vp
