/*
 * Gives the core tests two components and a ready engine setup. One component turns hook calls
 * into log lines or counters, the other has a field for many kinds of value that scene data can
 * fill. Scene data reaches both through their Serialize chains, whose keys must match the keys in
 * the fixtures, and through the names they are registered under. Registration has to come before a
 * scene that uses them is built.
 */
#pragma once
// Small components that record what the engine calls, shared by the core tests.
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace coretest {

enum class Mood { Calm, Angry, Sleepy };
// The strings pair with the enumerators by position, so a change to one list needs the same change
// in the other.
VP_ENUM_NAMES(Mood, "Calm", "Angry", "Sleepy")

// Every hook appends "<name>:<hook>" to one shared log.
inline std::vector<std::string>& CallLog() {
  // Being static inside an inline function, the log is one object for the whole test program,
  // whichever source file calls it. It keeps growing until a test clears it.
  static std::vector<std::string> log;
  return log;
}

class Recorder : public vp::Component {
 public:
  // Prefix of the log lines. It is filled from data before Awake, so even the first line carries
  // the name given in the scene.
  std::string label = "r";
  void Serialize(vp::Fields& f) override { f("label", label); }
  void Awake() override { CallLog().push_back(label + ":Awake"); }
  void OnEnable() override { CallLog().push_back(label + ":OnEnable"); }
  void OnDisable() override { CallLog().push_back(label + ":OnDisable"); }
  void Start() override { CallLog().push_back(label + ":Start"); }
  // The two per-frame hooks only count, which keeps the log free of a line for each frame.
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDestroy() override { CallLog().push_back(label + ":OnDestroy"); }
  int updates = 0;
  int fixedUpdates = 0;
};

struct Stats {
  int hp = 0;
  float speed = 0;
  // Stats is a plain struct, so there is nothing to override. Calling f returns something that can
  // be called again, which allows the chain.
  void Serialize(vp::Fields& f) { f("hp", hp)("speed", speed); }
};

class Everything : public vp::Component {
 public:
  int count = 0;
  float speed = 0;
  double big = 0;
  bool flag = false;
  std::string text;
  Mood mood = Mood::Calm;
  Mood moodByNumber = Mood::Calm;
  vp::Vec2 where;
  vp::Color tint;
  std::vector<int> numbers;
  std::vector<Mood> moods;
  std::vector<Stats> stats;
  vp::Handle<vp::GameObject> target;
  vp::Handle<Recorder> recorder;
  vp::Handle<vp::GameObject> child;
  vp::PrefabRef spawn;
  // Awake sees references already set (fields are filled before any Awake of the batch).
  bool targetSetAtAwake = false;
  void Awake() override { targetSetAtAwake = static_cast<bool>(target); }
  void Serialize(vp::Fields& f) override {
    // A field missing here cannot be set from data, and its key would be reported as not a field
    // of Everything. The Awake flag is left out because it is a result, not input.
    f("count", count)("speed", speed)("big", big)("flag", flag)("text", text)("mood", mood)(
        "moodByNumber", moodByNumber)("where", where)("tint", tint)("numbers", numbers)("moods", moods)(
        "stats", stats)("target", target)("recorder", recorder)("child", child)("spawn", spawn);
  }
};

inline void RegisterTestComponents() {
  vp::ComponentRegistry::Register<Recorder>("Recorder");
  vp::ComponentRegistry::Register<Everything>("Everything");
}

inline vp::EngineConfig FixtureConfig() {
  vp::EngineConfig c;
  // A fixed seed makes random draws repeat from run to run.
  c.seed = 7;
  // The build must define VP_TEST_FIXTURES as a string; scene names are looked up below this
  // folder.
  c.assetRoots = {std::string(VP_TEST_FIXTURES) + "/fixtures"};
  return c;
}

}  // namespace coretest
