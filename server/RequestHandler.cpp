/*
 * Turns a decoded request into the reply text, independent of the HTTP library in use. Handle
 * picks the endpoint by path and method; each endpoint reads its form with ReadForm, checks the
 * table name and the values, and only then asks the store or the list of games. Bad input ends in
 * Refuse, which logs the reason and returns it to the client. A StoreError from any endpoint is
 * caught in Handle and becomes a 503.
 */
#include "server/RequestHandler.h"

#include <chrono>
#include <initializer_list>
#include <map>
#include <set>

#include "server/ServerLog.h"

namespace scores {
namespace {

// The form's fields by name, once each, only those the endpoint knows.
struct Form {
  std::map<std::string, std::string> values;
  // Empty when the form is fine; otherwise the reason, and values may be incomplete.
  std::string error;
  // Null means the field was not sent, which differs from a field sent empty.
  const std::string* Get(const std::string& k) const {
    auto it = values.find(k);
    return it == values.end() ? nullptr : &it->second;
  }
};

Form ReadForm(const FormFields& fields, std::initializer_list<const char*> known, const Limits& limits) {
  Form f;
  if (fields.size() > limits.maxFields) {
    f.error = "too many fields";
    return f;
  }
  std::set<std::string> allowed(known.begin(), known.end());
  for (const auto& [k, v] : fields) {
    if (!allowed.count(k)) {
      f.error = "unknown field";
      return f;
    }
    // emplace does not replace an existing entry, so a repeated field is noticed and neither value
    // silently wins. The name can be quoted because it is one of the known ones here.
    if (!f.values.emplace(k, v).second) {
      f.error = "field " + k + " given twice";
      return f;
    }
  }
  return f;
}

// Gives id;name;level;avatar;score;time without a line end, for example "u1;ape;3;Null;500;4210"
// for a player with no avatar.
std::string RowOf(const PlayerBest& p) {
  return p.idFace + ";" + p.nameFace + ";" + std::to_string(p.level) + ";" +
         (p.avatarFace.empty() ? std::string("Null") : p.avatarFace) + ";" + std::to_string(p.score) + ";" +
         std::to_string(p.timeCs);
}

}  // namespace

// An empty clock falls back to NowMs; passing one lets the caller control the time that is stored.
RequestHandler::RequestHandler(ScoreStore& store, const ScoreRules& rules, MoreGames games, Clock clock)
    : store_(store),
      rules_(rules),
      games_(std::move(games)),
      clock_(clock ? std::move(clock) : Clock(NowMs)) {}

// Needs no handler object, so the frontends use it too for requests they turn down themselves. The
// path is cut to 64 characters in the log.
HttpReply RequestHandler::Refuse(int status, const HttpRequest& r, const std::string& why) {
  ServerLog::Info("refused ", status, " ", r.peer.empty() ? "-" : r.peer, " ", r.method, " ",
                  r.path.substr(0, 64), ": ", why);
  return {status, "Error: " + why};
}

HttpReply RequestHandler::Handle(const HttpRequest& r) const {
  try {
    // Health is tested first because it takes GET and HEAD, while the other paths take POST only.
    if (r.path == kHealth) {
      if (r.method != "GET" && r.method != "HEAD") return Refuse(405, r, "method not allowed");
      if (store_.Healthy()) return {200, "ok"};
      ServerLog::Error("health check: ", store_.Describe(), " does not answer");
      return {503, "Error: database unavailable"};
    }
    bool known = r.path == kPost || r.path == kTop || r.path == kFriend || r.path == kMoreGame;
    // Comes before the method test, so a GET on an unknown path gives 404 and not 405.
    if (!known) return Refuse(404, r, "unknown path");
    if (r.method != "POST") return Refuse(405, r, "method not allowed");
    if (r.path == kPost) return PostScore(r);
    if (r.path == kTop) return GetTop(r);
    if (r.path == kFriend) return GetFriend(r);
    return GetMoreGame(r);
  } catch (const StoreError& e) {
    // The database's message goes to the log only; the client gets a general text.
    ServerLog::Error(r.path, ": ", e.what());
    return {503, "Error: database unavailable"};
  }
}

namespace {
// "table" selects from a fixed list; each endpoint reads one of them.
std::string CheckTable(const Form& f, const char* want) {
  // Returns the reason for a refusal, or "" if the table fits. Asking a Player endpoint for
  // "MoreGame" gives "not served here", and any other name gives "unknown table".
  const std::string* t = f.Get("table");
  if (!t) return "no table";
  if (*t != "Player" && *t != "MoreGame") return "unknown table";
  if (*t != want) return "table " + *t + " is not served here";
  return {};
}
}  // namespace

HttpReply RequestHandler::PostScore(const HttpRequest& r) const {
  Form f = ReadForm(r.fields, {"table", "idFace", "nameFace", "avatarFace", "score", "level", "time"},
                    rules_.limits());
  if (!f.error.empty()) return Refuse(400, r, f.error);
  if (auto e = CheckTable(f, "Player"); !e.empty()) return Refuse(400, r, e);
  // avatarFace is missing from this list because it is optional.
  for (const char* k : {"idFace", "nameFace", "score", "level", "time"})
    if (!f.Get(k)) return Refuse(400, r, std::string("no ") + k);
  PlayerBest p;
  p.idFace = *f.Get("idFace");
  p.nameFace = *f.Get("nameFace");
  p.avatarFace = f.Get("avatarFace") ? *f.Get("avatarFace") : "";
  // "Null" is how rows spell a missing avatar. It is kept as an empty string, and RowOf turns it
  // back.
  if (p.avatarFace == "Null") p.avatarFace.clear();
  for (const std::string& e :
       {rules_.CheckId(p.idFace), rules_.CheckName(p.nameFace), rules_.CheckAvatar(p.avatarFace)})
    if (!e.empty()) return Refuse(400, r, e);
  auto score = ScoreRules::ParseCount(*f.Get("score"));
  auto level = ScoreRules::ParseCount(*f.Get("level"));
  auto time = ScoreRules::ParseCount(*f.Get("time"));
  if (!score || !level || !time) return Refuse(400, r, "score, level and time must be whole numbers");
  // Compared before the cast to int, so a huge number cannot wrap into a valid level. Level 0
  // passes, as the endless game.
  if (*level > rules_.limits().maxLevel) return Refuse(400, r, "level out of range");
  p.level = static_cast<int>(*level);
  p.score = *score;
  p.timeCs = *time;
  if (auto e = rules_.CheckResult(p.level, p.score, p.timeCs); !e.empty()) return Refuse(400, r, e);
  // The time comes from this side's clock; the form has no field for it.
  p.bestAtMs = clock_();
  // A failure throws past the reply below, so "Done" is sent only after the store has accepted the
  // result.
  store_.Post(p);
  ServerLog::Debug("posted ", p.idFace, " level ", p.level, " score ", p.score, " time ", p.timeCs);
  return {200, "Done"};
}

HttpReply RequestHandler::GetTop(const HttpRequest& r) const {
  Form f = ReadForm(r.fields, {"table", "limit", "level"}, rules_.limits());
  if (!f.error.empty()) return Refuse(400, r, f.error);
  if (auto e = CheckTable(f, "Player"); !e.empty()) return Refuse(400, r, e);
  if (!f.Get("limit")) return Refuse(400, r, "no limit");
  auto limit = ScoreRules::ParseCount(*f.Get("limit"));
  if (!limit || *limit < 1 || *limit > rules_.limits().maxTopLimit)
    return Refuse(400, r, "limit out of range");
  // Leaving the level out selects the endless list, 0. An explicit "0" is refused by the range
  // test below.
  std::int64_t level = 0;
  if (const std::string* l = f.Get("level")) {
    auto v = ScoreRules::ParseCount(*l);
    if (!v || *v < 1 || *v > rules_.limits().maxLevel) return Refuse(400, r, "level out of range");
    level = *v;
  }
  auto rows = store_.Top(static_cast<int>(level), static_cast<int>(*limit));
  // "null" tells the client there are no rows; the reply is never an empty body.
  if (rows.empty()) return {200, "null"};
  std::string body;
  for (const PlayerBest& p : rows) body += RowOf(p) + "\n";
  return {200, body};
}

HttpReply RequestHandler::GetFriend(const HttpRequest& r) const {
  Form f = ReadForm(r.fields, {"table", "idFace"}, rules_.limits());
  if (!f.error.empty()) return Refuse(400, r, f.error);
  if (auto e = CheckTable(f, "Player"); !e.empty()) return Refuse(400, r, e);
  if (!f.Get("idFace")) return Refuse(400, r, "no idFace");
  if (auto e = rules_.CheckId(*f.Get("idFace")); !e.empty()) return Refuse(400, r, e);
  // Looks up the endless result only, so a player with nothing but level results gives "null".
  auto best = store_.Find(*f.Get("idFace"), 0);
  if (!best) return {200, "null"};
  // A shorter row than RowOf's, in the order id;score;name.
  return {200, best->idFace + ";" + std::to_string(best->score) + ";" + best->nameFace + "\n"};
}

HttpReply RequestHandler::GetMoreGame(const HttpRequest& r) const {
  Form f = ReadForm(r.fields, {"table"}, rules_.limits());
  if (!f.error.empty()) return Refuse(400, r, f.error);
  if (auto e = CheckTable(f, "MoreGame"); !e.empty()) return Refuse(400, r, e);
  // rows() would be "" here, so the same "null" as for empty lists is sent.
  if (games_.count() == 0) return {200, "null"};
  return {200, games_.rows()};
}

}  // namespace scores
