/*
 * Plays animation clips loaded from JSON and checks that they move, tint and switch objects at the
 * right times, then checks that a follower closes in on its target. Tests that play a clip build a
 * small object tree through Build, start the clip by name, by trigger or by enabling the animator,
 * step the engine by a set frame length and compare the objects with values worked out by hand.
 * Bad clip data is judged through the log, and properties added by other modules through a
 * component defined here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/SmoothFollow.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenSystem.h"

using namespace vp;
using tweentest::Make;
using tweentest::Tint;

namespace {

// Pop mixes several value forms: a lone number spread over both scale axes, arrays, an x/y object,
// a hex colour and booleans. Its rotation keys are listed last first, so they must be put in time
// order to play correctly. Spin gives no duration, so its length comes from its last key, 2 s.
const char* kClips = R"({
  "defaultClip": "",
  "clips": [
    {"name": "Pop", "duration": 1, "tracks": [
      {"path": "", "property": "scale", "keys": [{"t": 0, "value": 0}, {"t": 0.5, "value": [1.2, 1.2]},
                                                  {"t": 1, "value": [1, 1]}]},
      {"path": "", "property": "rotation", "keys": [{"t": 1, "value": 90}, {"t": 0, "value": 0}]},
      {"path": "", "property": "localPosition", "keys": [{"t": 0, "value": {"x": 0, "y": 0}},
                                                          {"t": 1, "value": [2, 4]}]},
      {"path": "Glow", "property": "alpha", "keys": [{"t": 0, "value": 0}, {"t": 1, "value": 1}]},
      {"path": "Glow/Spark", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 0.5, "value": true}]},
      {"path": "Glow/Spark", "property": "color", "keys": [{"t": 0, "value": "#ff0000"}, {"t": 1, "value": [0, 0, 1, 0.5]}]}
    ]},
    {"name": "Spin", "loop": true, "tracks": [
      {"path": "", "property": "rotation", "keys": [{"t": 0, "value": 0}, {"t": 2, "value": 360}]}]},
    {"name": "PageIn", "trigger": "TriPlay", "duration": 0.5, "tracks": [
      {"path": "", "property": "position", "keys": [{"t": 0, "value": [-10, 0]}, {"t": 0.5, "value": [0, 0]}]}]}
  ]
})";

// Borrowed pointers into the tree Star, Glow, Spark. The names form the track paths, and an empty
// path means Star, which carries the animator.
struct Rig {
  GameObject* root;
  Tint* glow;
  GameObject* spark;
  Tint* sparkTint;
  ClipAnimator* anim;
};

// Clips and time mode are set before EndConstruction, because enabling the animator starts the
// default clip and must find them in place.
Rig Build(const char* json, bool unscaled = false) {
  Rig r{};
  Engine& e = Engine::Get();
  e.BeginConstruction();
  r.root = e.CreateGameObject("Star");
  GameObject* glow = e.CreateGameObject("Glow", &r.root->transform());
  r.glow = glow->AddComponent<Tint>();
  r.spark = e.CreateGameObject("Spark", &glow->transform());
  r.sparkTint = r.spark->AddComponent<Tint>();
  r.anim = r.root->AddComponent<ClipAnimator>();
  Json data = Json::parse(json);
  Fields f(data, "test clips");
  r.anim->Serialize(f);
  // Holds for the broken clips too: their bad tracks and keys are reported in the log, not as
  // field errors.
  EXPECT_TRUE(f.errors().empty());
  r.anim->unscaledTime = unscaled;
  e.EndConstruction();
  return r;
}

TEST(ClipAnimatorTest, ValuesAtKeyTimesAndCompletion) {
  EngineScope scope;
  Rig r = Build(kClips);
  std::vector<std::string> done;
  r.anim->onClipComplete = [&](const std::string& n) { done.push_back("any " + n); };
  ASSERT_TRUE(r.anim->Play("Pop", [&] { done.push_back("once"); }));
  Transform& t = r.root->transform();
  // The first frame of the clip applies at once.
  EXPECT_EQ(t.localScale(), (Vec2{0, 0}));
  EXPECT_FALSE(r.spark->activeSelf());
  EXPECT_EQ(r.glow->color.a, 0);
  // Spark was just switched off by its active track, yet its colour is written: tracks reach
  // inactive objects.
  EXPECT_EQ(r.sparkTint->color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(r.anim->IsPlaying("Pop"));

  // A quarter of the way, scale is halfway to its 0.5 s key, 0.6 of 1.2. Rotation is 90 * 0.25 =
  // 22.5, y is 4 * 0.25 = 1, and the tint's alpha is 1 - 0.5 * 0.25 = 0.875.
  Engine::Get().StepFrames(5, 0.05);  // 0.25 s
  EXPECT_NEAR(t.localScale().x, 0.6f, 1e-4);
  EXPECT_NEAR(t.localRotation(), 22.5f, 1e-3);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-4);
  EXPECT_NEAR(r.glow->color.a, 0.25f, 1e-4);
  EXPECT_FALSE(r.spark->activeSelf()) << "active keys hold until the next key";
  EXPECT_NEAR(r.sparkTint->color.r, 0.75f, 1e-4);
  EXPECT_NEAR(r.sparkTint->color.a, 0.875f, 1e-4);

  Engine::Get().StepFrames(6, 0.05);  // 0.55 s
  EXPECT_TRUE(r.spark->activeSelf());
  EXPECT_NEAR(t.localScale().x, 1.2f - 0.2f * 0.1f, 1e-4);
  EXPECT_TRUE(done.empty());

  // 21 frames make 1.05 s, past the end. The last keys must then apply exactly, hence EXPECT_EQ.
  Engine::Get().StepFrames(10, 0.05);
  EXPECT_EQ(t.localScale(), (Vec2{1, 1}));
  EXPECT_EQ(t.localRotation(), 90);
  EXPECT_EQ(t.localPosition(), (Vec2{2, 4}));
  EXPECT_EQ(r.glow->color.a, 1);
  EXPECT_FALSE(r.anim->IsPlaying());
  EXPECT_EQ(r.anim->current(), "Pop");
  // The callback given to Play runs before onClipComplete, and neither runs again in later frames.
  EXPECT_EQ(done, (std::vector<std::string>{"once", "any Pop"}));
  Engine::Get().StepFrames(5, 0.05);
  EXPECT_EQ(done.size(), 2u);
}

TEST(ClipAnimatorTest, LoopingClipWrapsWithoutCompleting) {
  EngineScope scope;
  Rig r = Build(kClips);
  int completes = 0;
  r.anim->onClipComplete = [&](const std::string&) { completes++; };
  r.anim->Play("Spin");
  Engine::Get().StepFrames(5, 0.1);
  // 360 degrees in 2 s gives 90 at 0.5 s. At 2.5 s the clip time has wrapped to 0.5 s, so the
  // angle repeats.
  float at05 = r.root->transform().localRotation();
  EXPECT_NEAR(at05, 90, 1e-3);
  Engine::Get().StepFrames(20, 0.1);  // 2.5 s: once round and a quarter more
  EXPECT_NEAR(r.root->transform().localRotation(), at05, 1e-2);
  EXPECT_TRUE(r.anim->IsPlaying());
  EXPECT_EQ(completes, 0);
}

TEST(ClipAnimatorTest, TriggerDefaultClipOnEnableAndTimeMode) {
  for (bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
    EngineScope scope;
    std::string json = kClips;
    // 17 is the length of the replaced text with its quotes, colon and space, so it depends on the
    // spacing in kClips.
    json.replace(json.find("\"defaultClip\": \"\""), 17, "\"defaultClip\": \"PageIn\"");
    Rig r = Build(json.c_str(), unscaled);
    Transform& t = r.root->transform();
    EXPECT_TRUE(r.anim->IsPlaying("PageIn")) << "played on enable";
    EXPECT_EQ(t.position().x, -10);
    Time::SetTimeScale(0);
    Engine::Get().StepFrames(3, 0.1);
    // While paused only the unscaled clip advances: 0.3 s of 0.5 s covers 6 of the 10 units, from
    // -10 to -4.
    if (unscaled)
      EXPECT_NEAR(t.position().x, -4, 1e-4);
    else
      EXPECT_EQ(t.position().x, -10);
    Time::SetTimeScale(1);
    r.anim->SetEnabled(false);
    Engine::Get().StepFrames(3, 0.1);
    EXPECT_FALSE(r.anim->IsPlaying());
    r.root->transform().SetPosition({5, 5});
    r.anim->SetEnabled(true);  // enabling again starts the default clip over
    EXPECT_EQ(t.position(), (Vec2{-10, 0}));
    r.anim->Stop();
    EXPECT_TRUE(r.anim->SetTrigger("TriPlay"));
    EXPECT_TRUE(r.anim->IsPlaying("PageIn"));
    Engine::Get().StepFrames(6, 0.1);
    EXPECT_EQ(t.position(), (Vec2{0, 0}));
  }
}

TEST(ClipAnimatorTest, BadClipDataIsReportedAndSkipped) {
  EngineScope scope;
  std::vector<std::string> errors;
  // The sink writes to a local vector, so the old sink must be back before the test returns; an
  // ASSERT in between could skip that.
  Log::Sink old = Log::SetSink([&](LogLevel l, std::string_view m) {
    if (l == LogLevel::Error) errors.emplace_back(m);
  });
  // A lone number is enough for scale but not for localPosition, so that key is dropped. The key
  // left at 1 s also applies before its time, giving (1, 1) at 0.5 s.
  Rig r = Build(R"({"clips": [{"name": "Broken", "duration": 1, "tracks": [
      {"path": "", "property": "wobble", "keys": [{"t": 0, "value": 1}]},
      {"path": "", "property": "localPosition", "keys": [{"t": 0, "value": 3}, {"t": 1, "value": [1, 1]}]},
      {"path": "Nobody", "property": "alpha", "keys": [{"t": 0, "value": 1}]},
      {"path": "", "property": "scale", "keys": [{"t": 0, "value": 1}, {"t": 1, "value": 3}]}]}]})");
  EXPECT_FALSE(r.anim->Play("Missing"));
  EXPECT_TRUE(r.anim->Play("Broken"));
  Engine::Get().StepFrames(5, 0.1);
  Log::SetSink(old);
  auto mentions = [&](const std::string& word) {
    for (auto& e : errors)
      if (e.find(word) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(mentions("wobble"));
  EXPECT_TRUE(mentions("wrong number of values"));
  EXPECT_TRUE(mentions("Nobody"));
  EXPECT_TRUE(mentions("Missing"));
  EXPECT_NEAR(r.root->transform().localScale().x, 2, 1e-4) << "the good track still plays";
  EXPECT_EQ(r.root->transform().localPosition(), (Vec2{1, 1})) << "the bad key was dropped";
}

class Anchored : public Component {
 public:
  Vec2 offset;
  int frame = -1;
};

TEST(ClipAnimatorTest, PropertiesRegisteredByOtherModules) {
  EngineScope scope;
  // The entry holds the number of values, whether keys step instead of blending, and the setter.
  // The setter looks up Anchored on every call, so the component can be added after the clips
  // load.
  RegisterClipProperty("testOffset", {2, false, [](GameObject& go, const ClipValue& v) {
                                        if (auto* a = go.GetComponent<Anchored>())
                                          a->offset = {v.v[0], v.v[1]};
                                      }});
  RegisterClipProperty("testFrame", {1, true, [](GameObject& go, const ClipValue& v) {
                                       if (auto* a = go.GetComponent<Anchored>())
                                         a->frame = static_cast<int>(v.v[0]);
                                     }});
  Rig r = Build(R"({"clips": [{"name": "Slide", "tracks": [
      {"path": "Glow", "property": "testOffset", "keys": [{"t": 0, "value": [0, -100]}, {"t": 1, "value": [0, 0]}]},
      {"path": "Glow", "property": "testFrame", "keys": [{"t": 0, "value": 0}, {"t": 0.5, "value": 3}]}]}]})");
  Anchored* a = r.glow->gameObject()->AddComponent<Anchored>();
  r.anim->Play("Slide");
  Engine::Get().StepFrames(4, 0.1);
  // After 0.4 s, -100 + 40 = -60. A blended testFrame would be 2.4, cast to 2, so 0 proves the
  // stepping.
  EXPECT_NEAR(a->offset.y, -60, 1e-3);
  EXPECT_EQ(a->frame, 0) << "stepped: held until the next key";
  Engine::Get().StepFrames(7, 0.1);
  EXPECT_EQ(a->offset, (Vec2{0, 0}));
  EXPECT_EQ(a->frame, 3);
}

TEST(ClipAnimatorTest, RegisteredAndBuiltByName) {
  EngineScope scope;
  RegisterTweenComponents();
  EXPECT_NE(dynamic_cast<ClipAnimator*>(ComponentRegistry::Create("ClipAnimator").get()), nullptr);
  EXPECT_NE(dynamic_cast<SmoothFollow*>(ComponentRegistry::Create("SmoothFollow").get()), nullptr);
  EXPECT_EQ(Engine::Get().FindSystem<TweenSystem>(), nullptr);
  InstallTweenSystems();
  EXPECT_NE(Engine::Get().FindSystem<TweenSystem>(), nullptr);
  EXPECT_NE(Engine::Get().FindSystem<RoutineSystem>(), nullptr);
}

TEST(SmoothFollowTest, ClosesInCriticallyDampedAndStopsWithoutTarget) {
  EngineScope scope;
  GameObject* target = Make("target", {10, 3});
  GameObject* follower = Make("banana");
  SmoothFollow* f = follower->AddComponent<SmoothFollow>();
  f->Follow(target, 0.5f);
  // The target sits at y 3, so the unchanged 0 checked below shows that this axis is left out.
  f->followY = false;
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    Engine::Get().Step(1.0 / 60);
    float x = follower->transform().position().x;
    EXPECT_GE(x, last) << "no overshoot, no going back";
    EXPECT_LE(x, 10 + 1e-3f);
    last = x;
  }
  EXPECT_GT(last, 9.5f);
  EXPECT_EQ(follower->transform().position().y, 0);
  Engine::Get().Destroy(target);
  // Lets the destruction take effect first. From here the position must stay exactly equal, so no
  // leftover speed may carry the follower on.
  Engine::Get().Step(1.0 / 60);
  Vec2 p = follower->transform().position();
  Engine::Get().StepFrames(10, 1.0 / 60);
  EXPECT_EQ(follower->transform().position(), p);
}

}  // namespace
