#pragma once
// vorplex-scores as a child process for tests (VP_SCORES_BIN names the binary); its first
// stdout line names the port it took.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> args) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    pid_ = fork();
    if (pid_ == 0) {
      // Dies with the test, even when the test crashes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(out[1], 1);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(VP_SCORES_BIN)};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VP_SCORES_BIN, argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[512] = {};
    if (fgets(line, sizeof line, f)) {
      first_ = line;
      auto colon = first_.find("127.0.0.1:");
      if (colon != std::string::npos) port_ = std::atoi(first_.c_str() + colon + 10);
    }
    fclose(f);
  }
  ~ServerProcess() {
    if (pid_ > 0) Stop();
  }
  int port() const { return port_; }
  const std::string& firstLine() const { return first_; }
  // SIGTERM; returns the exit status.
  int Stop() {
    kill(pid_, SIGTERM);
    return Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string first_;
};
