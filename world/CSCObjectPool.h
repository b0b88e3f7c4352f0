#pragma once
// Persistent pool of spawned effects and actors: released copies are hidden and handed out again.
// A template is a prefab (content) or an object made in code; its identity is the pool key.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

struct PoolEntry {
  vp::PrefabRef prefab;
  int count = 0;
  void Serialize(vp::Fields& f) { f("prefab", prefab)("count", count); }
};

class CSCObjectPool : public vp::Component {
 public:
  static inline vp::InstanceSlot<CSCObjectPool> Instance;  // one for the app (InstanceSlot.h)
  static constexpr int kChildCapacity = 3000;
  static constexpr size_t kKeyCapacity = 256, kListCapacity = 1024;

  ~CSCObjectPool() override;
  void Serialize(vp::Fields& f) override;
  void Awake() override;

  void CreatePool(const vp::PrefabRef& prefab, int count);
  void CreatePool(vp::GameObject* original, int count);
  vp::GameObject* GetPooledObject(const vp::PrefabRef& prefab, vp::Vec2 position, float rotation,
                                  bool forceInstantiate = false);
  vp::GameObject* GetPooledObject(vp::GameObject* original, vp::Vec2 position, float rotation,
                                  bool forceInstantiate = false);
  void ReleasePooledObject(vp::GameObject* go, bool destroy = false);
  // The template's shown copies; empty when it has no list or none is shown.
  std::vector<vp::GameObject*> GetActivePooledList(const vp::PrefabRef& prefab) const;
  std::vector<vp::GameObject*> GetActivePooledList(vp::GameObject* original) const;
  int GetActiveBulletsCount() const;

  std::vector<PoolEntry> initialPool;

 private:
  using List = std::vector<vp::Handle<vp::GameObject>>;
  static std::string Key(const vp::PrefabRef& prefab) { return "prefab:" + prefab.name; }
  static std::string Key(vp::GameObject* original);
  List& ListFor(const std::string& key);
  template <class Make>
  vp::GameObject* Get(const std::string& key, vp::Vec2 position, float rotation, bool forceInstantiate,
                      Make make);
  std::vector<vp::GameObject*> Active(const std::string& key) const;

  std::vector<std::string> keys_;
  std::unordered_map<std::string, List> lists_;
};
