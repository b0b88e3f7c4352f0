// The scrolling background on small worlds: the set shown per level, the texture drift and its
// camera parallax, wrapping tiles, the sliding sprite, the loading pictures in turn, and the
// BackgroundSets prefab the play scene uses.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "world/BackgroundComponents.h"
#include "world/background/BGPrallax.h"
#include "world/background/BackRepeating.h"
#include "world/background/BackgroundMoveScript.h"
#include "world/background/BackgroundSellect.h"
#include "world/background/LoadingSetMap.h"

namespace {

constexpr double kFrame = 0.01;

// Tests share process-wide state in Modules and vp::Time, so SetUp and TearDown both put it back.
// Pointers to objects belong to the engine in scope_ and dangle once TearDown has reset it.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::SceneLoader::ClearCache();
    // The flag lives as long as the process while the engine is rebuilt for each test, so
    // registration runs for the first test and is skipped afterwards.
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      RegisterBackgroundComponents();
      registered = true;
    }
    vp::EngineConfig config;
    config.seed = 3;
    // The right side is built before the assignment would release an old scope, so a test that
    // starts over midway must call TearDown first, as the view shape test does.
    scope_ = std::make_unique<vp::EngineScope>(config);
    vp::Time::SetTimeScale(1);
    Modules::runEndless = false;
    Modules::levelRun = 1;
    Modules::NumberPageLoading = 0;
  }
  void TearDown() override {
    scope_.reset();
    Modules::runEndless = false;
    Modules::levelRun = 1;
    Modules::NumberPageLoading = 0;
  }
  vp::Engine& engine() { return vp::Engine::Get(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine().Step(kFrame);
  }

  // An object with three set children and the chooser, built inactive so Awake runs on show.
  vp::GameObject* Sets(std::vector<vp::GameObject*>& sets) {
    vp::GameObject* root = engine().CreateGameObject("Sets");
    root->SetActive(false);
    // Child order is the set index: A is 0, B is 1, C is 2. The vector is filled in the same
    // order, so ShownIndex can be compared directly with the chooser's own shown(). Level and
    // endless mode must be set before this helper is called, because the choice is made when the
    // root is activated.
    for (const char* n : {"A", "B", "C"}) sets.push_back(engine().CreateGameObject(n, &root->transform()));
    root->AddComponent<BackgroundSellect>();
    root->SetActive(true);
    return root;
  }

  // A 24-unit wide textured layer with one texture repeat across it.
  BGPrallax* Layer(vp::Json fields) {
    vp::GameObject* go = engine().CreateGameObject("Layer");
    auto* m = go->AddComponent<vp::MeshRenderer>();
    // The width of 24 is the divisor in the parallax expectations, and 24 by 12 fixes the 2 to 1
    // proportion that the view shape test checks.
    m->size = {24, 12};
    auto* p = go->AddComponent<BGPrallax>();
    vp::Fields f(fields, "test layer");
    // The fields go in before any frame is stepped, so the layer starts with them in place. A
    // reading error fails the test here instead of showing up later as a wrong offset.
    p->Serialize(f);
    EXPECT_TRUE(f.errors().empty());
    return p;
  }

  // The width is in pixels at 100 to the unit, so 500 gives the 5 units the sliding test expects.
  static vp::SpriteRef SpriteOfWidth(float px) {
    auto s = std::make_shared<vp::Sprite>();
    s->name = "test/" + std::to_string(static_cast<int>(px));
    s->rect = {0, 0, px, 100};
    return vp::SpriteRef(std::shared_ptr<const vp::Sprite>(s));
  }

  std::unique_ptr<vp::EngineScope> scope_;
};

// Reads what is really active instead of trusting the chooser. With A and C both on, shown ends as
// 2 but count is 2, so the result is -2. That differs from the chooser's own -1 for no set, so the
// two cannot agree by accident.
int ShownIndex(const std::vector<vp::GameObject*>& sets) {
  int shown = -1, count = 0;
  for (size_t i = 0; i < sets.size(); ++i)
    if (sets[i]->activeSelf()) {
      shown = static_cast<int>(i);
      ++count;
    }
  return count == 1 ? shown : -2;  // -2: not exactly one shown
}

