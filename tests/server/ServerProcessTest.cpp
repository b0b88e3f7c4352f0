// The vorplex-scores binary end to end over HTTP on both databases: the form as curl sends it,
// oversized and malformed bodies, the health check, settings, SIGTERM and a restart.
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/server/ServerProcess.h"
#include "tests/server/TestDatabase.h"

namespace {

// Runs the real server binary as a child process and talks to it with libcurl over loopback, so
// options, HTTP handling and storage are tested together. Start launches it on the case's
// database, and Request makes one exchange on the port the child printed. The Reply keeps status 0
// when the transfer itself fails, which no expected status matches. Stop sends SIGTERM and
// collects the exit status, while Wait collects it from a process that ends by itself; after
// either, the destructor has no child left to stop.
struct Reply {
  long status = 0;
  std::string body;
};

// libcurl may deliver a body in several pieces, hence the append. Returning any count other than
// the one received would abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// body empty and get true: a GET. contentType empty: curl's form default.
Reply Request(int port, const std::string& path, const std::string& body, bool get = false,
              const std::string& contentType = "") {
  Reply r;
  CURL* c = curl_easy_init();
  std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 10L);
  curl_slist* headers = nullptr;
  if (!get) {
    // libcurl keeps this pointer without copying, so body must live until the transfer is done.
    // The explicit size matters for bodies with a zero byte: the binary junk case would otherwise
    // be cut to 2 bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    if (!contentType.empty()) {
      headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
      curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    }
  }
  if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  // The header list must outlive the transfer, so it is freed only here; a null list is fine.
  curl_slist_free_all(headers);
  curl_easy_cleanup(c);
  return r;
}

class ServerProcessTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    db_ = std::make_unique<TestDatabase>(GetParam());
    VP_REQUIRE_DATABASE(*db_);
  }
  // Port 0 lets the system pick a free port, so runs do not collide. The ServerProcess constructor
  // blocks until the first output line, so the port is known on return.
  std::unique_ptr<ServerProcess> Start(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--db", db_->spec(), "--port", "0", "--threads", "2"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto s = std::make_unique<ServerProcess>(args);
    // ASSERT_GT would not compile here, because it needs a function returning void.
    EXPECT_GT(s->port(), 0) << s->firstLine();
    return s;
  }
  std::unique_ptr<TestDatabase> db_;
};

const std::string kPost = "/Vorplex/PostFBScore.php";
const std::string kTop = "/Vorplex/GetFBScore.php";

TEST_P(ServerProcessTest, ResultsSurviveSigtermAndARestart) {
  auto server = Start();
  // Percent-encoded as the game's web requests send it: a space, an apostrophe, UTF-8.
  EXPECT_EQ(
      Request(server->port(), kPost,
              "table=Player&idFace=42&nameFace=Mai%20O%27Lee%20%E1%BB%85&avatarFace=http%3A%2F%2Fp%2F42.png"
              "&score=0&level=7&time=1234")
          .body,
      "Done");
  EXPECT_EQ(Request(server->port(), kPost,
                    "table=Player&idFace=42&nameFace=Mai&avatarFace=Null&score=2500&level=0&time=9000")
                .body,
            "Done");
  // 0 means the server handled the signal and exited by itself; being killed by it would give 128
  // + 15 = 143.
  EXPECT_EQ(server->Stop(), 0);
  // The old process must be gone by now: assignment starts the new server before it destroys the
  // old object.
  server = Start();
  Reply top = Request(server->port(), kTop, "table=Player&limit=3&level=7");
  EXPECT_EQ(top.status, 200);
  // Each result row keeps the name and picture of the latest post to it.
  EXPECT_EQ(top.body, "42;Mai O'Lee \xE1\xBB\x85;7;http://p/42.png;0;1234\n");
  EXPECT_EQ(Request(server->port(), "/Vorplex/GetFBScoreFriend.php", "table=Player&idFace=42").body,
            "42;2500;Mai\n");
  Reply health = Request(server->port(), "/health", "", true);
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body, "ok");
}

