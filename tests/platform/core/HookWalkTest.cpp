// The per-frame walks call live components in attach order, whatever is switched on, off or
// added while a walk runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/HookList.h"

using namespace vp;

namespace {

std::vector<std::string>& Order() {
  static std::vector<std::string> o;
  return o;
}

// Logs its Update; may switch others on or off, or add one, from inside it.
class Ticker : public Component {
 public:
  std::string name;
  std::vector<Component*> enable, disable;
  bool spawn = false;
  void Update() override {
    Order().push_back(name);
    for (Component* c : enable) c->SetEnabled(true);
    for (Component* c : disable) c->SetEnabled(false);
    enable.clear();
    disable.clear();
    if (spawn) {
      spawn = false;
      auto* t = Engine::Get().CreateGameObject("late")->AddComponent<Ticker>();
      t->name = "late";
    }
  }
};

// No per-frame hooks at all.
class Quiet : public Component {};

Ticker* Make(const std::string& name) {
  auto* t = Engine::Get().CreateGameObject(name)->AddComponent<Ticker>();
  t->name = name;
  return t;
}

}  // namespace

TEST(HookWalk, LiveComponentsRunInAttachOrderThroughSwitchesAndAdds) {
  EngineScope scope;
  Order().clear();
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  Ticker* c = Make("c");
  Ticker* d = Make("d");
  b->SetEnabled(false);
  d->SetEnabled(false);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c"}));

  // c switches on b (already passed: next frame) and d (still ahead: this frame), and a
  // switched-off-and-on a keeps its first place.
  Order().clear();
  c->enable = {b, d};
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c"}))
      << "d was switched on ahead of the walk but has not started yet";
  Order().clear();
  a->SetEnabled(false);
  a->SetEnabled(true);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c", "d"}));

  // Switched off by an earlier one in the same walk: skipped at once; one added during the
  // walk runs from the next frame on.
  Order().clear();
  a->disable = {c};
  b->spawn = true;
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "d"}));
  Order().clear();
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "d", "late"}));

  // An inactive object drops out and comes back in its place.
  Order().clear();
  b->gameObject()->SetActive(false);
  Engine::Get().Step(1.0 / 60);
  b->gameObject()->SetActive(true);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "d", "late", "a", "b", "d", "late"}));
}

TEST(HookWalk, ComponentsWithoutAHookLeaveTheWalksAndDestroyedOnesAreGone) {
  EngineScope scope;
  Order().clear();
  for (int i = 0; i < 50; ++i) Engine::Get().CreateGameObject("q")->AddComponent<Quiet>();
  Ticker* a = Make("a");
  Make("b");
  EXPECT_EQ(Engine::Get().updateWalkSize(), 52u);
  Engine::Get().Step(1.0 / 60);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(Engine::Get().updateWalkSize(), 2u) << "the quiet ones were called once and left";
  Engine::Get().Destroy(a->gameObject());
  Order().clear();
  Engine::Get().Step(1.0 / 60);  // a is destroyed at the end of this frame
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(Engine::Get().updateWalkSize(), 1u);
}

TEST(HookList, InsertDuringAWalkKeepsItExact) {
  // Components are only addresses here; the walk never touches them.
  std::vector<Component*> c(5);
  for (size_t i = 0; i < c.size(); ++i) c[i] = reinterpret_cast<Component*>(0x1000 + 0x10 * i);
  HookList list;
  for (size_t i : {0u, 2u, 4u}) list.Insert(c[i], i + 1);
  std::vector<Component*> seen;
  list.Walk(
      [&](Component* x) {
        seen.push_back(x);
        if (x == c[2]) {
          list.Insert(c[1], 2);  // before the walk's place: not this time
          list.Insert(c[3], 4);  // after it: this time
          list.Remove(c[4], 5);
        }
      },
      [](Component*) { return false; });
  EXPECT_EQ(seen, (std::vector<Component*>{c[0], c[2], c[3]}));
  list.Compact();
  EXPECT_EQ(list.size(), 4u);
  EXPECT_TRUE(list.Contains(c[1], 2));
  EXPECT_FALSE(list.Contains(c[4], 5));
}
