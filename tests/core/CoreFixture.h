#pragma once
// A fresh data folder, preference store and engine per test, the real content as asset roots,
// and a capture of the error lines logged meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/Language.h"
#include "core/Modules.h"
#include "core/PersistentManagers.h"
#include "core/SaveLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("vp-core-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::PrefStore::ResetShared();
    oldSink_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(line);
    });
    engine_ = std::make_unique<vp::EngineScope>();
    Language::Reset();
    GameClock::SetNowSource({});
    Modules::internetProbe = {};
    Modules::codeLanguage = "EN";
    Modules::totalCoin = 0;
    Modules::dataLevel.clear();
    SaveLoad::systemLanguage = [] { return std::string("English"); };
  }

  void TearDown() override {
    engine_.reset();
    vp::PrefStore::ResetShared();
    GameClock::SetNowSource({});
    Modules::internetProbe = {};
    vp::Log::SetSink(oldSink_);
    std::filesystem::remove_all(dir_);
  }

  // Closes the store so the next use reads it back from disk, as a new launch would.
  void Reopen() { vp::PrefStore::ResetShared(); }

  // One launch of the app: the previous one ends, the store is read anew, the persistent
  // managers start and `frames` frames run.
  DataManager* LaunchGame(int frames) {
    engine_.reset();
    engine_ = std::make_unique<vp::EngineScope>();
    Reopen();
    DataManager* dm = InstallPersistentManagers();
    vp::Engine::Get().StepFrames(frames);
    return dm;
  }

  bool LoggedError(const std::string& part) const {
    for (const auto& e : errors_)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::vector<std::string> errors_;
  std::unique_ptr<vp::EngineScope> engine_;
  vp::Log::Sink oldSink_;
};
