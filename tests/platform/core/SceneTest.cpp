/*
 * Loads fixture scenes into a live engine and compares the objects that come out with expected
 * values. SetUp registers the component types, empties the scene cache and the shared call log,
 * and only then starts the engine, so a test begins with nothing loaded. From there a test loads a
 * scene, at once or through a queued request that needs a Step, and looks objects up by name.
 * Failures are read from the log through a temporary sink, since a failed load otherwise shows
 * only as a null result or a missing object.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

using namespace vp;
using coretest::CallLog;
using coretest::Everything;
using coretest::Mood;
using coretest::Recorder;

namespace {
struct SceneFixture : ::testing::Test {
  void SetUp() override {
    // Scene data names components by text, so the names must be in the registry before a test
    // builds a scene.
    coretest::RegisterTestComponents();
    SceneLoader::ClearCache();
    // The log is a process-wide static. Lines left by an earlier test, including those written
    // while its engine shut down, would otherwise satisfy a later search.
    CallLog().clear();
    scope = std::make_unique<EngineScope>(coretest::FixtureConfig());
  }
  void TearDown() override { scope.reset(); }
  std::unique_ptr<EngineScope> scope;
};

// Collects error lines while alive.
struct ErrorCapture {
  std::vector<std::string> lines;
  // The sink that was active before, put back by the destructor. Nested captures must therefore
  // end in reverse order of creation.
  Log::Sink old;
  ErrorCapture() {
    // The sink holds this, so the object must stay where it is while installed. Nothing is
    // forwarded to the old sink: lines below Error are dropped for the capture's lifetime.
    old = Log::SetSink([this](LogLevel l, std::string_view s) {
      if (l == LogLevel::Error) lines.emplace_back(s);
    });
  }
  ~ErrorCapture() { Log::SetSink(old); }
  // Matches a substring, so a test states only the telling part of a message and not its full
  // wording.
  bool Has(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST_F(SceneFixture, FieldsOfEveryKindAreFilledFromData) {
  ErrorCapture errors;
  Scene* s = Engine::Get().LoadSceneNow("Basic");
  ASSERT_NE(s, nullptr);
  // The streamed front() is evaluated only when the check fails, and then the vector has at least
  // one line, so it is never called on an empty one.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
  auto* e = Engine::Get().Find("All")->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->count, 3);
  EXPECT_FLOAT_EQ(e->speed, 2.5f);
  EXPECT_DOUBLE_EQ(e->big, 1e10);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->text, "chuối");
  EXPECT_EQ(e->mood, Mood::Angry);
  EXPECT_EQ(e->moodByNumber, Mood::Sleepy);
  EXPECT_EQ(e->where, Vec2(4, -5));
  // A channel of 128 out of 255 is about 0.502; the tolerance leaves room for float rounding.
  EXPECT_NEAR(e->tint.g, 128 / 255.0f, 1e-4);
  EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e->moods, (std::vector<Mood>{Mood::Sleepy, Mood::Calm}));
  ASSERT_EQ(e->stats.size(), 2u);
  EXPECT_EQ(e->stats[0].hp, 5);
  EXPECT_FLOAT_EQ(e->stats[0].speed, 1.5f);
  EXPECT_EQ(e->stats[1].hp, 7);
  GameObject* hero = Engine::Get().Find("Hero");
  EXPECT_EQ(e->target.Get(), hero);
  // A handle to a component must lead to the component on the same object that target names, not
  // to a separate copy.
  EXPECT_EQ(e->recorder.Get(), hero->GetComponent<Recorder>());
  EXPECT_EQ(e->child.Get(), Engine::Get().Find("Hand"));
  EXPECT_EQ(e->spawn.name, "Crate");
  // The flag was stored during Awake. The target check above would pass even if references were
  // filled in later, so only this one proves the order.
  EXPECT_TRUE(e->targetSetAtAwake);
  // Placement.
  EXPECT_EQ(hero->tag(), "Player");
  EXPECT_NEAR(Engine::Get().Find("Hand")->transform().position().y, 4, 1e-4);
}

TEST_F(SceneFixture, PrefabInstanceMergesOverridesAndResolvesItsOwnIds) {
  Engine::Get().LoadSceneNow("Basic");
  GameObject* box = Engine::Get().Find("Box1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->tag(), "Box") << "kept from the prefab";
  EXPECT_EQ(box->GetComponents<Recorder>().size(), 1u) << "same-type component merged, not added";
  EXPECT_EQ(box->GetComponent<Recorder>()->label, "box1");
  // The lookup starts at this box because other crate instances carry a Lid too, and a search by
  // name over the whole engine could not tell them apart.
  auto* lid = box->transform().Find("Lid")->gameObject()->GetComponent<Everything>();
  EXPECT_EQ(lid->target.Get(), box) << "@Crate inside the prefab names this instance";
  EXPECT_NEAR(box->transform().Find("Lid")->position().x, 10, 1e-4);
}

TEST_F(SceneFixture, InstantiatePrefabAndCloneMakeIndependentCopies) {
  Engine::Get().LoadSceneNow("Basic");
  GameObject* a = Instantiate(PrefabRef{"Crate"}, Vec2{3, 4});
  GameObject* b = Instantiate(PrefabRef{"Crate"}, Vec2{5, 4});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Both lids come from the same prefab data, so a reference resolved once and shared would make
  // one of these two checks fail.
  EXPECT_EQ(a->transform().Find("Lid")->gameObject()->GetComponent<Everything>()->target.Get(), a);
  EXPECT_EQ(b->transform().Find("Lid")->gameObject()->GetComponent<Everything>()->target.Get(), b);
  // This overload copies a live object instead of prefab data. The child count below shows that
  // the copy takes the hierarchy along.
  GameObject* clone = Instantiate(Engine::Get().Find("Hero"), Vec2{0, 0});
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Hero(Clone)");
  EXPECT_NE(clone->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(clone->transform().childCount(), 1);
}

TEST_F(SceneFixture, InactiveObjectsWakeOnlyWhenActivated) {
  Engine::Get().LoadSceneNow("Basic");
  auto has = [](const std::string& s) {
    return std::find(CallLog().begin(), CallLog().end(), s) != CallLog().end();
  };
  EXPECT_TRUE(has("hero:Awake"));
  EXPECT_FALSE(has("sleeping:Awake"));
  EXPECT_EQ(Engine::Get().Find("Sleeping"), nullptr) << "Find skips inactive objects";
  // The scene's own Find does reach inactive objects, which is why it is used here in place of the
  // engine's.
  Engine::Get().activeScene()->Find("Sleeping")->SetActive(true);
  // No Step runs in between: Awake has to happen inside SetActive.
  EXPECT_TRUE(has("sleeping:Awake"));
}

TEST_F(SceneFixture, BrokenContentIsReportedAndTheRestStillLoads) {
  ErrorCapture errors;
  auto data = SceneLoader::LoadSceneData("Broken");
  ASSERT_TRUE(data);
  Scene* s = Engine::Get().CreateScene("Broken");
  // Loading is split into reading and building here because Build returns the list of problems,
  // which the one-call load does not hand out.
  auto problems = SceneLoader::Build(*data, *s);
  EXPECT_TRUE(errors.Has("unknown component type \"NoSuchComponent\""));
  EXPECT_TRUE(errors.Has("field \"count\": expected a number"));
  EXPECT_TRUE(errors.Has("unknown value \"Furious\""));
  EXPECT_TRUE(errors.Has("field \"speeed\" is not a field of Everything"));
  EXPECT_TRUE(errors.Has("unresolved reference \"@nobody\""));
  EXPECT_TRUE(errors.Has("unknown prefab \"Missing\""));
  EXPECT_TRUE(errors.Has("nests too deep"));
  // One problem for each of the seven messages above; the lower bound lets a single mistake
  // produce more than one report.
  EXPECT_GE(problems.size(), 7u);
  EXPECT_NE(s->Find("E"), nullptr);
  EXPECT_EQ(s->Find("E")->GetComponent<Recorder>()->label, "survivor");
}

TEST_F(SceneFixture, MissingOrTruncatedSceneLoadsNothingAndKeepsTheCurrentOne) {
  ErrorCapture errors;
  Engine::Get().LoadSceneNow("Basic");
  EXPECT_EQ(Engine::Get().LoadSceneNow("Truncated"), nullptr);
  EXPECT_EQ(Engine::Get().LoadSceneNow("DoesNotExist"), nullptr);
  EXPECT_TRUE(errors.Has("Truncated"));
  EXPECT_TRUE(errors.Has("Scenes/DoesNotExist"));
  // Both failed loads would have replaced the scene, so a load must be known to be good before the
  // current scene is given up.
  EXPECT_NE(Engine::Get().Find("Hero"), nullptr);
}

TEST_F(SceneFixture, SingleLoadReplacesAdditiveKeepsAndPersistentObjectsSurvive) {
  Engine::Get().LoadSceneNow("Basic");
  GameObject* keeper = Engine::Get().CreateGameObject("Keeper");
  Engine::Get().DontDestroyOnLoad(keeper);
  // A handle turns false once its object is destroyed. A raw pointer would dangle after the second
  // load and could not be tested.
  Handle<GameObject> hero(Engine::Get().Find("Hero"));
  Engine::Get().LoadScene("Second", LoadSceneMode::Additive);
  EXPECT_EQ(Engine::Get().Find("Other"), nullptr) << "switches wait for the end of the frame";
  Engine::Get().Step(0.016);
  EXPECT_NE(Engine::Get().Find("Other"), nullptr);
  EXPECT_EQ(Engine::Get().activeScene()->name(), "Basic") << "an additive load keeps the active scene";
  EXPECT_TRUE(hero);
  // Without a mode the load is a single one: it removes the hero and the Basic scene but not the
  // object marked to survive.
  Engine::Get().LoadScene("Second");
  Engine::Get().Step(0.016);
  EXPECT_FALSE(hero);
  EXPECT_NE(Engine::Get().Find("Keeper"), nullptr);
  EXPECT_EQ(Engine::Get().activeScene()->name(), "Second");
}

TEST_F(SceneFixture, BackgroundLoadWaitsForActivation) {
  Engine::Get().LoadSceneNow("Basic");
  auto op = Engine::Get().LoadSceneAsync("Second");
  // Set before a frame runs, so the load has no chance to activate ahead of the checks.
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed = [&] { completed = true; };
  Engine::Get().StepFrames(10);
  // Progress stops at 0.9 while activation is held back; the last tenth stands for the switch
  // itself.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(Engine::Get().Find("Hero"), nullptr);
  op->allowSceneActivation = true;
  // One frame is enough once activation is allowed: the data was ready, and the switch, isDone and
  // the callback all fall within this Step.
  Engine::Get().Step(0.016);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(Engine::Get().Find("Hero"), nullptr);
  EXPECT_NE(Engine::Get().Find("Other"), nullptr);
  auto bad = Engine::Get().LoadSceneAsync("DoesNotExist");
  Engine::Get().Step(0.016);
  // A failed load still counts as done, so code that waits on isDone does not wait forever and has
  // to look at failed as well.
  EXPECT_TRUE(bad->isDone);
  EXPECT_TRUE(bad->failed);
}
