// The per-type searches (FindObjectsOfType) and the system slots are caches: they must answer
// exactly what a fresh look would, whatever came and went in between and whichever engine asks.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

using namespace vp;

namespace {

class Animal : public Component {};
class Bird : public Animal {};
class Stone : public Component {};

class Counter : public EngineSystem {
 public:
  int value = 0;
};

// What the searches must give: the live components of a type, in the order they were attached.
struct Expected {
  std::vector<Handle<Component>> all;  // attach order
  template <class T>
  std::vector<Component*> Of() const {
    std::vector<Component*> out;
    for (const auto& h : all)
      if (Component* c = h.Get(); c && dynamic_cast<T*>(c)) out.push_back(c);
    return out;
  }
};

template <class T>
std::vector<Component*> Found() {
  std::vector<Component*> out;
  for (T* t : Engine::Get().FindObjectsOfType<T>(true)) out.push_back(t);
  return out;
}

void ExpectSame(const Expected& e, const std::string& when) {
  EXPECT_EQ(Found<Animal>(), e.Of<Animal>()) << when;
  EXPECT_EQ(Found<Bird>(), e.Of<Bird>()) << when;
  EXPECT_EQ(Found<Stone>(), e.Of<Stone>()) << when;
}

}  // namespace

TEST(TypeSearch, FollowsEveryAttachAndRemovalInAttachOrder) {
  EngineScope scope;
  Engine& engine = Engine::Get();
  Expected e;
  std::vector<Handle<GameObject>> objects;
  std::mt19937 rng(11);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  // Searches asked between the changes, so the lists are brought up to date piece by piece:
  // appends only, removals before and after a search, holes left until the frame's end.
  for (int round = 0; round < 300; ++round) {
    std::string when = "round " + std::to_string(round);
    int op = static_cast<int>(pick(7));
    if (op <= 2 || objects.empty()) {
      GameObject* g = engine.CreateGameObject("g" + std::to_string(round));
      objects.emplace_back(g);
      for (size_t k = pick(3) + 1; k > 0; --k) {
        size_t kind = pick(3);
        Component* c = kind == 0   ? static_cast<Component*>(g->AddComponent<Animal>())
                       : kind == 1 ? static_cast<Component*>(g->AddComponent<Bird>())
                                   : static_cast<Component*>(g->AddComponent<Stone>());
        e.all.emplace_back(c);
      }
    } else if (op == 3) {
      // A child, so a removal takes a subtree.
      GameObject* parent = objects[pick(objects.size())].Get();
      if (parent) {
        GameObject* g = engine.CreateGameObject("child", &parent->transform());
        objects.emplace_back(g);
        e.all.emplace_back(g->AddComponent<Bird>());
      }
    } else if (op == 4) {
      if (GameObject* g = objects[pick(objects.size())].Get()) engine.DestroyImmediate(g);
    } else if (op == 5) {
      if (GameObject* g = objects[pick(objects.size())].Get()) {
        engine.Destroy(g);
        engine.Step(1.0 / 60);  // gone (and the holes closed) at the frame's end
      }
    } else {
      // One component of an object goes, the object stays.
      if (GameObject* g = objects[pick(objects.size())].Get())
        if (Component* c = g->GetComponent<Animal>()) {
          engine.Destroy(c);
          engine.Step(1.0 / 60);
        }
    }
    // Not every round looks: some changes pile up before the next search.
    if (pick(3) != 0) ExpectSame(e, when);
  }
  ExpectSame(e, "at the end");
  EXPECT_FALSE(e.Of<Animal>().empty());
}

TEST(TypeSearch, ATypeFirstSearchedLateSeesWhatCameBefore) {
  EngineScope scope;
  Engine& engine = Engine::Get();
  GameObject* g = engine.CreateGameObject("g");
  Stone* s = g->AddComponent<Stone>();
  EXPECT_EQ(Found<Animal>(), std::vector<Component*>{});
  engine.Step(1.0 / 60);
  EXPECT_EQ(Found<Stone>(), std::vector<Component*>{s});
}

TEST(SystemSlots, EachEngineGetsItsOwnSystem) {
  // Alternating engines and an engine made after another one ended: each asks for its own.
  auto a = std::make_unique<EngineScope>();
  Counter* ca = a->engine().System<Counter>();
  ca->value = 1;
  auto b = std::make_unique<EngineScope>();
  Counter* cb = b->engine().System<Counter>();
  EXPECT_NE(ca, cb);
  EXPECT_EQ(cb->value, 0);
  cb->value = 2;
  EXPECT_EQ(a->engine().System<Counter>(), ca);
  EXPECT_EQ(b->engine().System<Counter>(), cb);
  EXPECT_EQ(a->engine().FindSystem<Counter>()->value, 1);
  EXPECT_EQ(b->engine().FindSystem<Counter>()->value, 2);
  b.reset();
  a.reset();
  // A new engine has none yet, even where an old one stood in memory.
  EngineScope c;
  EXPECT_EQ(c.engine().FindSystem<Counter>(), nullptr);
  Counter* cc = c.engine().System<Counter>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->value, 0);
  EXPECT_EQ(c.engine().FindSystem<Counter>(), cc);
}
