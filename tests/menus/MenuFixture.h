#pragma once
// The real menu scenes with the real content: a fresh data folder, store and engine per test,
// every component registered and the persistent managers installed as the app does, and a
// click that goes through the pointer path (UIFinder, the input scripts' `click`).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/Language.h"
#include "core/Modules.h"
#include "core/PersistentManagers.h"
#include "core/SaveID.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UIFinder.h"
#include "platform/ui/UISystem.h"
#include "play/GameComponents.h"

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("vp-menu-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::PrefStore::ResetShared();
    vp::SceneLoader::ClearCache();
    Language::Reset();
    ResetModules();
    // A player who answered the analytics question before; a test of the first launch erases it.
    vp::PrefStore::Get().SetString(SaveID::AnalyticsConsent, SaveID::False);
    vp::PrefStore::Get().Save();
    Prepare();
    Launch();
  }

  void TearDown() override {
    engine_.reset();
    vp::PrefStore::ResetShared();
    ResetModules();
    std::filesystem::remove_all(dir_);
  }

  // Runs before the launch: a test writes the save it starts from here.
  virtual void Prepare() {}

  static void ResetModules() {
    Modules::runEndless = false;
    Modules::levelRun = 1;
    Modules::codeLanguage = "EN";
    Modules::totalCoin = 0;
    Modules::expPlayer = 0;
    Modules::rateApp = false;
    Modules::soundSetting = 1;
    Modules::musicSetting = 1;
    Modules::dataLevel.clear();
  }

  // A new launch of the app on the same data folder (what a restart sees).
  void Launch() {
    engine_.reset();
    vp::PrefStore::ResetShared();
    engine_ = std::make_unique<vp::EngineScope>();
    RegisterGameComponents();
    engine().System<vp::InputSystem>();
    engine().System<vp::UISystem>();
    vp::Input::SetScreenSize(1280, 720);
    vp::UIFinder::InstallClickLookup();
    vp::Time::SetTimeScale(1);
    InstallPersistentManagers();
    engine().Step(kFrame);  // the data manager loads the save when it starts
  }

  vp::Engine& engine() { return vp::Engine::Get(); }
  std::string scene() { return engine().activeScene() ? engine().activeScene()->name() : ""; }

  void Steps(double seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (engine().time().unscaledTime + 1e-9 < end) engine().Step(kFrame);
  }

  // Boot, as the app starts, and on to the menu.
  void StartGame() {
    ASSERT_TRUE(engine().LoadSceneNow("Boot"));
    Steps(0.2);
    ASSERT_EQ(scene(), "Menu");
  }

  // Presses a named element the way a player's finger does; false (with the reason logged by
  // the test) when it cannot be pressed.
  ::testing::AssertionResult Click(const std::string& name) {
    vp::UIFinder::Result r = vp::UIFinder::FindClickable(name);
    if (!r.element) return ::testing::AssertionFailure() << "click " << name << ": " << r.problem;
    vp::Input::InjectPointerDown(r.centre);
    engine().Step(kFrame);
    vp::Input::InjectPointerUp(r.centre);
    engine().Step(kFrame);
    engine().Step(kFrame);
    return ::testing::AssertionSuccess();
  }

  void Key(vp::Key k) {
    vp::Input::InjectKey(k, true);
    engine().Step(kFrame);
    vp::Input::InjectKey(k, false);
    engine().Step(kFrame);
  }

  vp::GameObject* Find(const std::string& name) {
    vp::Scene* s = engine().activeScene();
    return s ? s->Find(name) : nullptr;
  }
  bool Shown(const std::string& name) {
    vp::GameObject* go = Find(name);
    return go && go->activeInHierarchy();
  }

  std::filesystem::path dir_;
  std::unique_ptr<vp::EngineScope> engine_;
};
