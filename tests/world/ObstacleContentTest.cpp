// The obstacles' content: a prefab per kind with the right layer, colliders, player, sound and
// every animation its kind plays; the component's scene values; and a picture of them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "platform/audio/Audio.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UIComponents.h"
#include "run/AnimationControl.h"
#include "run/RunComponents.h"
#include "world/Obstacle.h"
#include "world/ObstacleComponents.h"

namespace {

// One row of expected content for a prefab. The trigger and solid flags are compared exactly and
// independently, so Rock with both set must carry both sorts of collider, while Fire with only
// trigger set fails if a solid one turns up.
struct KindContent {
  ObstacleType type;
  const char* layer;
  bool trigger;  // touched through a trigger area
  bool solid;    // touched through a solid body
  // Animation names the skeleton must contain; it may hold others too. An empty list means the
  // skeleton checks are skipped for that kind.
  std::vector<std::string> animations;
};

// What each kind's behaviour needs from its content.
const std::vector<KindContent>& Kinds() {
  // Built once and returned by reference. The drawing test instantiates in this order and pairs
  // its objects with these rows by index.
  static const std::vector<KindContent> k{
      {ObstacleType::Forceground, "Ground-Force", false, true, {}},
      {ObstacleType::Springs, "Obstacle", false, true, {"animation"}},
      {ObstacleType::Vines, "Vines", false, true, {"rotate"}},
      {ObstacleType::WoodBox, "Obstacle", true, false, {"explode"}},
      {ObstacleType::Bush, "Obstacle", true, false, {"vacham"}},
      {ObstacleType::Rock, "Obstacle", true, true, {"explode"}},
      {ObstacleType::StoneColumn, "Obstacle", true, true, {"explode"}},
      {ObstacleType::River, "Ground", false, true, {}},
      {ObstacleType::Cliff, "Ground", false, true, {"explode"}},
      {ObstacleType::BridgeCollapsed, "Ground", false, true, {}},
      {ObstacleType::Fire, "Obstacle", true, false, {}},
      {ObstacleType::Spiderweb, "Obstacle", true, false, {"animation"}},
      {ObstacleType::Switch, "Obstacle", true, false, {}},
      {ObstacleType::Door, "Obstacle", true, false, {}},
      {ObstacleType::Chestnut, "Obstacle", false, true, {"explode"}},
      {ObstacleType::Hippo, "Ground", false, true, {"binhayvao"}},
      {ObstacleType::TreeMonster, "Obstacle", true, false, {"tan cong", "chet"}},
      {ObstacleType::Turtle, "Obstacle", false, true, {"nhay"}},
      {ObstacleType::Trap, "Obstacle", true, false, {"kep"}},
      {ObstacleType::JumpPad, "Obstacle", false, true, {"jump"}},
  };
  return k;
}

// Builds the prefab's name from the enumerator's own spelling, so Trap gives "ObstacleTrap".
// Renaming an enumerator therefore means renaming its prefab as well.
std::string PrefabName(ObstacleType t) {
  return "Obstacle" + std::string(vpEnumName(t));
}

class ObstacleContentTest : public ::testing::Test {
 protected:
  // The caches are static and outlive a single test, so they are emptied once the asset roots are
  // set; otherwise data loaded under other roots could be served. Components are registered before
  // the engine scope opens, and each test gets a fresh scope.
  void SetUp() override {
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::SceneLoader::ClearCache();
    vp::SkeletonData::ClearCache();
    worldtest::RegisterEngineAndRunComponents();
    RegisterObstacleComponents();
    scope_ = std::make_unique<vp::EngineScope>();
  }
  // Ends the engine's scope, so object pointers obtained in a test must not be kept beyond it.
  void TearDown() override { scope_.reset(); }
  vp::Engine& engine() { return vp::Engine::Get(); }

