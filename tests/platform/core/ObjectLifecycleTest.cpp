/*
 * Drives small components through an engine stepped by hand and checks the order of their hooks,
 * when destruction takes effect, how messages travel and how transforms combine. Recorder
 * components write their hook calls to one shared log, so tests that read it clear it first. Each
 * test opens an EngineScope before using Engine::Get(), and many changes are followed by a step
 * because destruction waits for the end of a frame.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"

using namespace vp;
using coretest::CallLog;
using coretest::Recorder;

namespace {

// Creates one object in each of its first three updates, labelled s0 to s2, so the engine gains
// objects while it is walking its components.
class Spawner : public Component {
 public:
  int made = 0;
  void Update() override {
    // Adding and destroying objects from inside Update must be safe.
    if (made < 3) {
      GameObject* g = Engine::Get().CreateGameObject("spawned");
      g->AddComponent<Recorder>()->label = "s" + std::to_string(made++);
    }
  }
};

// Destroys its victims and then its own object from inside Update. Victims are held by handle, so
// one that is already gone is skipped instead of being reached through a dangling pointer.
class SelfDestroyer : public Component {
 public:
  std::vector<Handle<GameObject>> victims;
  void Update() override {
    for (auto& v : victims)
      if (v) Engine::Get().Destroy(v.Get());
    Engine::Get().Destroy(gameObject());
  }
};

class Listener : public Component {
 public:
  int power = 0;
  void Awake() override {
    // The argument must hold exactly an int; with another type any_cast throws.
    Listen("ChangePower", [this](const MessageArg& a) { power += std::any_cast<int>(a); });
  }
};

}  // namespace

TEST(ObjectLifecycle, HooksRunInOrderAndStartBeforeFirstUpdate) {
  EngineScope scope;
  CallLog().clear();
  GameObject* g = Engine::Get().CreateGameObject("g");
  auto* r = g->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent, before a single step; Start waits for the first
  // frame.
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(CallLog().back(), "r:Start");
  EXPECT_EQ(r->updates, 1);
  g->SetActive(false);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(r->updates, 1) << "inactive objects are not updated";
  // Switching the object on logs a second OnEnable, and disabling the component logs a second
  // OnDisable. The destroy below therefore adds OnDestroy alone, as the component is already
  // disabled.
  g->SetActive(true);
  r->SetEnabled(false);
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(r->updates, 1);
  Engine::Get().Destroy(g);
  EXPECT_TRUE(Handle<GameObject>(g)) << "destroy waits for the end of the frame";
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable",
                                                 "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

TEST(ObjectLifecycle, InactiveParentDefersAwakeUntilActivated) {
  EngineScope scope;
  CallLog().clear();
  GameObject* parent = Engine::Get().CreateGameObject("parent");
  parent->SetActive(false);
  GameObject* child = Engine::Get().CreateGameObject("child", &parent->transform());
  child->AddComponent<Recorder>()->label = "c";
  EXPECT_TRUE(CallLog().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // Activating the parent runs the child's Awake and OnEnable within the call, without a step.
  parent->SetActive(true);
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

// One destroy must empty the handle to the object and the handle to its component alike.
TEST(ObjectLifecycle, HandlesEmptyAfterDestroyAndSlotReuseDoesNotRevive) {
  EngineScope scope;
  GameObject* a = Engine::Get().CreateGameObject("a");
  Handle<GameObject> ha(a);
  Handle<Recorder> hr(a->AddComponent<Recorder>());
  Engine::Get().Destroy(a);
  Engine::Get().Step(0.016);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hr);
  // New objects may reuse the slot; the old handle must stay empty.
  for (int i = 0; i < 10; ++i) Engine::Get().CreateGameObject("b");
  EXPECT_FALSE(ha);
  EXPECT_EQ(ha.Get(), nullptr);
}

TEST(ObjectLifecycle, CreateAndDestroyDuringIteration) {
  EngineScope scope;
  CallLog().clear();
  Engine::Get().CreateGameObject("spawner")->AddComponent<Spawner>();
  GameObject* v1 = Engine::Get().CreateGameObject("v1");
  v1->AddComponent<Recorder>()->label = "v1";
  GameObject* v2 = Engine::Get().CreateGameObject("v2");
  v2->AddComponent<Recorder>()->label = "v2";
  auto* d = Engine::Get().CreateGameObject("destroyer")->AddComponent<SelfDestroyer>();
  // v1 is listed twice on purpose. Destruction waits for the end of the frame, so its handle is
  // still valid the second time and the engine gets two requests for one object.
  d->victims = {Handle<GameObject>(v1), Handle<GameObject>(v2), Handle<GameObject>(v1)};
  // Five frames leave room for the three that spawn and for the destruction at the end of the
  // first.
  Engine::Get().StepFrames(5);
  EXPECT_EQ(Engine::Get().Find("v1"), nullptr);
  EXPECT_EQ(Engine::Get().Find("destroyer"), nullptr);
  EXPECT_EQ(Engine::Get().FindGameObjectsWithTag("Untagged").size(), 4u);  // spawner + 3 spawned
  int destroyed = 0;
  // Adds 1 for each matching line. The spawned recorders are still alive, so the count comes from
  // v1 and v2.
  for (auto& l : CallLog()) destroyed += l.find(":OnDestroy") != std::string::npos;
  EXPECT_EQ(destroyed, 2) << "each victim destroyed exactly once";
}

TEST(ObjectLifecycle, DestroyParentDestroysChildrenChildrenFirst) {
  EngineScope scope;
  CallLog().clear();
  GameObject* p = Engine::Get().CreateGameObject("p");
  p->AddComponent<Recorder>()->label = "p";
  GameObject* c = Engine::Get().CreateGameObject("c", &p->transform());
  c->AddComponent<Recorder>()->label = "c";
  Handle<GameObject> hc(c);
  Engine::Get().Step(0.016);
  // Drops the startup hooks so that the log holds the teardown alone.
  CallLog().clear();
  Engine::Get().Destroy(p);
  Engine::Get().Step(0.016);
  EXPECT_FALSE(hc);
  // The child is finished completely before the parent's OnDisable, so a parent's hooks never run
  // ahead of its child's.
  EXPECT_EQ(CallLog(),
            (std::vector<std::string>{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
}

TEST(ObjectLifecycle, DelayedDestroyUsesScaledTime) {
  EngineScope scope;
  // Held by handle because the object disappears during the test and a plain pointer would dangle.
  Handle<GameObject> g(Engine::Get().CreateGameObject("g"));
  Engine::Get().Destroy(g.Get(), 1.0f);
  Engine::Get().StepSeconds(0.9);
  EXPECT_TRUE(g);
  Time::SetTimeScale(0);
  Engine::Get().StepSeconds(5);
  EXPECT_TRUE(g) << "paused time holds a delayed destroy";
  Time::SetTimeScale(1);
  // Scaled time reaches 0.9 + 0 + 0.2 = 1.1 s, past the 1 s delay; the 5 s at scale 0 added
  // nothing.
  Engine::Get().StepSeconds(0.2);
  EXPECT_FALSE(g);
}

TEST(ObjectLifecycle, SendAndBroadcastMessage) {
  EngineScope scope;
  GameObject* p = Engine::Get().CreateGameObject("p");
  auto* lp = p->AddComponent<Listener>();
  GameObject* c = Engine::Get().CreateGameObject("c", &p->transform());
  auto* lc = c->AddComponent<Listener>();
  // SendMessage stays on the object itself and returns whether a listener took the message.
  EXPECT_TRUE(p->SendMessage("ChangePower", 2));
  EXPECT_EQ(lp->power, 2);
  EXPECT_EQ(lc->power, 0);
  // Broadcast includes the sender and goes down to its children: the parent rises from 2 to 5, the
  // child from 0 to 3.
  p->BroadcastMessage("ChangePower", 3);
  EXPECT_EQ(lp->power, 5);
  EXPECT_EQ(lc->power, 3);
  EXPECT_FALSE(p->SendMessage("NobodyListens"));
}

TEST(Transform, WorldPlacementThroughParents) {
  EngineScope scope;
  GameObject* p = Engine::Get().CreateGameObject("p");
  p->transform().SetLocalPosition({10, 0});
  p->transform().SetLocalRotation(90);
  p->transform().SetLocalScale({2, 2});
  GameObject* c = Engine::Get().CreateGameObject("c", &p->transform());
  c->transform().SetLocalPosition({1, 0});
  // Scale applies first, then rotation, then position: (1, 0) becomes (2, 0), turns by 90 degrees
  // to (0, 2) and moves to (10, 2).
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 2, 1e-4);
  EXPECT_NEAR(c->transform().rotation(), 90, 1e-4);
  // Moving the parent moves the (cached) child.
  p->transform().SetPosition({0, 0});
  EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
  // Re-parenting keeps the world placement.
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(c->transform().position().y, 2, 1e-4);
  // With no parent left, the scale of 2 has to be carried by the child itself.
  EXPECT_NEAR(c->transform().lossyScale().x, 2, 1e-4);
  EXPECT_EQ(p->transform().childCount(), 0);
  // Round trip of InverseTransformPoint.
  Vec2 w = p->transform().TransformPoint({0.3f, -0.7f});
  Vec2 l = p->transform().InverseTransformPoint(w);
  EXPECT_NEAR(l.x, 0.3f, 1e-4);
  EXPECT_NEAR(l.y, -0.7f, 1e-4);
}

TEST(Transform, ChildrenKeepOrderAndFindByPath) {
  EngineScope scope;
  GameObject* root = Engine::Get().CreateGameObject("root");
  for (const char* n : {"a", "b", "c"}) Engine::Get().CreateGameObject(n, &root->transform());
  // Child 1 is b, which makes the path b/deep.
  Engine::Get().CreateGameObject("deep", root->transform().GetChild(1));
  EXPECT_EQ(root->transform().GetChild(2)->gameObject()->name(), "c");
  // Moving c to the front shifts the others, giving c, a, b. The path lookup below goes by name,
  // so b is still found at its new index.
  root->transform().GetChild(2)->SetSiblingIndex(0);
  EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name(), "c");
  ASSERT_NE(root->transform().Find("b/deep"), nullptr);
  EXPECT_EQ(root->transform().Find("b/nothing"), nullptr);
}

// Two engines are alive at once and the newer is current. Ending the older must leave that one in
// place, and ending the last leaves none.
TEST(EngineScopes, EndingOutOfOrderLeavesTheNewestCurrent) {
  auto a = std::make_unique<EngineScope>();
  auto b = std::make_unique<EngineScope>();
  Engine* eb = &b->engine();
  a.reset();  // the older one ends first
  ASSERT_TRUE(Engine::Exists());
  EXPECT_EQ(&Engine::Get(), eb);
  b.reset();
  EXPECT_FALSE(Engine::Exists());
}
