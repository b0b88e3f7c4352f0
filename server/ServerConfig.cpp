/*
 * Turns command-line arguments and settings files into a ServerConfig. Parse goes over the
 * arguments twice, first for settings files and then for the options themselves, and both sources
 * end in Set, which knows the keys, their ranges and the fields they fill. A later setting
 * overwrites an earlier one. The first error stops the work and leaves the config partly filled,
 * so a caller must not use it after false.
 */
#include "server/ServerConfig.h"

#include <charconv>
#include <fstream>

namespace scores {
namespace {

// Takes the whole string or nothing: "80x", " 80" and "" fail. Writes to out only on success.
bool Number(const std::string& v, long long lo, long long hi, long long* out) {
  long long n = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < lo || n > hi) return false;
  *out = n;
  return true;
}

std::string Trim(const std::string& s) {
  // The \r is there for files with Windows line ends.
  std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

// The defaults are written out as plain text, so a change to one in Limits or ServerConfig has to
// be repeated here.
std::string ConfigParser::Help() {
  return R"(vorplex-scores: the Vorplex score server.

Usage: vorplex-scores [options]

  --db SPEC              the database: a SQLite file (default scores.db, WAL mode), or a
                         PostgreSQL connection string ("postgresql://user@host/db" or
                         "host=... dbname=..."), shared by any number of server processes
  --listen ADDR          address to listen on (default 127.0.0.1; 0.0.0.0 or :: for all)
  --port N               port (default 8765; 0 picks a free one, printed at start)
  --more-games FILE      JSON list of other games served by GetMoreGame.php
  --threads N            HTTP worker threads (default 16; each answers its connections one
                         request at a time, so a slow database wants many)
  --db-connections N     pooled database connections (default: one per thread)
  --sqlite-sync MODE     normal (default: nothing is lost when the process stops or crashes)
                         or full (fsync at every commit, also survives a power cut)
  --max-body BYTES       largest request body (default 4096)
  --max-connections N    open connections at most (default 1024)
  --idle-timeout S       seconds before an idle connection is closed (default 15)
  --max-level N          highest level number (default 60; level 0 is endless)
  --max-metres N         longest endless distance accepted (default 1000000)
  --max-speed M          fastest believable run in metres per second (default 60)
  --min-level-time CS    shortest believable level time in hundredths (default 100)
  --log-level LEVEL      error, info (default) or debug
  --config FILE          read settings from FILE first: "key = value" lines with the
                         option names above without "--"; options on the command line win
  --help                 this text

Endpoints: POST /Vorplex/PostFBScore.php, /Vorplex/GetFBScore.php,
/Vorplex/GetFBScoreFriend.php, /Vorplex/GetMoreGame.php (form fields); GET /health.
SIGTERM or SIGINT stops the server cleanly: no new connections, requests in progress finish,
every answered post is already committed.
)";
}

bool ConfigParser::Set(const std::string& key, const std::string& v, ServerConfig* c, std::string* error) {
  long long n = 0;
  // Leaves the parsed value in n for the branch that called it, or writes an error giving the
  // allowed range.
  auto num = [&](long long lo, long long hi) {
    if (Number(v, lo, hi, &n)) return true;
    *error = "--" + key + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return false;
  };
  if (key == "db") {
    // The comma operator assigns the message first and then returns false; the same form is used
    // below.
    if (v.empty()) return *error = "--db is empty", false;
    c->db = v;
  } else if (key == "listen") {
    c->http.address = v;
  } else if (key == "port") {
    if (!num(0, 65535)) return false;
    c->http.port = static_cast<int>(n);
  } else if (key == "more-games") {
    c->moreGames = v;
  } else if (key == "threads") {
    if (!num(1, 256)) return false;
    c->http.threads = static_cast<int>(n);
  } else if (key == "db-connections") {
    // 0, the default that means one per thread, is refused here; it is kept by leaving the option
    // out.
    if (!num(1, 256)) return false;
    c->dbConnections = static_cast<int>(n);
  } else if (key == "sqlite-sync") {
    if (v != "normal" && v != "full") return *error = "--sqlite-sync is normal or full", false;
    c->sqliteFullSync = v == "full";
  } else if (key == "max-body") {
    if (!num(256, 1 << 20)) return false;
    c->http.maxBodyBytes = static_cast<std::size_t>(n);
    // The limit is held twice, for the frontend and for the rules, and the two must agree.
    c->limits.maxBodyBytes = c->http.maxBodyBytes;
  } else if (key == "max-connections") {
    if (!num(1, 100000)) return false;
    c->http.maxConnections = static_cast<int>(n);
  } else if (key == "idle-timeout") {
    if (!num(1, 3600)) return false;
    c->http.idleTimeoutSeconds = static_cast<int>(n);
  } else if (key == "max-level") {
    if (!num(1, 100000)) return false;
    c->limits.maxLevel = static_cast<int>(n);
  } else if (key == "max-metres") {
    // The cap of 10^12 also keeps score * 100 in CheckResult at 10^14 at most, well inside 64
    // bits.
    if (!num(1, 1000000000000LL)) return false;
    c->limits.maxMetres = n;
  } else if (key == "max-speed") {
    if (!num(1, 100000)) return false;
    c->limits.maxMetresPerSecond = n;
  } else if (key == "min-level-time") {
    // 0 switches the lower bound off; the top equals the default maxTimeCs, beyond which
    // CheckResult would refuse every level time.
    if (!num(0, 360000)) return false;
    c->limits.minLevelTimeCs = n;
  } else if (key == "log-level") {
    if (!ServerLog::ParseLevel(v, &c->logLevel)) return *error = "--log-level is error, info or debug", false;
  } else {
    *error = "unknown option --" + key + " (see --help)";
    return false;
  }
  return true;
}

bool ConfigParser::ReadFile(const std::string& path, ServerConfig* c, std::string* error) {
  std::ifstream in(path);
  if (!in) return *error = "cannot read settings file " + path, false;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so that errors give the line an editor shows.
    ++n;
    // A '#' cuts the line wherever it stands, so a value cannot contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    // Splits at the first '=' only: "db = host=a dbname=b" gives key db and value "host=a
    // dbname=b".
    auto eq = line.find('=');
    if (eq == std::string::npos)
      return *error = path + ":" + std::to_string(n) + ": not \"key = value\"", false;
    std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (key == "config")
      return *error = path + ":" + std::to_string(n) + ": a settings file cannot name another", false;
    if (!Set(key, value, c, error)) return *error = path + ":" + std::to_string(n) + ": " + *error, false;
  }
  return true;
}

bool ConfigParser::Parse(const std::vector<std::string>& args, ServerConfig* c, std::string* error) {
  // The file first, so that the command line overrides it wherever --config stands.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--config") {
      if (i + 1 >= args.size()) return *error = "--config wants a file", false;
      if (!ReadFile(args[i + 1], c, error)) return false;
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Ends parsing at once with success, so later arguments go unchecked and the caller must
      // test help first.
      c->help = true;
      return true;
    }
    if (a.rfind("--", 0) != 0) return *error = "unexpected argument " + a + " (see --help)", false;
    std::string key = a.substr(2), value;
    if (auto eq = key.find('='); eq != std::string::npos) {
      value = key.substr(eq + 1);
      key.erase(eq);
    } else {
      if (i + 1 >= args.size()) return *error = a + " wants a value", false;
      // Stepping i keeps the value from being read as an option; it is taken even when it starts
      // with "--".
      value = args[++i];
    }
    if (key == "config") continue;
    if (!Set(key, value, c, error)) return false;
  }
  // Without --max-body the two defaults could differ, so the frontend's value decides.
  c->limits.maxBodyBytes = c->http.maxBodyBytes;
  return true;
}

}  // namespace scores
