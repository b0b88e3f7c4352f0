/*
 * Turns scene and prefab JSON into live objects in two passes. The first walks the node tree,
 * merges prefab data under the nodes that name it, creates the objects and attaches their
 * components. The second lets the queued components read their fields, so a reference may point to
 * an object that stands later in the file. A Builder carries the id scopes, the queue and the
 * problem list of one run, while the cache of parsed prefabs is shared by all runs until it is
 * cleared. Bad content is logged and collected, and building goes on with what is still usable.
 */
#include "platform/core/SceneLoader.h"

#include <map>
#include <unordered_map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

// The node being built is depth 0 and the test is "greater than", so a chain of 17 prefab names is
// followed and the 18th is refused.
constexpr int kMaxPrefabDepth = 16;
// Objects inside objects; a prefab that holds itself as a child stops here too.
constexpr int kMaxObjectDepth = 64;
constexpr int kContentVersion = 1;
// A scene or prefab file bigger than this is not content of ours.
constexpr std::uintmax_t kMaxContentBytes = 64u << 20;

// The entries are shared pointers, so a caller still reading a prefab keeps its data alive when
// the cache is cleared.
std::map<std::string, std::shared_ptr<const Json>>& PrefabCache() {
  static std::map<std::string, std::shared_ptr<const Json>> c;
  return c;
}

// Tries the name with ".json" before the bare name. Every failure ends in null, and a parsed
// document whose top level is not an object counts as one.
std::shared_ptr<const Json> LoadData(const std::string& path) {
  auto file = Resources::Find(path, {".json", ""});
  if (!file) {
    Log::Error("content not found: ", path);
    return nullptr;
  }
  auto text = ReadFile(*file, kMaxContentBytes);
  if (!text) return nullptr;
  auto j = ParseJson(*text, file->string());
  if (!j) return nullptr;
  if (!j->is_object()) {
    Log::Error(file->string(), ": expected a JSON object");
    return nullptr;
  }
  // A newer version is only logged; the data is still returned. The comparison is made on doubles,
  // so 1.5 counts as newer than 1.
  if (j->contains("version") && (*j)["version"].is_number() &&
      (*j)["version"].get<double>() > kContentVersion)
    Log::Error(file->string(), ": content version ", (*j)["version"].dump(),
               " is newer than this build reads");
  return std::make_shared<const Json>(std::move(*j));
}

// `problems` may be null, as it is by default for BuildObject and Resolve; the message is then
// only logged.
void Problem(std::vector<std::string>* problems, const std::string& msg) {
  Log::Error(msg);
  if (problems) problems->push_back(msg);
}

// Merges a node's overrides onto the data of its prefab chain.
// With `ownChildren` false the node's own children are left out (the builder walks them where
// they are, so a deep tree is never copied level by level).
bool MergeNode(const Json& node, Json& out, const std::string& where, std::vector<std::string>* problems,
               int depth, bool ownChildren = true) {
  if (!node.is_object()) {
    Problem(problems, where + ": object node is not a JSON object");
    return false;
  }
  // Recursion goes down to the last prefab of the chain first, where `out` is reset, and each
  // level then lays its own keys on top while returning. With a prefab root of {tag: "x",
  // position: [0,0]} and a node giving position [5,0], the result has tag "x" and position [5,0].
  // All failures are found on the way down, so `out` is still untouched when false is returned.
  if (node.contains("prefab") && node["prefab"].is_string()) {
    std::string name = node["prefab"].get<std::string>();
    if (depth > kMaxPrefabDepth) {
      Problem(problems, where + ": prefab \"" + name + "\" nests too deep (a cycle?)");
      return false;
    }
    auto prefab = SceneLoader::LoadPrefabData(name);
    if (!prefab) {
      Problem(problems, where + ": unknown prefab \"" + name + "\"");
      return false;
    }
    const Json& root = prefab->contains("root") ? (*prefab)["root"] : *prefab;
    // `ownChildren` is not passed on, so it takes its default of true: only the outermost node can
    // leave its children out, and those of the prefabs are always merged.
    if (!MergeNode(root, out, "Prefabs/" + name, problems, depth + 1)) return false;
  } else {
    out = Json::object();
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& k = it.key();
    // These two keys are dropped, so a merged node names no prefab and cannot be expanded a second
    // time.
    if (k == "prefab" || k == "version") continue;
    if (k == "components") {
      if (!it->is_array()) {
        Problem(problems, where + ": \"components\" must be a list");
        continue;
      }
      Json& comps = out["components"];
      if (!comps.is_array()) comps = Json::array();
      // Marks the components this node has already overridden, so that each takes at most one
      // entry. If the prefab has two of type T and the node lists three, the first two entries
      // merge in order and the third is added.
      std::vector<bool> used(comps.size(), false);
      for (const Json& c : *it) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          Problem(problems, where + ": component without a \"type\"");
          continue;
        }
        bool merged = false;
        for (size_t i = 0; i < comps.size(); ++i)
          if (!used[i] && comps[i]["type"] == c["type"]) {
            // Fields are replaced whole: an object or list given here takes the place of the old
            // one and is not merged into it.
            for (auto f = c.begin(); f != c.end(); ++f) comps[i][f.key()] = *f;
            used[i] = true;
            merged = true;
            break;
          }
        if (!merged) {
          comps.push_back(c);
          // An added component is marked as used too, so a later entry of the same type in this
          // node becomes another component instead of overwriting this one.
          used.push_back(true);
        }
      }
    } else if (k == "children") {
      if (!it->is_array()) {
        Problem(problems, where + ": \"children\" must be a list");
        continue;
      }
      if (!ownChildren) continue;
      Json& kids = out["children"];
      if (!kids.is_array()) kids = Json::array();
      for (const Json& c : *it) kids.push_back(c);
    } else {
      out[k] = *it;
    }
  }
  return true;
}