// The cases follow the last digit of the level: 1 to 4 give set 0, 6 to 9 give set 1, and 5 or 0
// give set 2. Levels 11 to 20, 55 and 60 show that the pattern repeats.
TEST_F(BackgroundTest, LevelChoosesItsSetAcrossTheTenLevelPattern) {
  struct Case {
    int level, set;
  } cases[] = {{1, 0},  {4, 0},  {5, 2},  {6, 1},  {9, 1},  {10, 2}, {11, 0},
               {14, 0}, {15, 2}, {16, 1}, {19, 1}, {20, 2}, {55, 2}, {60, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Modules::levelRun = c.level;
    std::vector<vp::GameObject*> sets;
    vp::GameObject* root = Sets(sets);
    EXPECT_EQ(ShownIndex(sets), c.set);
    EXPECT_EQ(root->GetComponent<BackgroundSellect>()->shown(), c.set);
    // Removed at once, so the next level is tried with a single chooser alive.
    engine().DestroyImmediate(root);
  }
}

TEST_F(BackgroundTest, EndlessShowsExactlyOneSetAndReachesEveryOne) {
  Modules::runEndless = true;
  Modules::levelRun = 1;  // must not matter
  std::vector<vp::GameObject*> sets;
  vp::GameObject* root = Sets(sets);
  auto* chooser = root->GetComponent<BackgroundSellect>();
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    // The same chooser picks again each time, so it must also hide the set it showed before; a
    // leftover one would make ShownIndex return -2 and stop the test. Sixty picks among three sets
    // leave next to no chance of missing one if each is equally likely.
    chooser->SellectBackground();
    int shown = ShownIndex(sets);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(shown, chooser->shown());
    seen.insert(shown);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(BackgroundTest, ChooserWithoutSetsLogsAndShowsNothing) {
  vp::GameObject* root = engine().CreateGameObject("Empty");
  auto* chooser = root->AddComponent<BackgroundSellect>();
  // With no children there is nothing to pick, and -1 must be readable straight after the
  // component is added, with no frame stepped.
  EXPECT_EQ(chooser->shown(), -1);
}

TEST_F(BackgroundTest, DriftStepsEveryHundredthOfASecondAndWrapsPastOne) {
  struct Case {
    float speed;
    bool x, y;
  } cases[] = {{0.01f, true, false}, {-0.01f, true, false}, {0.01f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + (c.x ? " X" : " Y"));
    BGPrallax* p = Layer({{"X", c.x}, {"Y", c.y}, {"speed", c.speed}});
    auto* m = p->GetComponent<vp::MeshRenderer>();
    Step();  // start, then the first step
    // These pick the moving axis and the still one, so one loop serves the X and Y cases and also
    // proves that the other axis does not move.
    auto along = [&](vp::Vec2 v) { return c.x ? v.x : v.y; };
    auto across = [&](vp::Vec2 v) { return c.x ? v.y : v.x; };
    for (int i = 1; i <= 100; ++i) {
      EXPECT_NEAR(along(p->drift()), c.speed * i, 1e-4) << "after " << i << " steps";
      // One step was taken before the loop, so at i the layer has made i steps. Skipping the step
      // at 100 leaves it at exactly 100 steps, where 0.01 * 100 = 1 must not have wrapped yet.
      if (i < 100) Step();
    }
    EXPECT_NEAR(along(m->material.mainTextureOffset), c.speed * 100, 1e-4);
    EXPECT_FLOAT_EQ(across(m->material.mainTextureOffset), 0);
    Step();  // the step past +-1
    // The wrap goes back to 0 and keeps no remainder: step 101 gives 0, not 0.01, and step 102
    // gives 0.01 again.
    EXPECT_FLOAT_EQ(along(p->drift()), 0);
    EXPECT_FLOAT_EQ(along(m->material.mainTextureOffset), 0);
    Step();
    EXPECT_NEAR(along(p->drift()), c.speed, 1e-5);
    engine().DestroyImmediate(p->gameObject());
  }
}

TEST_F(BackgroundTest, DriftFollowsGameTimeAndStopsAtZeroSpeedOrWhilePaused) {
  BGPrallax* p = Layer({{"X", true}, {"speed", 0.01f}});
  engine().Step(0.05);  // one long frame carries five steps
  EXPECT_NEAR(p->drift().x, 0.05f, 1e-4);
  // Pausing and zero speed are tried separately. Each gets ten frames, which would otherwise add
  // 0.1 to the drift.
  vp::Time::SetTimeScale(0);
  Step(10);
  EXPECT_NEAR(p->drift().x, 0.05f, 1e-4);
  vp::Time::SetTimeScale(1);
  p->speed = 0;  // what the play page does when the run starts
  Step(10);
  EXPECT_NEAR(p->drift().x, 0.05f, 1e-4);
}

TEST_F(BackgroundTest, LayersFollowTheCameraAtTheirOwnFactor) {
  vp::GameObject* camGo = engine().CreateGameObject("Camera");
  camGo->AddComponent<vp::Camera>();
  struct Case {
    float parallax;
  } cases[] = {{0.1f}, {0.2f}, {0.3f}};
  std::vector<BGPrallax*> layers;
  for (const Case& c : cases) layers.push_back(Layer({{"parallax", c.parallax}, {"followCamera", true}}));
  layers[0]->transform().SetPosition({0, 1.2f});  // still covering the view above and below
  Step();
  for (float camX : {0.0f, 6.0f, 12.0f, 100.0f}) {
    camGo->transform().SetPosition({camX, 1});
    Step();
    for (size_t i = 0; i < layers.size(); ++i) {
      SCOPED_TRACE("camera x " + std::to_string(camX) + ", factor " + std::to_string(cases[i].parallax));
      float off = layers[i]->GetComponent<vp::MeshRenderer>()->material.mainTextureOffset.x;
      float want = camX * cases[i].parallax / 24;  // one repeat per 24 units
      // The cast drops whole repeats, as the layer does to its offset. At camera x 100 and factor
      // 0.3 the offset is 30 / 24 = 1.25, which becomes 0.25.
      want -= static_cast<float>(static_cast<int>(want));
      EXPECT_NEAR(off, want, 1e-4);
      // The layer moves with the camera in x, so the depth effect comes from the texture offset
      // alone. Its height is left as placed, although the camera stands at y 1.
      EXPECT_FLOAT_EQ(layers[i]->transform().position().x, camX);  // stays in view
    }
    EXPECT_FLOAT_EQ(layers[0]->transform().position().y, 1.2f);  // height kept
  }
}

// Every window shape is covered edge to edge: a wide one repeats more of the texture, a tall view
// scales the picture up, and the picture keeps its proportions (one repeat is twice as wide as
// the layer is high, as drawn).
TEST_F(BackgroundTest, LayersCoverTheWholeViewAtEveryShapeWithoutStretching) {
  // The 1024x768 view is 13.2 high, more than the 12 the layer is made with, and the 1280x400 view
  // is 35.2 wide, more than its 24. These two force growth in height and in width.
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {1920, 1080, 5.5f}, {1024, 768, 6.6f}, {1600, 720, 5.5f}, {2520, 1080, 5.5f}, {1280, 400, 5.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TearDown();
    SetUp();
    engine().System<vp::RenderSystem>()->SetResolution(c.w, c.h);
    vp::GameObject* camGo = engine().CreateGameObject("Camera");
    auto* cam = camGo->AddComponent<vp::Camera>();
    cam->orthographicSize = c.size;
    // The view reaches from -0.64 to 1.36 times the size, so y 0 lies 0.64 / 2 = 0.32 of the way
    // up.
    camGo->transform().SetPosition({40, c.size * 0.36f});  // ground line at 0.32 of the height
    BGPrallax* layer = Layer({{"parallax", 0.1}, {"followCamera", true}});
    layer->transform().SetPosition({0, 3.0f});  // a layer hung higher than the camera
    Step(2);
    auto* m = layer->GetComponent<vp::MeshRenderer>();
    vp::Rect view = cam->visibleWorldRect();
    // Read after the steps, since the edges depend on where the layer is now. At size 5.5 the
    // view's bottom is 1.98 - 5.5 = -3.52, while a 12 high layer at y 3 ends at -3, so even the
    // ordinary shape needs more than the drawn height there.
    float y = layer->transform().position().y;
    EXPECT_GE(m->size.x, view.w);
    EXPECT_LE(y - m->size.y / 2, view.y) << "bottom edge covered";
    EXPECT_GE(y + m->size.y / 2, view.y + view.h) << "top edge covered";
    EXPECT_GE(m->size.y, 12.0f) << "never smaller than drawn";
    // Size over texture scale is the width of one repeat; divided by the height it must stay 24 /
    // 12 = 2, however much the layer grows.
    EXPECT_NEAR(m->size.x / m->material.mainTextureScale.x / m->size.y, 2.0f, 1e-3) << "not stretched";
  }
}

TEST_F(BackgroundTest, WrappingTileJumpsTwoWidthsOnceAFullWidthLeft) {
  struct Case {
    float width, x, after;
  } cases[] = {{10, -9.0f, -9.0f}, {10, -10.0f, -10.0f}, {10, -10.5f, 9.5f}, {4, -4.25f, 3.75f}, {10, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " at " + std::to_string(c.x));
    vp::GameObject* go = engine().CreateGameObject("Tile");
    go->SetActive(false);
    // The collider is sized while the object is inactive, so the width is already right when the
    // tile wakes and reads it.
    go->AddComponent<vp::BoxCollider2D>()->SetSize({c.width, 2});
    auto* r = go->AddComponent<BackRepeating>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(r->width(), c.width);
    go->transform().SetPosition({c.x, 1});
    Step();
    EXPECT_NEAR(go->transform().position().x, c.after, 1e-5);
    EXPECT_FLOAT_EQ(go->transform().position().y, 1);
    engine().DestroyImmediate(go);
  }
}

TEST_F(BackgroundTest, SlidingSpriteMovesLeftAndJumpsBackOneWidth) {
  vp::GameObject* go = engine().CreateGameObject("Slide");
  go->transform().SetPosition({3, 1});
  go->AddComponent<vp::SpriteRenderer>()->sprite = SpriteOfWidth(500);  // 5 units
  auto* s = go->AddComponent<BackgroundMoveScript>();
  s->scrollSpeed = 2;
  Step();
  EXPECT_FLOAT_EQ(s->scrollLength(), 5);
  // At 2 units a second, 100 frames move it 2 units: 3 to 1, then to -1. After 75 more it has gone
  // 5.5, one 5 unit wrap leaves 0.5, and 3 - 0.5 = 2.5.
  struct Case {
    int frames;
    float x;
  } cases[] = {{100, 1.0f}, {100, -1.0f}, {75, 2.5f}};  // 2, 4, then 5.5 units travelled (wrapped once)
  float travelled = 0;
  for (const Case& c : cases) {
    Step(c.frames);
    travelled += c.frames * kFrame * 2;
    SCOPED_TRACE("travelled " + std::to_string(travelled));
    // The step that started the component is not in the travelled count, so the tolerance has to
    // cover that frame's 0.02 units.
    EXPECT_NEAR(go->transform().position().x, c.x, 0.05f);
    EXPECT_FLOAT_EQ(go->transform().position().y, 1);
    EXPECT_LE(go->transform().position().x, 3.0f + 1e-4f);
    EXPECT_GT(go->transform().position().x, 3.0f - 5.0f);
  }
}

TEST_F(BackgroundTest, LoadingScreensShowThePicturesInTurn) {
  vp::Json fields = {{"ListBG", {"ui/panel", "ui/button", "ui/star"}}};
  const char* want[] = {"ui/button", "ui/star", "ui/panel", "ui/button", "ui/star"};
  // The counter moves on before the picture is chosen. It starts at 0, so the first visit shows
  // index 1, and index 0 comes up after the last one.
  int counter[] = {1, 2, 0, 1, 2};
  for (int visit = 0; visit < 5; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    // Each visit builds a new object, so the turn is carried by Modules::NumberPageLoading alone.
    vp::GameObject* go = engine().CreateGameObject("LoadingBG");
    go->SetActive(false);
    auto* img = go->AddComponent<vp::Image>();
    auto* l = go->AddComponent<LoadingSetMap>();
    vp::Fields f(fields, "test loading");
    l->Serialize(f);
    ASSERT_TRUE(f.errors().empty());
    go->SetActive(true);  // the loading scene's object comes alive
    EXPECT_EQ(Modules::NumberPageLoading, counter[visit]);
    EXPECT_EQ(img->sprite.name(), want[visit]);
    engine().DestroyImmediate(go);
  }
}

TEST_F(BackgroundTest, LoadingCounterOutOfRangeStartsOver) {
  Modules::NumberPageLoading = 7;  // e.g. the list got shorter
  vp::GameObject* go = engine().CreateGameObject("LoadingBG");
  go->SetActive(false);
  auto* img = go->AddComponent<vp::Image>();
  auto* l = go->AddComponent<LoadingSetMap>();
  vp::Json fields = {{"ListBG", {"ui/panel", "ui/button"}}};
  vp::Fields f(fields, "test loading");
  l->Serialize(f);
  go->SetActive(true);
  // With two pictures the counter must land on 0, not on an index past the end of the list.
  EXPECT_EQ(Modules::NumberPageLoading, 0);
  EXPECT_EQ(img->sprite.name(), "ui/panel");
}

TEST_F(BackgroundTest, PrefabHasThreeParallaxSetsAndShowsTheLevelsSet) {
  struct Case {
    int level;
    const char* shown;
  } cases[] = {{3, "Jungle"}, {7, "River"}, {10, "Volcano"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Modules::levelRun = c.level;
    auto data = vp::SceneLoader::LoadPrefabData("BackgroundSets");
    ASSERT_TRUE(data);
    std::vector<std::string> problems;
    vp::GameObject* root =
        vp::SceneLoader::BuildObject((*data)["root"], nullptr, "BackgroundSets", &problems);
    ASSERT_TRUE(root);
    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    Step();
    std::set<std::string> textures;
    ASSERT_EQ(root->transform().childCount(), 3);
    // Hidden sets are walked too, so a broken layer is found whichever level is being tried.
    for (vp::Transform* set : root->transform().children()) {
      vp::GameObject* s = set->gameObject();
      EXPECT_EQ(s->activeSelf(), s->name() == c.shown) << s->name();
      ASSERT_GE(set->childCount(), 3) << s->name();
      // Starting below zero lets the farthest layer have factor 0; after that each factor must be
      // strictly larger than the one before.
      float lastFactor = -1;
      for (vp::Transform* layer : set->children()) {
        auto* m = layer->gameObject()->GetComponent<vp::MeshRenderer>();
        auto* p = layer->gameObject()->GetComponent<BGPrallax>();
        ASSERT_TRUE(m && p) << s->name() << "/" << layer->gameObject()->name();
        EXPECT_GT(p->parallax, lastFactor) << "layers run far to near";
        lastFactor = p->parallax;
        const vp::Sprite* tex = m->material.mainTexture.get();
        ASSERT_TRUE(tex);
        EXPECT_FALSE(tex->missing) << m->material.mainTexture.name();
        textures.insert(m->material.mainTexture.name());
      }
    }
    EXPECT_EQ(textures.size(), 9u);  // no layer reused between sets
    engine().DestroyImmediate(root);
  }
}

}  // namespace
