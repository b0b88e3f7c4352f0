#pragma once
// Runs the real game binary headless, as a player's machine would, for scenario tests of the
// screens: an input script and a data folder in, the parsed --report and --export-save out.
//
//   GameRun::Options o;
//   o.dataDir = dir;
//   o.script = "0.5 click BtnStartGame\n";
//   o.args = {"--level", "1", "--seed", "1", "--seconds", "40"};
//   GameRun::Result r = GameRun::Play(o);
//   EXPECT_EQ(r.report["screen"], "FormLevelFailed");
//   EXPECT_EQ(r.save["keys"]["LevelData"][0], 0);
//
// Every run gets --headless --quiet --data-dir; without --frames or --seconds it gets
// --seconds 300 so a stuck run cannot hold the test. Needs VP_BINARY_DIR (every test binary has
// it) and the built vorplex binary there.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/store/PrefStore.h"

extern char** environ;

class GameRun {
 public:
  struct Options {
    std::filesystem::path dataDir;
    std::string script;             // input script text; "" for none
    std::vector<std::string> args;  // more flags: --level 1, --bot, --seed 3, --seconds 40 ...
    // The analytics question answered before this run unless the folder holds an answer
    // already (nullopt: left unasked, the first launch asks).
    std::optional<bool> analyticsAnswer = false;
  };
  static void AnswerAnalytics(const std::filesystem::path& dataDir, bool agreed) {
    vp::PrefStore store(dataDir / "prefs.db");
    if (store.HasKey("AnalyticsConsent")) return;
    store.SetString("AnalyticsConsent", agreed ? "true" : "false");
    store.Save();
  }
  struct Result {
    int exitCode = -1;
    vp::Json report;  // the --report object (null when none was written)
    vp::Json save;    // --export-save of the data folder after the run (null when it failed)
    std::string log;  // what the game wrote to stderr
  };
  struct Output {
    int exitCode = -1;
    std::string out, err;
  };

  static std::filesystem::path Binary() { return std::filesystem::path(VP_BINARY_DIR) / "vorplex"; }

  // Runs the game, then exports its saved state.
  static Result Play(const Options& o) {
    std::filesystem::create_directories(o.dataDir);
    if (o.analyticsAnswer) AnswerAnalytics(o.dataDir, *o.analyticsAnswer);
    const std::filesystem::path work = o.dataDir.parent_path();
    const std::string tag = o.dataDir.filename().string();
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", o.dataDir.string()};
    if (!o.script.empty()) {
      const std::filesystem::path script = work / (tag + "-input.txt");
      std::ofstream(script) << o.script;
      args.insert(args.end(), {"--input", script.string()});
    }
    const std::filesystem::path report = work / (tag + "-report.json");
    std::filesystem::remove(report);
    args.insert(args.end(), {"--report", report.string()});
    const bool limited = std::any_of(o.args.begin(), o.args.end(), [](const std::string& a) {
      return a == "--frames" || a == "--seconds";
    });
    args.insert(args.end(), o.args.begin(), o.args.end());
    if (!limited) args.insert(args.end(), {"--seconds", "300"});
    Result r;
    Output run = Exec(args);
    r.exitCode = run.exitCode;
    r.log = run.err;
    if (std::ifstream in(report); in) {
      std::stringstream text;
      text << in.rdbuf();
      r.report = vp::Json::parse(text.str(), nullptr, false);
      if (r.report.is_discarded()) r.report = nullptr;
    }
    r.save = Export(o.dataDir);
    return r;
  }

  // The data folder's saved state as --export-save writes it (null when the export failed).
  static vp::Json Export(const std::filesystem::path& dataDir) {
    Output out = Exec({"--quiet", "--data-dir", dataDir.string(), "--export-save", "-"});
    if (out.exitCode != 0) return nullptr;
    vp::Json doc = vp::Json::parse(out.out, nullptr, false);
    return doc.is_discarded() ? vp::Json() : doc;
  }

  // --import-save FILE into the data folder.
  static Output Import(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    return Exec({"--data-dir", dataDir.string(), "--import-save", file.string()});
  }

  // Runs the binary with these arguments; stdout and stderr are collected through files (no
  // pipe can fill up while the game runs).
  static Output Exec(const std::vector<std::string>& args) {
    Output o;
    char outName[] = "/tmp/vp-gamerun-out-XXXXXX";
    char errName[] = "/tmp/vp-gamerun-err-XXXXXX";
    int outFd = ::mkstemp(outName), errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0) return o;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    const std::string binary = Binary().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    ::close(errFd);
    o.out = ReadAll(outName);
    o.err = ReadAll(errName);
    ::unlink(outName);
    ::unlink(errName);
    return o;
  }

 private:
  static std::string ReadAll(const char* file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};