// Maps ids, or names where a node has no id, to objects. A lookup that fails here goes on to the
// parent scope, so a prefab's own ids hide equal ones outside it.
class Scope : public ReferenceScope {
 public:
  explicit Scope(const Scope* parent) : parent_(parent) {}
  GameObject* Resolve(const std::string& id) const override {
    auto it = ids_.find(id);
    // An id found here ends the search even if its object is gone by now; the parent is not asked
    // in its place.
    if (it != ids_.end()) return it->second.Get();
    return parent_ ? parent_->Resolve(id) : nullptr;
  }
  // emplace leaves an existing entry alone, so among duplicate ids the object added first wins.
  void Add(const std::string& id, GameObject* go) { ids_.emplace(id, Handle<GameObject>(go)); }

 private:
  const Scope* parent_;
  std::unordered_map<std::string, Handle<GameObject>> ids_;
};

// A component waiting for its fields. `data` points into the document held by `keepAlive`, which
// is either the caller's copy or the merged node of a prefab instance.
struct PendingFields {
  Handle<Component> component;
  const Json* data;
  std::shared_ptr<const Json> keepAlive;
  std::string where;
  const Scope* scope;
};

struct Builder {
  std::vector<std::string>* problems;
  // Scopes are held by pointer because children and pending entries keep raw pointers to them: the
  // vector may grow without moving them, and they live until the Builder is gone.
  std::vector<std::unique_ptr<Scope>> scopes;
  std::vector<PendingFields> pending;

  Scope* NewScope(const Scope* parent) {
    scopes.push_back(std::make_unique<Scope>(parent));
    return scopes.back().get();
  }

  // A node without a prefab is used where it is; only the checks of a merge are made.
  bool CheckPlainNode(const Json& node, const std::string& where) {
    if (!node.is_object()) {
      Problem(problems, where + ": object node is not a JSON object");
      return false;
    }
    // String values were taken by the prefab branch of BuildNode, so a "prefab" key seen here has
    // the wrong type. It is reported and the node is built as a plain one.
    if (node.contains("prefab")) Problem(problems, where + ": \"prefab\" must be a prefab name");
    if (node.contains("components")) {
      const Json& comps = node["components"];
      if (!comps.is_array())
        Problem(problems, where + ": \"components\" must be a list");
      else
        for (const Json& c : comps)
          if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Problem(problems, where + ": component without a \"type\"");
    }
    if (node.contains("children") && !node["children"].is_array())
      Problem(problems, where + ": \"children\" must be a list");
    return true;
  }