  std::unique_ptr<vp::EngineScope> scope_;
};

TEST_F(ObstacleContentTest, ComponentReadsItsSceneValuesByName) {
  ASSERT_TRUE(vp::ComponentRegistry::Has("Obstacle"));
  struct Case {
    const char* json;
    ObstacleType type;
    MISSION_TYPE mission;
    // How many errors reading the JSON must report; a bad value counts here, not among the unknown
    // keys.
    size_t errors;
  };
  // Enums may be given by name or by number: 19 reads as JumpPad and 17 as JumpOn_Pad. An unknown
  // name such as "Lava" reports one error and leaves the field at its default, here Forceground,
  // rather than stopping the read.
  const Case cases[] = {
      {R"({"obstacleType": "Trap", "missionType": "Destroy_Trap", "cutRate": -2, "inTime": 1.5})",
       ObstacleType::Trap, MISSION_TYPE::Destroy_Trap, 0},
      {R"({"obstacleType": 19, "missionType": 17})", ObstacleType::JumpPad, MISSION_TYPE::JumpOn_Pad, 0},
      {R"({"obstacleType": "River", "missionType": "Destroy_Everything"})", ObstacleType::River,
       MISSION_TYPE::None, 1},
      {R"({"obstacleType": "Lava"})", ObstacleType::Forceground, MISSION_TYPE::None, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    vp::Json j = vp::Json::parse(c.json);
    Obstacle o;
    vp::Fields f(j, "test obstacle");
    o.Serialize(f);
    EXPECT_EQ(o.obstacleType, c.type);
    EXPECT_EQ(o.missionType, c.mission);
    EXPECT_EQ(f.errors().size(), c.errors);
    // Holds only if Serialize asked for every key in the JSON, so renaming a field there without
    // updating the data shows up here.
    EXPECT_TRUE(f.UnknownKeys().empty());
  }
  // Never passed through Serialize, so these are the values a scene gets when it leaves the keys
  // out.
  Obstacle defaults;
  EXPECT_FLOAT_EQ(defaults.cutRate, -1);
  EXPECT_FLOAT_EQ(defaults.inTime, 3);
  EXPECT_EQ(defaults.missionType, MISSION_TYPE::None);
}

// Goes through the scene loader rather than calling Serialize directly. The number 42 lies past
// the last kind, 19, and must become Forceground before TypeName looks up a name for it.
TEST_F(ObstacleContentTest, AnOutOfRangeTypeFromDataActsAsPlainGround) {
  vp::Json node =
      vp::Json::parse(R"({"name": "Odd", "components": [{"type": "Obstacle", "obstacleType": 42}]})");
  engine().BeginConstruction();
  vp::GameObject* go = vp::SceneLoader::BuildObject(node, nullptr, "test");
  engine().EndConstruction();
  ASSERT_NE(go, nullptr);
  auto* o = go->GetComponent<Obstacle>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->obstacleType, ObstacleType::Forceground);
  EXPECT_EQ(o->TypeName(), "Forceground");
}

TEST_F(ObstacleContentTest, EveryKindHasAPrefabWithItsLayerCollidersSoundAndAnimations) {
  // Catches a row dropped from the table, which the loop below could not notice.
  ASSERT_EQ(Kinds().size(), 20u);
  engine().BeginConstruction();
  for (const KindContent& k : Kinds()) {
    std::string name = PrefabName(k.type);
    SCOPED_TRACE(name);
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{name}, vp::Vec2{0, 0});
    ASSERT_NE(go, nullptr);
    auto* o = go->GetComponent<Obstacle>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->obstacleType, k.type);
    EXPECT_EQ(go->layer(), vp::Layers::NameToLayer(k.layer));
    bool trigger = false, solid = false;
    // The conditional picks which of the two flags to set, so several colliders of one sort count
    // once and the order doesn't matter.
    for (auto* c : go->GetComponents<vp::Collider2D>()) (c->isTrigger() ? trigger : solid) = true;
    EXPECT_EQ(trigger, k.trigger);
    EXPECT_EQ(solid, k.solid);
    // A kind may be silent, but a sound that is named must load.
    if (!o->soundCash.empty()) {
      EXPECT_TRUE(vp::Audio::LoadClip(o->soundCash) != nullptr) << o->soundCash;
    }

    auto* anim = go->GetComponent<AnimationControl>();
    auto* skel = go->GetComponentInChildren<vp::SkeletonAnimation>(true);
    // Must come before the assertions below, since kinds without listed animations may have
    // neither an AnimationControl nor a skeleton.
    if (k.animations.empty()) continue;
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(skel, nullptr);
    auto data = vp::SkeletonData::Load(skel->skeletonDataName);
    ASSERT_NE(data, nullptr) << skel->skeletonDataName;
    std::set<std::string> have;
    // Every animation in the skeleton needs a positive length, including those the table doesn't
    // list.
    for (const auto& a : data->animations()) {
      have.insert(a.name);
      EXPECT_GT(a.duration, 0) << a.name;
    }
    for (const std::string& a : k.animations) EXPECT_TRUE(have.count(a)) << a;
    // The starting animation need not be in the table's row, but it must exist in the skeleton.
    EXPECT_TRUE(have.count(skel->animationName)) << "starts with " << skel->animationName;
  }
  engine().EndConstruction();
}

TEST_F(ObstacleContentTest, EveryKindDrawsItsArt) {
  engine().BeginConstruction();
  auto* cam = engine().CreateGameObject("Camera")->AddComponent<vp::Camera>();
  cam->orthographicSize = 4;
  cam->backgroundColor = {0.66f, 0.89f, 0.84f, 1};
  cam->transform().SetPosition({0, 1.5f});
  std::vector<vp::GameObject*> placed;
  for (const KindContent& k : Kinds()) {
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{PrefabName(k.type)}, vp::Vec2{0, 0});
    ASSERT_NE(go, nullptr);
    placed.push_back(go);
  }
  engine().EndConstruction();
  engine().Step(0.02);
  auto* rs = engine().System<vp::RenderSystem>();
  rs->SetResolution(640, 360);
  // One scratch file, overwritten for each kind and removed after the loop.
  auto file = std::filesystem::temp_directory_path() / "vp-obstacle-kind.png";
  // One at a time: each kind alone in view draws at least one picture.
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(PrefabName(Kinds()[i].type));
    // All the prefabs stand at the origin, so the others must be off or their quads would be
    // counted for this kind.
    for (size_t j = 0; j < placed.size(); ++j) placed[j]->SetActive(i == j);
    // Actors keep their skeletons off until the monkey comes near; there is no monkey here.
    if (auto* s = placed[i]->GetComponentInChildren<vp::SkeletonAnimation>(true)) {
      s->gameObject()->SetActive(true);
      s->SetEnabled(true);
    }
    // Lets the engine run a step with the new active states before the frame is saved.
    engine().Step(0.02);
    ASSERT_TRUE(rs->SaveFrame(file.string()));
    // Read after SaveFrame, so the count belongs to this kind's frame. It proves that something
    // was drawn, not that it looks right.
    EXPECT_GE(rs->lastStats().quads, 1);
    // Set this variable to keep a picture of each kind, such as vp-ObstacleTrap.png, in the temp
    // directory. Overwriting is needed because copy_file otherwise fails when an earlier run left
    // the same name.
    if (std::getenv("VP_KEEP_SHOTS"))
      std::filesystem::copy_file(
          file, std::filesystem::temp_directory_path() / ("vp-" + PrefabName(Kinds()[i].type) + ".png"),
          std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::remove(file);
}

}  // namespace
