/*
 * Runs the game: it owns the scenes, game objects and systems and moves them on by one frame per
 * Step. Within a frame the systems and the component hooks take turns, while queued destroys and
 * scene loads wait until those walks are over. A component enters through OnComponentAttached, is
 * woken, enabled and put on the hook lists, then gets its Start; it leaves through DestroyNow or
 * FlushDestroyed. Several lists refer to components by raw pointer, so whatever frees one must
 * first take it out of them.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"

namespace vp {
namespace {
// Engines in creation order; the newest is the current one. Scopes may end out of order
// (a new test engine made before the old one is dropped), so the current one is recomputed.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}
// Cached back of LiveEngines(); the constructor and destructor must keep the two in step.
Engine* gEngine = nullptr;
// Serials start at 1, which leaves 0 free to mark an engine that has been torn down.
std::uint64_t gLastSerial = 0;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), serial_(++gLastSerial) {
  LiveEngines().push_back(this);
  gEngine = this;
  if (!config_.dataDir.empty()) Paths::SetDataDir(config_.dataDir);
  if (!config_.assetRoots.empty()) {
    std::vector<std::filesystem::path> roots(config_.assetRoots.begin(), config_.assetRoots.end());
    Paths::SetAssetRoots(roots);
  }
  uint64_t seed = config_.seed;
  // A zero seed asks for a different run each time, so the clock supplies one, and the low bit
  // keeps it from being zero. Any other seed makes the random sequence repeatable.
  if (seed == 0)
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
  Random::Seed(seed);
  // The persistent scene is made first and stays at the front of scenes_. Code that lists, looks
  // up or unloads scenes skips it by comparing with persistent_.
  scenes_.push_back(std::make_unique<Scene>(0, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
  persistent_->loaded_ = true;
}

Engine::~Engine() {
  // Tear down everything while the engine is still reachable for hooks.
  // The scenes let go of their roots first, so each root's removal does not search the list.
  std::vector<GameObject*> roots;
  for (auto& s : scenes_) {
    roots.insert(roots.end(), s->roots_.begin(), s->roots_.end());
    s->roots_.clear();
  }
  // The root lists are already empty, so RemoveRoot has nothing to search in each of these calls.
  for (GameObject* r : roots) DestroyNow(r);
  // Whatever is left (outside every scene) is freed in one sweep: no hook may reach an object
  // of that sweep, which may already be half freed.
  for (auto& o : objects_)
    if (o) o->destroyPending_ = true;
  objects_.clear();
  systems_.clear();
  pendingSystems_.clear();
  systemIndex_.clear();
  serial_ = 0;  // the system slots no longer answer for this engine
  std::erase(LiveEngines(), this);
  gEngine = LiveEngines().empty() ? nullptr : LiveEngines().back();
}

Engine& Engine::Get() {
  assert(gEngine && "no engine");
  return *gEngine;
}

// Hands out 0, 1, 2 and so on, one new number per call, shared by all engines in the process.
std::size_t Engine::NextTypeSlot() {
  static std::size_t next = 0;
  return next++;
}

bool Engine::Exists() {
  return gEngine != nullptr;
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> s) {
  // Indexed at once, so a lookup by type finds the system even while it still waits to join the
  // walks.
  systemIndex_[type] = s.get();
  // A system first used from inside another system's hook joins after that walk.
  pendingSystems_.push_back(std::move(s));
  if (walkingSystems_ == 0) MergePendingSystems();
}

void Engine::MergePendingSystems() {
  if (pendingSystems_.empty()) return;
  for (auto& s : pendingSystems_) systems_.push_back(std::move(s));
  pendingSystems_.clear();
  // The sort is stable, so systems with equal Order() keep the order in which they were added.
  // Lower values run earlier: one of order 100 comes before the audio system's 900.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

template <class F>
void Engine::ForEachSystem(F&& f) {
  // A counter rather than a flag, because a hook may start another walk, as a scene unload does.
  // Only the end of the outermost walk merges, so systems_ is neither grown nor re-sorted under a
  // running index.
  ++walkingSystems_;
  for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
  if (--walkingSystems_ == 0) MergePendingSystems();
}

// --- objects ---

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(name));
  GameObject* go = objects_.back().get();
  // The object's place in objects_, which lets DestroyNow free it without a search. Whoever moves
  // an entry must update its slot_.
  go->slot_ = objects_.size() - 1;
  // A child takes its parent's scene and is listed only in the parent's children; roots_ holds
  // parentless objects alone. A root made when no scene is active gets a scene called "Untitled".
  if (parent) {
    go->scene_ = parent->gameObject()->scene_;
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
  } else {
    if (!activeScene_) activeScene_ = CreateScene("Untitled");
    go->scene_ = activeScene_;
    activeScene_->roots_.push_back(go);
  }
  go->RefreshActive();
  return go;
}

void Engine::AddRoot(GameObject* go, Scene* scene) {
  go->scene_ = scene;
  scene->roots_.push_back(go);
}

// Only the list entry goes; scene_ keeps its value, so a caller that moves the object must set the
// new scene itself.
void Engine::RemoveRoot(GameObject* go) {
  if (!go->scene_) return;
  auto& r = go->scene_->roots_;
  r.erase(std::remove(r.begin(), r.end(), go), r.end());
}

void Engine::OnComponentAttached(Component* c) {
  c->seq_ = nextSeq_++;
  c->slot_ = components_.size();
  components_.push_back(c);
  ++componentsVersion_;
  // While an object tree is being built, components only queue here, so no Awake sees a half-built
  // tree. EndConstruction wakes them. Outside construction a component on an active object is
  // woken and enabled before this call returns.
  if (construction_ > 0) {
    pendingWake_.push_back(c);
    return;
  }
  if (c->owner_->activeInHierarchy()) ActivateComponent(c);
}

void Engine::Wake(Component* c) {
  if (c->awoken_ || c->destroyPending_) return;
  // Set before the call, so an Awake that leads back here does not run a second time.
  c->awoken_ = true;
  c->Awake();
}

void Engine::ActivateComponent(Component* c) {
  if (construction_ > 0 && !c->awoken_) return;  // woken at EndConstruction
  if (c->destroyPending_ || !c->owner_->activeInHierarchy()) return;
  Wake(c);
  // The active state is checked again because Awake may have switched its own object off.
  if (c->enabled_ && !c->enableCalled_ && c->owner_->activeInHierarchy()) {
    c->enableCalled_ = true;
    // Both the flag and the hook lists are set before OnEnable runs, so an OnEnable that disables
    // its own component finds a consistent state to undo, and its OnDisable is paired correctly.
    GoLive(c);
    c->OnEnable();
    // Quick toggling can queue a component twice before its first frame; started_ makes
    // CallPendingStarts skip the second entry.
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Engine::DeactivateComponent(Component* c) {
  if (!c->enableCalled_) return;
  // Cleared first, so a nested call from OnDisable returns early and the hook runs once for each
  // OnEnable.
  c->enableCalled_ = false;
  GoDead(c);
  c->OnDisable();
}

void Engine::GoLive(Component* c) {
  // The bits in emptyHooks_ are learned by running the base hook once. A new component therefore
  // joins all three lists, and one that is enabled again joins only those whose hook it really
  // has.
  if (!(c->emptyHooks_ & Component::kNoFixedUpdate)) fixedHooks_.Insert(c, c->seq_);
  if (!(c->emptyHooks_ & Component::kNoUpdate)) updateHooks_.Insert(c, c->seq_);
  if (!(c->emptyHooks_ & Component::kNoLateUpdate)) lateHooks_.Insert(c, c->seq_);
}

void Engine::GoDead(Component* c) {
  fixedHooks_.Remove(c, c->seq_);
  updateHooks_.Remove(c, c->seq_);
  lateHooks_.Remove(c, c->seq_);
}

void Engine::BeginConstruction() {
  ++construction_;
}

void Engine::EndConstruction() {
  // Constructions nest, and only the outermost end wakes the batch. With A and B queued the order
  // is A.Awake, B.Awake, A.OnEnable, B.OnEnable.
  if (--construction_ > 0) return;
  std::vector<Component*> batch;
  // Taken out by swap because the hooks below can attach components or build more objects, which
  // would change pendingWake_ during the loop.
  batch.swap(pendingWake_);
  // Awake for all first, then OnEnable, so that Awake may read any object of the batch.
  std::vector<Handle<Component>> handles(batch.begin(), batch.end());
  // Handles rather than raw pointers, since an earlier hook of the batch may have destroyed a
  // later component.
  for (auto& h : handles)
    if (Component* c = h.Get())
      if (c->owner_->activeInHierarchy()) Wake(c);
  for (auto& h : handles)
    if (Component* c = h.Get())
      if (c->awoken_) ActivateComponent(c);
}

void Engine::Destroy(GameObject* go, float delaySeconds) {
  if (!go || go->destroyPending_) return;
  if (delaySeconds > 0) {
    // Due by scaled game time: a delay of 2 given at time 10 falls due in the first flush at time
    // 12 or later, and does not run down while timeScale is 0.
    delayedDestroy_.push_back({time_.time + delaySeconds, Handle<GameObject>(go)});
    return;
  }
  // Only queued, so the object stays usable for the rest of the frame; FlushDestroyed frees it at
  // the end.
  toDestroy_.push_back(go);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyPending_) return;
  componentsToDestroy_.push_back(c);
}

void Engine::DestroyImmediate(GameObject* go) {
  if (go) DestroyNow(go);
}

void Engine::DestroyNow(GameObject* root) {
  // Collect the subtree, children first for the hooks.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    order.push_back(g);
    for (Transform* k : g->transform_.children()) stack.push_back(k->gameObject());
  }
  // A parent is collected before its children, so walking backwards reaches children first. For A
  // with children B and C the stack yields A, C, B, and the hooks run for B, C, A.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* g = *it;
    // Marked before its hooks run, so a Destroy() of this object from one of them is ignored.
    g->destroyPending_ = true;
    for (auto& c : g->components_) {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        GoDead(c.get());
        c->OnDisable();
      }
    }
    // A second pass, so every component of the object has had its OnDisable before the first
    // OnDestroy. A component that never woke gets no OnDestroy.
    for (auto& c : g->components_) {
      if (c->awoken_) c->OnDestroy();
      c->destroyPending_ = true;
    }
  }
  // Every list is walked once for the whole subtree: a teardown costs what it removes.
  std::vector<Component*> gone;
  for (GameObject* g : order)
    for (auto& c : g->components_) gone.push_back(c.get());
  // Must come before anything is freed, because components_, the type caches and the pending lists
  // hold raw pointers.
  ForgetComponents(gone);
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyPending_; });
  std::erase_if(pendingWake_, [](Component* c) { return c->destroyPending_; });
  // Unlink the root from its parent or scene, then free every object of the subtree.
  if (Transform* p = root->transform_.parent()) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root->transform_), sib.end());
    root->transform_.parent_ = nullptr;
  } else {
    RemoveRoot(root);
  }
  for (GameObject* g : order) {
    const std::size_t i = g->slot_;
    if (i >= objects_.size() || objects_[i].get() != g) continue;
    // Removal by swapping with the last entry: freeing B from A, B, C, D leaves A, D, C, and D's
    // slot_ becomes 1. The order of objects_ therefore carries no meaning.
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->slot_ = i;
    }
    objects_.pop_back();
    // Parents are freed before their children here, so the list is emptied first and the
    // destructor finds no children in it.
    owned->transform_.children_.clear();
    owned.reset();
  }
}

void Engine::ForgetComponents(const std::vector<Component*>& gone) {
  std::vector<Component*> found;
  found.reserve(gone.size());
  // Keeps only components still at their recorded slot, so one that was already forgotten is not
  // counted as a new removal.
  for (Component* c : gone)
    if (c->slot_ < components_.size() && components_[c->slot_] == c) found.push_back(c);
  if (found.empty()) return;
  std::unordered_set<const Component*> set(found.begin(), found.end());
  // A cache whose removal count matches the engine's is up to date. It is patched and its count
  // raised along with the engine's below, which keeps it valid; a cache that lags behind is left
  // to be rebuilt.
  for (TypeCache& e : typeCache_) {
    if (e.removals != componentsRemovals_) continue;  // starts over anyway
    std::erase_if(e.items, [&set](Component* c) { return set.count(c) != 0; });
    ++e.removals;
  }
  // Entries become null instead of being erased, so the slots of other components and the index of
  // a running ForEachComponent stay right until CompactComponents closes the holes.
  for (Component* c : found) components_[c->slot_] = nullptr;
  componentsHaveHoles_ = true;
  ++componentsVersion_;
  ++componentsRemovals_;
}

void Engine::CompactComponents() {
  // scanned counts the leading entries of components_ that a cache has covered, so the nulls among
  // them must be subtracted before they are erased. With a, null, b, null, c, d and scanned at 5,
  // two nulls go and scanned becomes 3, which still ends at c.
  for (TypeCache& e : typeCache_)
    if (e.removals == componentsRemovals_)
      e.scanned -= static_cast<size_t>(std::count(
          components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(e.scanned), nullptr));
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
  componentsHaveHoles_ = false;
}

void Engine::FlushDestroyed() {
  // Components first (their objects may live on).
  std::vector<Component*> comps;
  // Swapped out once, so a component destroy requested by a hook in this loop waits for the next
  // flush, unlike object destroys, which are drained until none are left.
  comps.swap(componentsToDestroy_);
  for (Component* c : comps) {
    Handle<Component> h(c);
    if (!h) continue;
    GameObject* g = c->owner_;
    // The same order as in DestroyNow: off the hook lists, OnDisable, OnDestroy, out of every
    // list, and only then freed by the erase from its owner.
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      GoDead(c);
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyPending_ = true;
    ForgetComponents({c});
    std::erase(pendingStart_, c);
    std::erase(pendingWake_, c);
    auto& list = g->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
  }
  // Delayed destroys whose time has come.
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (time_.time >= delayedDestroy_[i].at) {
      if (GameObject* g = delayedDestroy_[i].go.Get()) toDestroy_.push_back(g);
      // The last entry fills the gap and i stays put, so the moved entry is checked next.
      delayedDestroy_[i] = delayedDestroy_.back();
      delayedDestroy_.pop_back();
    } else {
      ++i;
    }
  }
  // Objects: OnDestroy hooks may destroy more, so loop until quiet.
  while (!toDestroy_.empty()) {
    // An object queued twice is destroyed once, as the handle or the pending flag stops the second
    // attempt.
    std::vector<Handle<GameObject>> batch(toDestroy_.begin(), toDestroy_.end());
    toDestroy_.clear();
    for (auto& h : batch)
      if (GameObject* g = h.Get())
        if (!g->destroyPending_) DestroyNow(g);
  }
  // Step calls this after its component walks, so moving entries and renumbering slots disturbs no
  // index in use.
  if (componentsHaveHoles_) CompactComponents();
  fixedHooks_.Compact();
  updateHooks_.Compact();
  lateHooks_.Compact();
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Only roots move; a child goes with its root.
  while (go->transform_.parent()) go = go->transform_.parent()->gameObject();
  if (go->scene_ == persistent_) return;
  // Must come before scene_ changes, since RemoveRoot looks in the list of the scene the object
  // still points to.
  RemoveRoot(go);
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = persistent_;
    for (Transform* k : g->transform_.children()) stack.push_back(k->gameObject());
  }
  persistent_->roots_.push_back(go);
}

// Visits active objects depth first, scenes and children in order, until `f` returns true.
template <class F>
GameObject* Engine::FindActive(F&& f) const {
  for (auto& s : scenes_)
    for (GameObject* r : s->roots_) {
      std::vector<GameObject*> stack{r};
      while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an object here skips its whole subtree, because its children are never pushed.
        if (!g->activeInHierarchy() || g->destroyPending_) continue;
        if (f(g)) return g;
        auto& kids = g->transform_.children();
        // Pushed in reverse so that the first child is popped first, which gives the documented
        // order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
      }
    }
  return nullptr;
}

// Inactive objects are not found. Among equal names the first in walk order wins, and the
// persistent scene is searched before the others.
GameObject* Engine::Find(const std::string& name) const {
  return FindActive([&](GameObject* g) { return g->name() == name; });
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  FindActive([&](GameObject* g) {
    if (g->tag() == tag) out.push_back(g);
    // Never stopping the search makes FindActive visit every active object.
    return false;
  });
  return out;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

// --- scenes ---

Scene* Engine::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(nextSceneHandle_++, name));
  Scene* s = scenes_.back().get();
  s->loaded_ = true;
  // A new scene takes over as the active one only when there is none; otherwise BuildScene
  // decides.
  if (!activeScene_) activeScene_ = s;
  return s;
}

Scene* Engine::GetSceneByName(const std::string& name) const {
  // If two loaded scenes share a name, the one created earlier is returned.
  for (auto& s : scenes_)
    if (s.get() != persistent_ && s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s.get() != persistent_) out.push_back(s.get());
  return out;
}

void Engine::UnloadSceneNow(Scene* s) {
  // A copy, because DestroyNow removes each root from s->roots_ as it goes.
  std::vector<GameObject*> roots = s->roots_;
  for (GameObject* r : roots) DestroyNow(r);
  // The systems are told once the scene's objects are gone but while the Scene itself still
  // exists, so the reference they get is valid during the call.
  ForEachSystem([s](EngineSystem& sys) { sys.OnSceneUnloaded(*s); });
  if (activeScene_ == s) activeScene_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; });
  if (it != scenes_.end()) scenes_.erase(it);
  // Falls back to the oldest remaining scene. If only the persistent one is left there is no
  // active scene, and CreateGameObject makes one on demand.
  if (!activeScene_)
    for (auto& o : scenes_)
      if (o.get() != persistent_) {
        activeScene_ = o.get();
        break;
      }
}

Scene* Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  // Read before anything is unloaded, so a scene whose data cannot be loaded leaves the current
  // scenes in place.
  auto data = SceneLoader::LoadSceneData(name);
  return data ? BuildScene(name, mode, *data) : nullptr;
}

Scene* Engine::BuildScene(const std::string& name, LoadSceneMode mode, const Json& data) {
  if (mode == LoadSceneMode::Single) {
    // Single mode replaces every loaded scene but not the persistent one: with A and HUD loaded,
    // loading B unloads both and makes B active. Additive mode leaves an existing active scene as
    // it is.
    std::vector<Scene*> old = loadedScenes();
    for (Scene* s : old) UnloadSceneNow(s);
  }
  Scene* s = CreateScene(name);
  if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = s;
  SceneLoader::Build(data, *s);
  Log::Info("scene loaded: ", name);
  Trace::Event("scene_load", {{"scene", name}, {"additive", mode == LoadSceneMode::Additive}});
  for (auto& cb : sceneLoaded) cb(*s);
  return s;
}

void Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
  // Nothing loads here; the request is carried out at the end of a frame, after that frame's
  // destroys. Having no operation object is what marks it as a plain load.
  sceneRequests_.push_back({name, mode, nullptr, 0, nullptr});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  sceneRequests_.push_back({name, mode, op, 0, nullptr});
  return op;
}

void Engine::UnloadScene(const std::string& name) {
  if (Scene* s = GetSceneByName(name)) UnloadSceneNow(s);
}

// A background load reads and parses the data in one frame, then waits for activation, then
// builds the scene at the end of a frame.
void Engine::ProcessSceneRequests() {
  if (sceneRequests_.empty()) return;
  std::vector<SceneRequest> keep;
  std::vector<SceneRequest> reqs;
  // Requests made by hooks while a scene is being built land in the emptied list and wait for the
  // next frame, ahead of the kept ones appended below.
  reqs.swap(sceneRequests_);
  for (auto& r : reqs) {
    if (!r.op) {
      LoadSceneNow(r.name, r.mode);
      continue;
    }
    if (r.stage == 0) {
      r.data = SceneLoader::LoadSceneData(r.name);
      // isDone is set on failure as well as on success, so a caller that polls it must also look
      // at failed.
      if (!r.data) {
        r.op->failed = true;
        r.op->isDone = true;
        r.op->progress = 1;
        continue;
      }
      // Progress rests at 0.9 until the scene is built. Even with activation allowed, the build
      // comes no earlier than the next frame's end.
      r.op->progress = 0.9f;
      r.stage = 1;
      keep.push_back(std::move(r));
      continue;
    }
    if (!r.op->allowSceneActivation) {
      keep.push_back(std::move(r));
      continue;
    }
    BuildScene(r.name, r.mode, *r.data);
    // The operation is marked finished before the callback, so the callback sees it in its final
    // state.
    r.op->progress = 1;
    r.op->isDone = true;
    if (r.op->completed) r.op->completed();
  }
  for (auto& k : keep) sceneRequests_.push_back(std::move(k));
}

// --- frame ---

template <class F>
void Engine::ForEachComponent(F&& f) {
  // New components attached during the walk run from the next phase on.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    // A component destroyed earlier in the walk leaves a null here.
    Component* c = components_[i];
    if (c && c->started_ && c->enableCalled_ && !c->destroyPending_) f(c);
  }
}

// Components attached during a walk have newer places and run from the next phase on.
template <void (Component::*Hook)(), std::uint8_t Empty>
void Engine::WalkHook(HookList& list) {
  // The first function runs the hook, and the second reports that the base version has run,
  // meaning there is nothing to call. An override that calls the base hook sets that bit too, so
  // overrides must not do so.
  list.Walk(
      [](Component* c) {
        if (c->started_ && c->enableCalled_ && !c->destroyPending_)
          Guarded(c,
                  Empty == Component::kNoUpdate        ? "Update"
                  : Empty == Component::kNoFixedUpdate ? "FixedUpdate"
                                                       : "LateUpdate",
                  [c] { (c->*Hook)(); });
      },
      [](Component* c) { return (c->emptyHooks_ & Empty) != 0; });
}

void Engine::CallPendingStarts() {
  // Repeats until no entry is left, so components enabled by a Start get their own Start in the
  // same call.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (c->started_ || c->destroyPending_) continue;
      // Dropped without being marked started; enabling it later queues it again.
      if (!c->enableCalled_) continue;  // disabled again before its first frame
      c->started_ = true;
      Guarded(c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::Step(double unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  TimeState& t = time_;
  t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  t.realtimeSinceStartup += unscaledDelta;
  t.unscaledTime += unscaledDelta;
  // The cap applies before the time scale. With a cap of 0.1 and a scale of 2, a hitch of 0.5
  // seconds gives a deltaTime of 0.2, while the unscaled clocks take the full 0.5.
  float dt = static_cast<float>(std::min<double>(unscaledDelta, t.maximumDeltaTime)) * t.timeScale;
  t.deltaTime = dt;
  t.time += dt;

  ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
  // Ahead of the fixed steps and Update, whose walks skip components that have not started.
  CallPendingStarts();

  fixedAccumulator_ += dt;
  int steps = 0;
  // Whole fixed steps are taken and the rest carried over: at 0.02 per step, a frame of 0.05 runs
  // two and keeps 0.01. The small tolerance stops rounding error from putting off a step that is
  // just due.
  while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime && steps < config_.maxFixedStepsPerFrame) {
    t.inFixedStep = true;
    WalkHook<&Component::FixedUpdate, Component::kNoFixedUpdate>(fixedHooks_);
    // The systems step after the FixedUpdate hooks, so they work with what those hooks set in this
    // same step.
    ForEachSystem([&t](EngineSystem& s) { s.FixedStep(t.fixedDeltaTime); });
    t.inFixedStep = false;
    t.fixedTime += t.fixedDeltaTime;
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
    // Objects created during this step get their Start before the next step's FixedUpdate.
    CallPendingStarts();
  }
  // With a limit of 5 and steps of 0.02, a frame of 0.2 leaves 0.1 over, which is cut to 0.01.
  if (steps == config_.maxFixedStepsPerFrame && fixedAccumulator_ > t.fixedDeltaTime)
    fixedAccumulator_ = t.fixedDeltaTime * 0.5;  // drop the backlog rather than spiral

  WalkHook<&Component::Update, Component::kNoUpdate>(updateHooks_);
  ForEachSystem([](EngineSystem& s) { s.Update(); });
  // Lets components created during Update start in time for this frame's LateUpdate.
  CallPendingStarts();
  WalkHook<&Component::LateUpdate, Component::kNoLateUpdate>(lateHooks_);
  ForEachSystem([](EngineSystem& s) { s.LateUpdate(); });
  ForEachSystem([](EngineSystem& s) { s.Render(); });

  // Destroys come before scene loads, so objects queued this frame are gone before a new scene is
  // built. The new scene's components get their Start in the next frame.
  FlushDestroyed();
  ProcessSceneRequests();
  ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
  ++t.frameCount;
}

void Engine::StepFrames(int frames, double unscaledDelta) {
  // A quit request is noticed between frames; the frame that made it runs to its end.
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(unscaledDelta);
}

void Engine::StepSeconds(double seconds, double unscaledDelta) {
  // Rounded to the nearest whole frame: 0.1 seconds at 0.03 per frame is 3.33 and runs 3.
  // unscaledDelta must be above zero, as it is the divisor.
  int frames = static_cast<int>(seconds / unscaledDelta + 0.5);
  StepFrames(frames, unscaledDelta);
}

void Engine::SendApplicationPause(bool paused) {
  // Goes through components_ in attach order and reaches only those that are started and enabled.
  ForEachComponent([paused](Component* c) {
    Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  });
}
void Engine::SendApplicationFocus(bool focused) {
  ForEachComponent([focused](Component* c) {
    Guarded(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
  });
}
// One failing quit hook must not cost the others theirs (the save is written on quit).
void Engine::SendApplicationQuit() {
  ForEachComponent([](Component* c) { Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

void Engine::HookFailed(Component* c, const char* hook, const char* what) {
  std::string path;
  // Climbs from the object to its root and puts each name in front, giving a path such as
  // "Canvas/Panel/Button".
  for (const Transform* t = &c->transform(); t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  const std::string& type = c->typeName();
  Log::Error(type.empty() ? "a component" : type, " on \"", path, "\" threw in ", hook, ": ", what,
             "; it is disabled");
  Trace::Event("hook_failed", {{"component", type}, {"object", path}, {"hook", hook}});
  // Its OnDisable runs too; a second throw there changes nothing more.
  try {
    c->SetEnabled(false);
  } catch (...) {
  }
}

// --- scope ---

EngineScope::EngineScope(EngineConfig config) : engine_(std::make_unique<Engine>(std::move(config))) {}
// Once this engine is gone, the newest one still alive becomes current again, so scopes can nest.
EngineScope::~EngineScope() {
  engine_.reset();
}

}  // namespace vp