  // `owner` keeps the memory of `rawNode` alive (the objects keep it as their source data).
  GameObject* Build(const Json& rawNode, const std::shared_ptr<const Json>& owner, Transform* parent,
                    const std::string& where, Scope* scope, int depth) {
    // Root nodes are depth 0, so depths 0 to 64 are built and a node at 65 is dropped with
    // everything below it.
    if (depth > kMaxObjectDepth) {
      Problem(problems, where + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                            " levels; the deeper ones are skipped");
      return nullptr;
    }
    // Children come through here as well, so an exception in one is caught at its own level and
    // its siblings and parent still get built.
    try {
      return BuildNode(rawNode, owner, parent, where, scope, depth);
    } catch (const std::exception& e) {
      // A value of a shape no check foresaw: this object stops here, the rest of the file builds.
      Problem(problems, where + ": " + e.what() + "; the object is left incomplete");
      return nullptr;
    }
  }

  GameObject* BuildNode(const Json& rawNode, const std::shared_ptr<const Json>& owner, Transform* parent,
                        const std::string& where, Scope* scope, int depth) {
    const bool fromPrefab =
        rawNode.is_object() && rawNode.contains("prefab") && rawNode["prefab"].is_string();
    std::shared_ptr<const Json> keep = owner;
    const Json* nodePtr = &rawNode;
    if (fromPrefab) {
      auto merged = std::make_shared<Json>();
      // The node's own children are left out of the merge and built from `rawNode` further down.
      if (!MergeNode(rawNode, *merged, where, problems, 0, false)) return nullptr;
      keep = merged;
      nodePtr = merged.get();
    } else if (!CheckPlainNode(rawNode, where)) {
      return nullptr;
    }
    const Json& node = *nodePtr;
    const std::string prefabName = fromPrefab ? rawNode["prefab"].get<std::string>() : std::string();
    // A prefab instance gets its own id scope for what the prefab itself references.
    Scope* own = fromPrefab ? NewScope(scope) : scope;
    // The name comes from the node, else from the prefab's root through the merge, else it is the
    // prefab's name, or "GameObject" for a plain node.
    std::string name = fromPrefab ? prefabName : std::string("GameObject");
    if (node.contains("name")) {
      if (node["name"].is_string())
        name = node["name"].get<std::string>();
      else
        Problem(problems, where + "/" + name + ": \"name\" must be a text, not " + node["name"].dump());
    }
    std::string at = where + "/" + name;
    Engine& e = Engine::Get();
    GameObject* go = e.CreateGameObject(name, parent);
    // Rebuilt from the node as written (its prefab merged again), as a copy of the object.
    go->SetSourceData(std::shared_ptr<const void>(owner, &rawNode));
    // An object is listed under its id if it has one, and under its name only if not. A prefab
    // instance is listed both in its own scope and in the surrounding one, so objects outside can
    // refer to it. Two instances that both inherit the id "coin" compete for it outside, and the
    // first built keeps it there.
    if (node.contains("id") && node["id"].is_string()) {
      own->Add(node["id"].get<std::string>(), go);
      if (own != scope) scope->Add(node["id"].get<std::string>(), go);
    } else {
      own->Add(name, go);
      if (own != scope) scope->Add(name, go);
    }
    // A node may rename the instance, but references written inside the prefab still use the old
    // id. If the prefab's root is "coin" and the node says "c1", both lead to this object in the
    // inner scope, while the outer one knows only "c1".
    if (own != scope) {
      // Inside the prefab its root keeps the id (or name) the prefab gave it.
      if (auto prefab = SceneLoader::LoadPrefabData(prefabName)) {
        const Json& root = prefab->contains("root") ? (*prefab)["root"] : *prefab;
        if (root.contains("id") && root["id"].is_string())
          own->Add(root["id"].get<std::string>(), go);
        else if (root.contains("name") && root["name"].is_string())
          own->Add(root["name"].get<std::string>(), go);
      }
    }
    if (node.contains("tag") && node["tag"].is_string()) go->SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) {
      const Json& l = node["layer"];
      if (l.is_number()) {
        // Only 0 to 31 are accepted. A number outside that range, or one JsonInt gives no value
        // for, is reported and the layer is left as it was.
        auto idx = JsonInt(l);
        if (idx && *idx >= 0 && *idx < 32)
          go->SetLayer(*idx);
        else
          Problem(problems, at + ": layer " + l.dump() + " is out of range");
      } else if (l.is_string()) {
        int idx = Layers::NameToLayer(l.get<std::string>());
        if (idx < 0)
          Problem(problems, at + ": unknown layer \"" + l.get<std::string>() + "\"");
        else
          go->SetLayer(idx);
      }
    }
    Fields placement(node, at);
    Vec2 pos, scale{1, 1};
    float rot = 0;
    placement("position", pos)("rotation", rot)("scale", scale);
    for (auto& err : placement.errors())
      if (problems) problems->push_back(err);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalRotation(rot);
    go->transform().SetLocalScale(scale);
    // A key that BuildNode learns to read must be added here too, or it is reported as unknown.
    // For an instance the merged node is checked, so a stray key in a prefab is reported for each
    // instance.
    static const std::set<std::string> kNodeKeys{"id",       "name",     "tag",    "layer",      "active",
                                                 "position", "rotation", "scale",  "components", "children",
                                                 "prefab",   "version",  "comment"};
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!kNodeKeys.count(it.key())) Problem(problems, at + ": unknown key \"" + it.key() + "\"");

    if (node.contains("components") && node["components"].is_array())
      for (const Json& c : node["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;  // reported
        std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::Create(type);
        if (!comp) {
          Problem(problems, at + ": unknown component type \"" + type + "\"");
          continue;
        }
        // The enabled state is set before the component is attached, so the object receives it in
        // its final state.
        if (c.contains("enabled") && c["enabled"].is_boolean()) comp->SetEnabled(c["enabled"].get<bool>());
        Component* raw = go->Attach(std::move(comp));
        // Reading fields now would miss objects not yet created, so the component is only queued.
        // The handle lets FillFields skip it if it has been destroyed by then.
        pending.push_back({Handle<Component>(raw), &c, keep, at + "/" + type, own});
      }
    // The prefab's children (in the merged node), then the node's own, each where it lies.
    if (fromPrefab && node.contains("children") && node["children"].is_array())
      for (const Json& child : node["children"]) Build(child, keep, &go->transform(), at, own, depth + 1);
    // These children share the instance's scope: they can refer to the prefab's ids, but their own
    // ids are not listed in the surrounding scope.
    if (rawNode.contains("children") && rawNode["children"].is_array())
      for (const Json& child : rawNode["children"]) Build(child, owner, &go->transform(), at, own, depth + 1);
    // Done last, when components and children are in place. Only an explicit false has an effect.
    if (node.contains("active") && node["active"].is_boolean() && !node["active"].get<bool>())
      go->SetActive(false);
    return go;
  }

  // Needs the whole tree built and the scopes complete. Components are served in the order they
  // were attached, an object's own before those of its children.
  void FillFields() {
    // Keys of a component entry that are not fields: BuildNode has already used "type" and
    // "enabled", and "comment" is for the content's writer.
    static const std::set<std::string> kComponentKeys{"type", "enabled", "comment"};
    for (auto& p : pending) {
      Component* c = p.component.Get();
      if (!c) continue;
      Fields f(*p.data, p.where, p.scope);
      try {
        c->Serialize(f);
      } catch (const std::exception& e) {
        Problem(problems, p.where + ": " + e.what() + "; the remaining fields keep their defaults");
      }
      for (auto& err : f.errors())
        if (problems) problems->push_back(err);
      for (auto& k : f.UnknownKeys(kComponentKeys))
        Problem(problems, p.where + ": field \"" + k + "\" is not a field of " + c->typeName());
    }
  }
};

}  // namespace

