#pragma once
// The real "Play" scene with the real content: a fresh data folder, store and engine per test,
// every component registered (as the app does), the persistent managers installed, and the run chosen through
// the launcher the app uses. Frames of 1/60 s as the headless app steps them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/PersistentManagers.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "play/GameComponents.h"
#include "play/PagePlay.h"
#include "play/RunLauncher.h"
#include "run/PlayerController.h"

class PlayFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("vp-play-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::PrefStore::ResetShared();
    vp::SkeletonData::ClearCache();
    vp::SceneLoader::ClearCache();
    vp::EngineConfig config;
    config.seed = Seed();
    engine_ = std::make_unique<vp::EngineScope>(config);
    RegisterGameComponents();
    // As the app does: input first, so injected pointers reach the UI and the touch surfaces.
    engine().System<vp::InputSystem>();
    engine().System<vp::UISystem>();
    vp::Input::SetScreenSize(1920, 1080);
    vp::Time::SetTimeScale(1);
    InstallPersistentManagers();
  }

  void TearDown() override {
    engine_.reset();
    vp::PrefStore::ResetShared();
    Modules::runEndless = false;
    Modules::levelRun = 1;
    std::filesystem::remove_all(dir_);
  }

  virtual uint64_t Seed() const { return 1; }

  vp::Engine& engine() { return vp::Engine::Get(); }

  // Prepares the run as the command line does and loads "Play".
  bool StartRun(int level, bool endless, bool bot) {
    std::string first = PrepareRun(level, endless, bot);
    return !first.empty() && engine().LoadSceneNow(first) != nullptr;
  }

  // Steps until the app would quit (the bot asks once the end screen is up) or `seconds` pass.
  void RunUntilQuitOr(double seconds) {
    while (!engine().quitRequested() && engine().time().unscaledTime < seconds) engine().Step(kFrame);
  }

  // Plays `map` (a level ground as the loader reads it) in a copy of the Gauntlet scene named
  // `scene`, from a third asset root in the test's own folder.
  bool InstallLevel(const std::string& scene, const vp::Json& map) {
    std::optional<std::string> text = vp::Resources::LoadText("Scenes/Gauntlet");
    if (!text) return false;
    const std::string from = "\"Levels/Gauntlet\"", to = "\"Levels/" + scene + "\"";
    size_t at = text->find(from);
    if (at == std::string::npos) return false;
    text->replace(at, from.size(), to);
    std::filesystem::path root = dir_ / "assets";
    std::filesystem::create_directories(root / "Levels");
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / (scene + ".json")) << *text;
    std::ofstream(root / "Levels" / (scene + ".json")) << map.dump(1);
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS, root});
    return true;
  }

  // The first object named `name` below `go` (depth first), or null.
  static vp::GameObject* FindIn(vp::GameObject* go, const std::string& name) {
    for (vp::Transform* c : go->transform().children()) {
      if (c->gameObject()->name() == name) return c->gameObject();
      if (vp::GameObject* f = FindIn(c->gameObject(), name)) return f;
    }
    return nullptr;
  }
  // Presses the button named `name` inside the open `box`, as a click would.
  void PressIn(const vp::Handle<vp::GameObject>& box, const std::string& name) {
    ASSERT_TRUE(box && box->activeInHierarchy()) << name << ": box not open";
    vp::GameObject* found = FindIn(box.Get(), name);
    ASSERT_NE(found, nullptr) << name;
    auto* b = found->GetComponent<vp::Button>();
    ASSERT_NE(b, nullptr) << name;
    b->Press();
  }

  vp::Json Report() {
    vp::Json r = vp::Json::object();
    if (engine().reportExtras) engine().reportExtras(r);
    return r;
  }

  std::filesystem::path dir_;
  std::unique_ptr<vp::EngineScope> engine_;
};
