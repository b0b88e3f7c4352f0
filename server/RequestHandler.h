#pragma once
// The score protocol, apart from any HTTP library: a request is a method, a path and the form's
// fields as decoded; the reply a status and a plain-text body. Safe to call from many threads.
//   POST /Vorplex/PostFBScore.php      table=Player idFace nameFace avatarFace score level time -> "Done"
//   POST /Vorplex/GetFBScore.php       table=Player limit [level]  -> rows, "null" when none
//   POST /Vorplex/GetFBScoreFriend.php table=Player idFace         -> "idFace;metres;name", or "null"
//   POST /Vorplex/GetMoreGame.php      table=MoreGame              -> rows, "null" when none
//   GET  /health                                                   -> "ok" (503 when the database is not)
// A top-list row is "idFace;nameFace;level;avatarFace;metres;hundredths". Level 0 is endless.
// Anything else gets a 4xx "Error: why" reply and a log line.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "server/MoreGames.h"
#include "server/ScoreRules.h"
#include "server/ScoreStore.h"

namespace scores {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  std::string path;
  FormFields fields;
  std::string peer;  // for the log
};

struct HttpReply {
  int status = 200;
  std::string body;
};

class RequestHandler {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch
  RequestHandler(ScoreStore& store, const ScoreRules& rules, MoreGames games, Clock clock = {});

  HttpReply Handle(const HttpRequest& request) const;
  const Limits& limits() const { return rules_.limits(); }
  // A 4xx/5xx reply with its log line; the frontends use it for what they refuse themselves.
  static HttpReply Refuse(int status, const HttpRequest& request, const std::string& why);

  static constexpr const char* kPost = "/Vorplex/PostFBScore.php";
  static constexpr const char* kTop = "/Vorplex/GetFBScore.php";
  static constexpr const char* kFriend = "/Vorplex/GetFBScoreFriend.php";
  static constexpr const char* kMoreGame = "/Vorplex/GetMoreGame.php";
  static constexpr const char* kHealth = "/health";

 private:
  HttpReply PostScore(const HttpRequest& r) const;
  HttpReply GetTop(const HttpRequest& r) const;
  HttpReply GetFriend(const HttpRequest& r) const;
  HttpReply GetMoreGame(const HttpRequest& r) const;

  ScoreStore& store_;
  ScoreRules rules_;
  MoreGames games_;
  Clock clock_;
};

}  // namespace scores