// Scene data is not cached; each call reads and parses the file again.
std::shared_ptr<const Json> SceneLoader::LoadSceneData(const std::string& name) {
  return LoadData("Scenes/" + name);
}

std::shared_ptr<const Json> SceneLoader::LoadPrefabData(const std::string& name) {
  auto& cache = PrefabCache();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto data = LoadData("Prefabs/" + name);
  // Only a successful load is stored, so a missing prefab is searched for, and logged, each time
  // it is asked for.
  if (data) cache[name] = data;
  return data;
}

void SceneLoader::ClearCache() {
  PrefabCache().clear();
}

std::vector<std::string> SceneLoader::Build(const Json& data, Scene& scene, const std::string& where) {
  std::vector<std::string> problems;
  Engine& e = Engine::Get();
  Scene* previous = e.activeScene();
  // Root nodes are built with a null parent and so land in the active scene, which is why `scene`
  // must be active before the first object is created.
  e.SetActiveScene(&scene);
  std::string at = where.empty() ? "Scenes/" + scene.name() : where;
  e.BeginConstruction();
  Builder b{&problems, {}, {}};
  Scope* root = b.NewScope(nullptr);
  if (data.is_object() && data.contains("objects") && data["objects"].is_array()) {
    // One copy the objects can keep as their source data.
    auto owned = std::make_shared<const Json>(data["objects"]);
    for (const Json& node : *owned) b.Build(node, owned, nullptr, at, root, 0);
  } else {
    Problem(&problems, at + ": no \"objects\" list");
  }
  b.FillFields();
  e.EndConstruction();
  // Objects of the build go into `scene`; which scene stays active is the caller's choice
  // (an additive load keeps the one that was active).
  if (previous && previous != &scene && e.GetSceneByName(previous->name()) == previous)
    e.SetActiveScene(previous);
  return problems;
}

