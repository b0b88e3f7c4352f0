// vorplex-scores: the game's score server. See --help.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>

#include "server/ScoreServer.h"
#include "server/ServerLog.h"

int main(int argc, char** argv) {
  using namespace scores;
  ServerConfig config;
  std::string error;
  // A bad command line exits with 2, while a failure to start or run exits with 1 from the catch
  // below.
  if (!ConfigParser::Parse(std::vector<std::string>(argv + 1, argv + argc), &config, &error)) {
    std::fprintf(stderr, "vorplex-scores: %s\n", error.c_str());
    return 2;
  }
  if (config.help) {
    std::fputs(ConfigParser::Help().c_str(), stdout);
    return 0;
  }
  ServerLog::SetLevel(config.logLevel);
  // Every thread started from here on leaves SIGTERM/SIGINT to the main thread's sigwait.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  // New threads inherit this mask, so it has to be set before ScoreServer is built; sigwait also
  // needs both signals blocked.
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  // With SIGPIPE ignored, writing to a closed connection fails with EPIPE instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);
  try {
    ScoreServer server(config);
    server.Start();
    std::printf("vorplex-scores: listening on %s:%d (%s, schema %d)\n", config.http.address.c_str(),
                server.port(), server.store().Describe().c_str(), server.schemaVersion());
    // Piped stdout is buffered, so without the flush this line could stay unseen while sigwait
    // blocks.
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    ServerLog::Info("signal ", sig, ": stopping");
    server.Stop();
    ServerLog::Info("stopped");
  } catch (const std::exception& e) {
    ServerLog::Error(e.what());
    return 1;
  }
  return 0;
}
