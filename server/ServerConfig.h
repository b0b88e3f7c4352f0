#pragma once
// The server's settings: defaults, then a settings file (--config FILE: "key = value" lines,
// keys as the flags without "--", '#' starts a comment), then the command line, which wins.
#include <string>
#include <vector>

#include "server/HttpFrontend.h"
#include "server/ScoreRules.h"
#include "server/ServerLog.h"

namespace scores {

struct ServerConfig {
  FrontendOptions http;
  std::string db = "scores.db";
  std::string moreGames;  // JSON file of other games; none when empty
  int dbConnections = 0;  // 0: one per HTTP thread
  bool sqliteFullSync = false;
  Limits limits;
  LogLevel logLevel = LogLevel::Info;
  bool help = false;
};

class ConfigParser {
 public:
  // Fills config from the arguments (argv[0] excluded). False with the reason in error.
  static bool Parse(const std::vector<std::string>& args, ServerConfig* config, std::string* error);
  static std::string Help();

 private:
  static bool Set(const std::string& key, const std::string& value, ServerConfig* c, std::string* error);
  static bool ReadFile(const std::string& path, ServerConfig* c, std::string* error);
};

}  // namespace scores
