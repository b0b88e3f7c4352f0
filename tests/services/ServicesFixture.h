/*
 * Builds an isolated world for each test and takes it down again. SetUp points the process-wide
 * state (paths, preference store, log sink, social network, Modules links) at a per-test folder
 * before the engine and controller exist. A test then optionally calls StartServer, which
 * redirects the links, and SignIn. Both SetUp and SignIn rely on Pump to step frames until
 * asynchronous work shows its result.
 */
#pragma once
// A fresh data folder, engine and local social network per test, the real content, the
// persistent FacebookController, and (on demand) a real vorplex-scores on a free port that the
// score links point at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "core/Modules.h"
#include "core/PersistentManagers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderComponents.h"
#include "platform/services/LocalSocialNetwork.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UIComponents.h"
#include "services/FacebookController.h"
#include "tests/server/ServerProcess.h"

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have slashes in their names, which would otherwise split the folder name
    // into nested paths.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ =
        std::filesystem::temp_directory_path() / ("vp-services-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vp::Paths::SetDataDir(dir_);
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::PrefStore::ResetShared();
    // The sink captures this, so TearDown has to put the old one back before the fixture dies.
    // Lines below Error are dropped here, not passed on.
    oldSink_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(line);
    });
    engine_ = std::make_unique<vp::EngineScope>();
    RegisterCoreComponents();
    vp::RegisterRenderComponents();
    vp::RegisterUIComponents();
    vp::SocialNetwork::Install(std::make_unique<vp::LocalSocialNetwork>());
    // These statics outlive a test; a leftover name and avatar link would satisfy SignIn's wait at
    // once.
    Modules::myFBName.clear();
    Modules::myFBId.clear();
    Modules::myFBAvatarLink.clear();
    Modules::myFBAvatar.clear();
    UsePort(1);  // nothing listens there until a test starts a server
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("Facebook");
    fc_ = go->AddComponent<FacebookController>();
    Pump([] { return vp::SocialNetwork::Get().IsInitialized(); });
  }
  void TearDown() override {
    // The server goes first because its database lies in dir_, which is removed last.
    server_.reset();
    engine_.reset();
    vp::SocialNetwork::Install(nullptr);
    vp::PrefStore::ResetShared();
    vp::Log::SetSink(oldSink_);
    std::filesystem::remove_all(dir_);
  }

  void UsePort(int port) {
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    Modules::linkPostFBScore = base + "/Vorplex/PostFBScore.php";
    Modules::linkGetFBScore = base + "/Vorplex/GetFBScore.php";
    Modules::linkGetFBScoreFriend = base + "/Vorplex/GetFBScoreFriend.php";
    Modules::linkGetMoreGame = base + "/Vorplex/GetMoreGame.php";
  }
  // A server on a SQLite file in the data folder.
  void StartServer(std::vector<std::string> extra = {}) {
    // Port 0 lets the system pick a free port; the links are set only once the real one is known.
    std::vector<std::string> args{"--db", (dir_ / "scores.db").string(), "--port", "0", "--log-level",
                                  "error"};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<ServerProcess>(args);
    ASSERT_GT(server_->port(), 0) << server_->firstLine();
    UsePort(server_->port());
  }
  // Steps frames (with real time passing) until cond holds; false after wallSeconds.
  bool Pump(const std::function<bool()>& cond, double wallSeconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested before any frame, so one that already holds steps nothing.
    while (!cond()) {
      if (std::chrono::steady_clock::now() > until) return false;
      vp::Engine::Get().StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Signs in through the controller, as a button would, and waits for the name.
  void SignIn(const std::string& name = "Mai Lee") {
    // The profile must be on disk before FBlogin; the temporary stream closes at the end of its
    // statement. The name goes into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    std::filesystem::create_directories(dir_ / "social");
    std::ofstream(dir_ / "social" / "profile.json") << R"({"id": "local-mai", "name": ")" << name << "\"}";
    fc_->FBlogin();
    ASSERT_TRUE(Pump([] { return !Modules::myFBName.empty() && !Modules::myFBAvatarLink.empty(); }));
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
  // Not owned here: the component belongs to an engine object, so the pointer is no use after
  // engine_ is reset.
  FacebookController* fc_ = nullptr;
  std::unique_ptr<ServerProcess> server_;
};
