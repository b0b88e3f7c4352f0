// Scene, prefab and level (Tiled map) data as the loader reads it from a file: the text is
// parsed, then built as a scene ("objects"), a level piece ("layers") or one object node.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "run/LevelLoader.h"

namespace {
enum class Mood { Calm, Angry, Sleepy };
VP_ENUM_NAMES(Mood, "Calm", "Angry", "Sleepy")

struct Inner {
  int hp = 0;
  std::vector<float> steps;
  void Serialize(vp::Fields& f) { f("hp", hp)("steps", steps); }
};

// Every kind of field a component of the game can have.
class Probe : public vp::Component {
 public:
  int count = 0;
  unsigned char small = 0;
  float speed = 0;
  double big = 0;
  bool flag = false;
  std::string text;
  Mood mood = Mood::Calm;
  vp::Vec2 where;
  vp::Color tint;
  vp::Rect box;
  std::vector<int> numbers;
  std::vector<Inner> inner;
  vp::Handle<vp::GameObject> target;
  vp::Handle<Probe> other;
  vp::PrefabRef spawn;
  void Serialize(vp::Fields& f) override {
    f("count", count)("small", small)("speed", speed)("big", big)("flag", flag)("text", text)("mood", mood)(
        "where", where)("tint", tint)("box", box)("numbers", numbers)("inner", inner)("target", target)(
        "other", other)("spawn", spawn);
  }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
  vp::ComponentRegistry::Register<Probe>("Probe");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto json = vp::ParseJson(text, "fuzz.json");
  if (!json) return 0;
  vp::EngineConfig config;
  config.seed = 1;
  config.assetRoots = {VP_FUZZ_ASSETS};
  vp::EngineScope scope(config);
  if (json->is_object() && json->contains("layers")) {
    float length = 0;
    vp::Json node = LevelLoader::ToNode(*json, "Fuzz", "fuzz.json", &length);
    vp::SceneLoader::BuildObject(node, nullptr, "fuzz.json");
  } else if (json->is_object() && json->contains("objects")) {
    vp::Scene* scene = scope->CreateScene("Fuzz");
    vp::SceneLoader::Build(*json, *scene, "fuzz.json");
  } else if (vp::GameObject* go = vp::SceneLoader::BuildObject(*json, nullptr, "fuzz.json")) {
    vp::Instantiate(go);
  }
  scope->Step(1.0 / 60);
  return 0;
}
