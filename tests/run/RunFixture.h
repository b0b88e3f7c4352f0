#pragma once
// Small run worlds built in code: a flat ground box on layer "Ground", the monkey (body, collider,
// skeleton with every animation the monkey plays, its animation player, PlayerController and the
// touch surface) and the real play page. A fresh engine, data folder and store per test; one
// physics step per 0.02 s, frames of 1/100 s so routines resume close to their times.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/store/PrefStore.h"
#include "play/PagePlay.h"
#include "run/AnimationControl.h"
#include "run/InputManager.h"
#include "run/PlayerController.h"

class RunFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;
  static constexpr float kJumpSpeed = 10;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("vp-run-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::Paths::SetAssetRoots(
        {std::string(VP_TEST_FIXTURES) + "/fixtures", VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::PrefStore::ResetShared();
    vp::SkeletonData::ClearCache();
    vp::EngineConfig config;
    config.seed = 7;
    engine_ = std::make_unique<vp::EngineScope>(config);
    vp::Input::SetScreenSize(1920, 1080);
    vp::Time::SetTimeScale(1);
    Modules::runEndless = false;
    Modules::levelRun = 1;
    Modules::luckyCharm = false;
    Modules::goldenBanana = false;
    Modules::waterBounce = false;
    Modules::SetModePlayControll(2);  // the touch scheme
  }

  void TearDown() override {
    engine_.reset();
    vp::PrefStore::ResetShared();
    std::filesystem::remove_all(dir_);
  }

  vp::Engine& engine() { return vp::Engine::Get(); }
  static int Layer(const char* name) { return vp::Layers::NameToLayer(name); }

  vp::GameObject* Box(const std::string& name, vp::Vec2 centre, vp::Vec2 size, const char* layer = "Ground") {
    vp::GameObject* go = engine().CreateGameObject(name);
    go->SetLayer(Layer(layer));
    go->transform().SetPosition(centre);
    go->AddComponent<vp::BoxCollider2D>()->SetSize(size);
    return go;
  }

  // A one-way platform whose top is at `top`.
  vp::GameObject* Platform(vp::Vec2 centre, vp::Vec2 size) {
    vp::GameObject* go = Box("Platform", centre, size);
    go->GetComponent<vp::BoxCollider2D>()->SetUsedByEffector(true);
    go->AddComponent<vp::PlatformEffector2D>();
    return go;
  }

  // Builds the world: ground top at y = 0 from x = groundFrom to groundTo, the monkey standing at
  // x, the page. Call Begin() after tweaking fields; the first frame runs the starts.
  void Build(float x = 0, float groundFrom = -20, float groundTo = 200, bool withPage = true) {
    engine().BeginConstruction();
    ground = Box("Ground", {(groundFrom + groundTo) / 2, -0.5f}, {groundTo - groundFrom, 1});
    monkeyGo = engine().CreateGameObject("Monkey");
    monkeyGo->SetLayer(Layer("Player"));
    monkeyGo->transform().SetPosition({x, 0.9f});
    body = monkeyGo->AddComponent<vp::Rigidbody2D>();
    body->SetFreezeRotation(true);
    collider = monkeyGo->AddComponent<vp::BoxCollider2D>();
    collider->SetSize({0.8f, 1.8f});
    collider->SetFriction(0);
    // The page takes the monkey's first child for the touch layer's object.
    engine().CreateGameObject("Touch", &monkeyGo->transform());
    vp::GameObject* art = engine().CreateGameObject("Art", &monkeyGo->transform());
    skeleton = art->AddComponent<vp::SkeletonAnimation>();
    skeleton->skeletonDataName = "TestMonkey";
    anim = monkeyGo->AddComponent<AnimationControl>();
    anim->isPlayer = true;
    anim->skeletonAnimation = skeleton;
    monkey = monkeyGo->AddComponent<PlayerController>();
    monkey->jumpSpeed = kJumpSpeed;
    monkey->runSpeeds = {5, 6, 7};
    monkey->groundCheck = {0, -0.9f};
    monkey->groundCheckToRun = {0, -0.9f};
    monkey->groundedRadius = 0.2f;
    monkey->whatIsGround = vp::LayerMask(1u << Layer("Ground") | 1u << Layer("Ground-Force"));
    monkey->bodyCollider = collider;
    input = monkeyGo->AddComponent<InputManager>();
    if (withPage) {
      vp::GameObject* pageGo = engine().CreateGameObject("Page");
      page = pageGo->AddComponent<PagePlay>();
      minishop = engine().CreateGameObject("Minishop", &pageGo->transform());
      minishop->SetActive(false);
      page->Minishop = minishop;
    }
  }

  // Wakes and starts everything, then puts the monkey into Run (as the page's start button does),
  // or with run = false keeps it in Idle (standing still, as while the level information shows).
  void Begin(bool run = true) {
    engine().EndConstruction();
    Step();
    monkey->playerStates = run ? PlayerStates::Run : PlayerStates::Idle;
  }

  // The data manager (catalogue, counts, run outcome) on an object of its own; call inside Build.
  DataManager* AddDataManager() {
    vp::GameObject* go = engine().CreateGameObject("DataManager");
    return go->AddComponent<DataManager>();
  }

  // Gives the page one running mission of `type` (stars are counted only for listed missions).
  void TrackMission(MISSION_TYPE type, int need = 5) {
    page->missionOnGame = {MissionInfo(type, need, MISSON_STATE::Running, {})};
    page->missionDones.assign(kMissionTypeCount, false);
    page->missionNumber.assign(kMissionTypeCount, 0);
  }
  int MissionCount(MISSION_TYPE type) const { return page->missionNumber.at(static_cast<size_t>(type)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine().Step(kFrame);
  }
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  // Steps until `done` or `limit` seconds; true when it happened.
  template <class F>
  bool StepUntil(F done, double limit = 5) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Runs until the monkey stands in Run on the ground.
  void Land() {
    ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Run && monkey->isGrounded(); }));
  }

  float vy() const { return body->velocity().y; }
  float TrackSpeed() const {
    auto* t = skeleton->state() ? skeleton->state()->current() : nullptr;
    return t ? t->timeScale : 0;
  }

  std::filesystem::path dir_;
  std::unique_ptr<vp::EngineScope> engine_;
  vp::GameObject* ground = nullptr;
  vp::GameObject* monkeyGo = nullptr;
  vp::GameObject* minishop = nullptr;
  vp::Rigidbody2D* body = nullptr;
  vp::BoxCollider2D* collider = nullptr;
  vp::SkeletonAnimation* skeleton = nullptr;
  AnimationControl* anim = nullptr;
  PlayerController* monkey = nullptr;
  InputManager* input = nullptr;
  PagePlay* page = nullptr;
};