// Each call starts a scope without a parent, so ids resolve only among the objects of this build,
// not among those already in the scene.
GameObject* SceneLoader::BuildObject(const Json& node, Transform* parent, const std::string& where,
                                     std::vector<std::string>* problems) {
  Engine& e = Engine::Get();
  e.BeginConstruction();
  Builder b{problems, {}, {}};
  Scope* root = b.NewScope(nullptr);
  // The objects keep pointers into this copy as their source data, so the caller's node may go
  // away after the call.
  auto owned = std::make_shared<const Json>(node);
  GameObject* go = b.Build(*owned, owned, parent, where, root, 0);
  b.FillFields();
  e.EndConstruction();
  return go;
}

// Only the chain of the node itself is merged. Its children are included as written, and those
// that name a prefab keep that reference.
std::shared_ptr<const Json> SceneLoader::Resolve(const Json& node, const std::string& where,
                                                 std::vector<std::string>* problems) {
  auto out = std::make_shared<Json>();
  if (!MergeNode(node, *out, where, problems, 0)) return nullptr;
  return out;
}

GameObject* Instantiate(const PrefabRef& prefab, Vec2 position, float rotation, Transform* parent) {
  GameObject* go = Instantiate(prefab, parent);
  if (go) {
    // World values, set once the build has ended: while components read their fields, the object
    // still has the placement its data gave it.
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
  }
  return go;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  if (prefab.empty()) {
    Log::Error("Instantiate: empty prefab reference");
    return nullptr;
  }
  // A node with nothing but the prefab name overrides nothing, so the instance is exactly what the
  // prefab describes.
  Json node = {{"prefab", prefab.name}};
  return SceneLoader::BuildObject(node, parent, "Prefabs/" + prefab.name);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  if (auto src = original->sourceData()) {
    // The cast relies on BuildNode storing a pointer to the Json node as source data; any other
    // type stored there would break it.
    const Json& node = *static_cast<const Json*>(src.get());
    GameObject* go = SceneLoader::BuildObject(node, parent, "Instantiate(" + original->name() + ")");
    if (go) {
      // Renamed after the build, so references by name inside the copy still find it under the
      // name in its data. Copying "Coin" gives "Coin(Clone)", and copying that gives
      // "Coin(Clone)(Clone)".
      go->SetName(original->name() + "(Clone)");
      // The position in the data is relative to the original's parent, which a copy without a
      // parent lacks, so it takes the original's world position. With a parent at (10,0),
      // unrotated and unscaled, and a local (1,0), the copy stands at (11,0).
      if (!parent) go->transform().SetLocalPosition(original->transform().position());
    }
    return go;
  }
  // An object without source data has nothing to rebuild from, so the copy gets no components,
  // children or placement from the original.
  GameObject* go = Engine::Get().CreateGameObject(original->name() + "(Clone)", parent);
  go->SetTag(original->tag());
  go->SetLayer(original->layer());
  return go;
}

GameObject* Instantiate(GameObject* original, Vec2 position, float rotation, Transform* parent) {
  GameObject* go = Instantiate(original, parent);
  if (go) {
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
  }
  return go;
}

}  // namespace vp
