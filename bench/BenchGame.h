#pragma once
// What a benchmark over the real game content needs around it: a quiet log, a data folder and
// preference store of its own, every component registered, a seeded engine, endless mode (no
// ground strip needed for the distance report). Removed again when it goes.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"
#include "play/GameComponents.h"

class BenchGame {
 public:
  explicit BenchGame(const std::string& name) {
    vp::Log::SetQuiet(true);
    dir_ = std::filesystem::temp_directory_path() / ("vp-" + name + "-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::PrefStore::ResetShared();
    RegisterGameComponents();
    vp::EngineConfig config;
    config.seed = 1;
    scope_ = std::make_unique<vp::EngineScope>(config);
    Modules::runEndless = true;
  }
  ~BenchGame() {
    scope_.reset();
    vp::PrefStore::ResetShared();
    std::filesystem::remove_all(dir_);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<vp::EngineScope> scope_;
};