TEST_P(ServerProcessTest, OversizedMalformedAndStrangeRequestsGetErrorsAndTheServerLivesOn) {
  auto server = Start({"--max-body", "1024"});
  int port = server->port();
  struct Case {
    const char* what;
    std::string path, body, type;
    // Tells a GET from the "no fields" case, a POST whose body is just as empty.
    bool get;
    long status;
  };
  // The first body is 27 + 2000 = 2027 bytes, well over the limit of 1024 set above.
  const std::vector<Case> cases = {
      {"body over the limit", kTop, "table=Player&limit=3&level=" + std::string(2000, '1'), "", false, 413},
      {"not a form", kTop, R"({"table":"Player"})", "application/json", false, 415},
      {"escaped minus", kTop, "table=Player&limit=%2D1", "", false, 400},
      {"no fields", kTop, "", "", false, 400},
      {"binary junk", kTop, std::string("\x01\xff\x00=\x7f&&==&", 11), "", false, 400},
      {"a field without '='", kTop, "table", "", false, 400},
      {"GET on the protocol", kTop, "", "", true, 405},
      {"unknown path", "/index.php", "table=Player", "", false, 404},
  };
  for (const Case& c : cases) {
    Reply r = Request(port, c.path, c.body, c.get, c.type);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
  }
  // The same process still answers after all the bad requests; "null" is its reply when no rows
  // match.
  EXPECT_EQ(Request(port, kTop, "table=Player&limit=3").body, "null");
}

INSTANTIATE_TEST_SUITE_P(Databases, ServerProcessTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

// A plain TEST, so it runs once, on SQLite, and needs no cluster.
TEST(ServerCommandLine, HelpSettingsFileAndBadOptions) {
  {
    ServerProcess help({"--help"});
    EXPECT_NE(help.firstLine().find("vorplex-scores"), std::string::npos);
    // Wait, not Stop: a SIGTERM could arrive before the process ends by itself and change the
    // status.
    EXPECT_EQ(help.Wait(), 0);
  }
  {
    // Ports end at 65535; a bad option value and an unknown option both exit with 2.
    ServerProcess bad({"--port", "70000"});
    EXPECT_EQ(bad.Wait(), 2);
  }
  {
    ServerProcess bad({"--no-such-option", "1"});
    EXPECT_EQ(bad.Wait(), 2);
  }
  TestDatabase db(Backend::Sqlite);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // server reads it.
  std::ofstream(db.dir() / "games.json") << R"({"version":1,"games":[{"name":"G","icon":"http://i/g.png"}]})";
  std::ofstream(db.dir() / "server.conf")
      << "# settings\nport = 1\nmore-games = " << (db.dir() / "games.json").string()
      << "\nmax-level = 5\nlog-level = error\n";
  // The command line wins over the file (port 1 would fail).
  ServerProcess s({"--config", (db.dir() / "server.conf").string(), "--db", db.spec(), "--port", "0"});
  ASSERT_GT(s.port(), 0) << s.firstLine();
  EXPECT_EQ(Request(s.port(), "/Vorplex/GetMoreGame.php", "table=MoreGame").body, "G;http://i/g.png;\n");
  EXPECT_EQ(Request(s.port(), kTop, "table=Player&limit=3&level=6").status, 400);  // max-level from the file
  // The limit is inclusive: level 5 is accepted and merely has no rows, while 6 is refused.
  EXPECT_EQ(Request(s.port(), kTop, "table=Player&limit=3&level=5").body, "null");
  EXPECT_EQ(s.Stop(), 0);
  // A settings file named on the command line must exist; its absence ends the start with 2
  // instead of falling back to defaults.
  ServerProcess badFile({"--config", (db.dir() / "missing.conf").string()});
  EXPECT_EQ(badFile.Wait(), 2);
}

}  // namespace
