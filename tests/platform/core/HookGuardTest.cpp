// One component whose hook throws is logged once with its type and object path, switched off,
// and the frame and the rest of the scene go on; the quit hooks of the others still run.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

using namespace vp;

namespace {

// Throws from the hook named in `throwIn` on the frame given (0: every frame).
class Faulty : public Component {
 public:
  std::string throwIn;
  int updates = 0;
  void Serialize(Fields& f) override { f("throwIn", throwIn); }
  void Start() override { Maybe("Start"); }
  void Update() override {
    ++updates;
    Maybe("Update");
  }
  void FixedUpdate() override { Maybe("FixedUpdate"); }
  void LateUpdate() override { Maybe("LateUpdate"); }
  void OnApplicationQuit() override { Maybe("OnApplicationQuit"); }

 private:
  void Maybe(const char* hook) {
    if (throwIn == hook) throw std::runtime_error("bad wiring");
  }
};

// Counts its frames and whether its quit hook ran (where the save would be written).
class Steady : public Component {
 public:
  int updates = 0;
  bool quitSeen = false;
  void Update() override { ++updates; }
  void OnApplicationQuit() override { quitSeen = true; }
};

struct Capture {
  std::vector<std::string> errors;
  Log::Sink old;
  Capture() {
    old = Log::SetSink([this](LogLevel l, std::string_view s) {
      if (l == LogLevel::Error) errors.emplace_back(s);
    });
  }
  ~Capture() { Log::SetSink(old); }
};

// Before, inside and after the faulty one, so the walk is seen to go on past it.
Json SceneWith(const std::string& hook) {
  return Json::parse(R"({"version": 1, "objects": [
    {"name": "First", "components": [{"type": "Steady"}]},
    {"name": "Level", "children": [
      {"name": "Crate", "components": [{"type": "Faulty", "throwIn": ")" +
                     hook + R"("}, {"type": "Steady"}]}]},
    {"name": "Last", "components": [{"type": "Steady"}]}]})");
}

}  // namespace

TEST(HookGuard, AThrowingHookDisablesOnlyItsComponentAndTheFrameGoesOn) {
  ComponentRegistry::Register<Faulty>("Faulty");
  ComponentRegistry::Register<Steady>("Steady");
  for (const char* hook : {"Update", "Start", "FixedUpdate", "LateUpdate"}) {
    SCOPED_TRACE(hook);
    Capture log;
    EngineScope scope;
    Engine& e = Engine::Get();
    Scene* s = e.CreateScene("Guard");
    ASSERT_TRUE(SceneLoader::Build(SceneWith(hook), *s).empty());
    e.StepFrames(30, 1.0 / 30);
    EXPECT_EQ(e.time().frameCount, 30) << "the run finished its frames";

    ASSERT_EQ(log.errors.size(), 1u) << "one line, then the component is off";
    const std::string& line = log.errors[0];
    EXPECT_NE(line.find("Faulty"), std::string::npos) << line;
    EXPECT_NE(line.find("\"Level/Crate\""), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("threw in ") + hook), std::string::npos) << line;
    EXPECT_NE(line.find("bad wiring"), std::string::npos) << line;

    GameObject* crate = s->Find("Level")->transform().Find("Crate")->gameObject();
    auto* faulty = crate->GetComponent<Faulty>();
    EXPECT_FALSE(faulty->enabled());
    EXPECT_LE(faulty->updates, 1) << "not called again once it threw";
    for (GameObject* g : {s->Find("First"), crate, s->Find("Last")})
      EXPECT_EQ(g->GetComponent<Steady>()->updates, 30) << g->name() << " kept its frames";
  }
}

TEST(HookGuard, AThrowingQuitHookLeavesTheOthersTheirs) {
  ComponentRegistry::Register<Faulty>("Faulty");
  ComponentRegistry::Register<Steady>("Steady");
  Capture log;
  EngineScope scope;
  Engine& e = Engine::Get();
  Scene* s = e.CreateScene("Guard");
  ASSERT_TRUE(SceneLoader::Build(SceneWith("OnApplicationQuit"), *s).empty());
  e.StepFrames(2, 1.0 / 30);
  e.SendApplicationQuit();
  EXPECT_EQ(log.errors.size(), 1u);
  GameObject* crate = s->Find("Level")->transform().Find("Crate")->gameObject();
  for (GameObject* g : {s->Find("First"), crate, s->Find("Last")})
    EXPECT_TRUE(g->GetComponent<Steady>()->quitSeen) << g->name();
}
