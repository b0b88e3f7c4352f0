/*
 * Keeps a list of copies for each template and hands out a hidden one before making another. Both
 * GetPooledObject forms turn their template into a key and go through Get, which reuses or
 * creates. Releasing merely hides a copy, so being inactive is the only mark of a free one: code
 * that hides a pooled object for its own reasons gives it back as well. The lists hold handles, so
 * copies destroyed elsewhere are noticed and dropped during a later search.
 */
#include "world/CSCObjectPool.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

CSCObjectPool::~CSCObjectPool() {
  Instance.Release(this);
}

void CSCObjectPool::Serialize(vp::Fields& f) {
  f("initialPool", initialPool);
}

void CSCObjectPool::Awake() {
  // One pool for the whole app: a second one (a scene reloaded) goes away.
  if (!Instance.Claim(this)) return;
  // Copies are made as children of the pool, so keeping this object across scene loads keeps them
  // too.
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
  for (const PoolEntry& e : initialPool) CreatePool(e.prefab, e.count);
}

std::string CSCObjectPool::Key(vp::GameObject* original) {
  // Index and generation, so a later object in the same slot never shares the key.
  vp::ObjectId id = original->id();
  return "object:" + std::to_string(id.index) + ":" + std::to_string(id.generation);
}

CSCObjectPool::List& CSCObjectPool::ListFor(const std::string& key) {
  auto it = lists_.find(key);
  if (it != lists_.end()) return it->second;
  // The limit is only reported; the new list is made all the same.
  if (keys_.size() >= kKeyCapacity) vp::Log::Error("CSCObjectPool: more than ", kKeyCapacity, " templates");
  keys_.push_back(key);
  // References into an unordered_map survive later insertions, so Get can hold its list even if
  // making a copy brings in another template.
  List& list = lists_[key];
  list.reserve(16);
  return list;
}

template <class Make>
vp::GameObject* CSCObjectPool::Get(const std::string& key, vp::Vec2 position, float rotation,
                                   bool forceInstantiate, Make make) {
  List& list = ListFor(key);
  if (!forceInstantiate) {
    // Walks backwards so that erasing does not disturb the entries still to come: removing index 3
    // of 5 shifts only index 4, already visited.
    for (size_t i = list.size(); i-- > 0;) {
      vp::GameObject* go = list[i].Get();
      if (!go || go->isDestroying()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (!go->activeSelf()) {
        // Placed before it is shown, so code that runs on activation finds the new position. Both
        // values are local to the copy's parent.
        go->transform().SetLocalPosition(position);
        go->transform().SetLocalRotation(rotation);
        go->SetActive(true);
        return go;
      }
    }
  }
  vp::GameObject* go = make();
  if (!go) return nullptr;
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalRotation(rotation);
  // Also just a report; the copy is still recorded and returned.
  if (list.size() >= kListCapacity)
    vp::Log::Error("CSCObjectPool: more than ", kListCapacity, " copies of ", key);
  list.emplace_back(go);
  return go;
}

vp::GameObject* CSCObjectPool::GetPooledObject(const vp::PrefabRef& prefab, vp::Vec2 position, float rotation,
                                               bool forceInstantiate) {
  if (prefab.empty()) return nullptr;
  return Get(Key(prefab), position, rotation, forceInstantiate,
             [&] { return vp::Instantiate(prefab, gameObject() ? &transform() : nullptr); });
}

vp::GameObject* CSCObjectPool::GetPooledObject(vp::GameObject* original, vp::Vec2 position, float rotation,
                                               bool forceInstantiate) {
  // Tested before Key, which reads the object's id.
  if (!original) return nullptr;
  return Get(Key(original), position, rotation, forceInstantiate,
             [&] { return vp::Instantiate(original, gameObject() ? &transform() : nullptr); });
}

void CSCObjectPool::CreatePool(const vp::PrefabRef& prefab, int count) {
  for (int i = 0; i < count; ++i) {
    // Forced, because the copy released in the previous round would otherwise be found and
    // returned again, and a count of 5 would leave a single copy.
    vp::GameObject* go = GetPooledObject(prefab, {}, 0, true);
    if (!go) {
      vp::Log::Error("CSCObjectPool: cannot make a copy of prefab ", prefab.name);
      return;
    }
    ReleasePooledObject(go);
  }
}

void CSCObjectPool::CreatePool(vp::GameObject* original, int count) {
  for (int i = 0; i < count; ++i) {
    vp::GameObject* go = GetPooledObject(original, {}, 0, true);
    if (!go) return;
    ReleasePooledObject(go);
  }
}

void CSCObjectPool::ReleasePooledObject(vp::GameObject* go, bool destroy) {
  if (!go) return;
  // The handle stays in its list until a search in Get meets it and erases it.
  if (destroy)
    vp::Engine::Get().Destroy(go);
  else
    go->SetActive(false);
}

std::vector<vp::GameObject*> CSCObjectPool::Active(const std::string& key) const {
  std::vector<vp::GameObject*> out;
  auto it = lists_.find(key);
  if (it == lists_.end()) return out;
  // Being const, this passes over dead entries without erasing them.
  for (const auto& h : it->second)
    if (vp::GameObject* go = h.Get(); go && !go->isDestroying() && go->activeSelf()) out.push_back(go);
  return out;
}

std::vector<vp::GameObject*> CSCObjectPool::GetActivePooledList(const vp::PrefabRef& prefab) const {
  return Active(Key(prefab));
}

std::vector<vp::GameObject*> CSCObjectPool::GetActivePooledList(vp::GameObject* original) const {
  return Active(Key(original));
}

int CSCObjectPool::GetActiveBulletsCount() const {
  int n = 0;
  // Adds up the shown copies of every template, whatever they are, and builds a temporary list for
  // each key, so it is costly to call each frame.
  for (const std::string& k : keys_) n += static_cast<int>(Active(k).size());
  return n;
}
