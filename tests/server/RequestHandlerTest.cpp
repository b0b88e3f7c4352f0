// The protocol case by case, through the handler on both databases: fields, "Done", "null",
// row layout, the table list, refused requests and the checks on a posted result.
#include <gtest/gtest.h>

#include "server/RequestHandler.h"
#include "tests/server/TestDatabase.h"

using namespace scores;

namespace {

// Drives the score server's protocol without a socket: form fields go into an HttpRequest, the
// handler checks them, reads or writes the store, and the reply's status and text body are
// compared. The parameterised tests run against SQLite and PostgreSQL and expect the same text
// from both. Each starts with a database of its own, so a test sees only the results it posted.
// The plain tests at the end check number parsing, UTF-8 checking and the games file with no
// database.
HttpRequest Post(const std::string& path, FormFields fields) {
  return {"POST", path, std::move(fields), "test"};
}

// All values are text, even the numbers, so that a case can send "12abc" or "0.5" just as a
// client's form would. Level "0" stands for an endless run, and time is in hundredths of a second.
// The default avatar is the literal word "Null", which is stored and comes back as such.
FormFields Score(std::string id, std::string name, std::string score, std::string level, std::string time,
                 std::string avatar = "Null") {
  return {{"table", "Player"}, {"idFace", id},   {"nameFace", name}, {"avatarFace", avatar},
          {"score", score},    {"level", level}, {"time", time}};
}

class RequestHandlerTest : public testing::TestWithParam<Backend> {
 protected:
  // The order matters: the store opens on the database's spec, Migrate creates the tables, and
  // only then is the handler built on the store.
  void SetUp() override {
    db_ = std::make_unique<TestDatabase>(GetParam());
    VP_REQUIRE_DATABASE(*db_);
    store_ = OpenStore(db_->spec(), 2, false);
    store_->Migrate(Migrations());
    // The second game has no "platforms" key on purpose, to show how a row looks when that list is
    // missing.
    games_ = MoreGames::FromJson(
        R"({"version":1,"games":[{"name":"Jungle Jam","icon":"http://x/jam.png","platforms":["android","ios"]},
                                 {"name":"Reef","icon":"Null"}]})",
        "test");
    // The clock is a counter that gives 1, 2, 3 and so on, so results do not depend on real time.
    // The lambda captures this, so the handler must not outlive the fixture.
    handler_ =
        std::make_unique<RequestHandler>(*store_, ScoreRules(Limits{}), games_, [this] { return ++now_; });
  }
  HttpReply Do(const std::string& path, FormFields fields) {
    return handler_->Handle(Post(path, std::move(fields)));
  }
  // Members are destroyed in reverse order: the handler goes before the store it uses, and the
  // store before its database.
  std::unique_ptr<TestDatabase> db_;
  std::unique_ptr<ScoreStore> store_;
  MoreGames games_;
  std::unique_ptr<RequestHandler> handler_;
  std::int64_t now_ = 0;
};

// A row is id;name;level;avatar;score;time. Ann posts level 5 first with 1234 and Bob follows with
// 1100, yet Bob is listed first, so level rows are sorted by shortest time and not by arrival.
TEST_P(RequestHandlerTest, PostedResultsComeBackAsTopRowsInTheClientsLayout) {
  EXPECT_EQ(Do(RequestHandler::kPost, Score("11", "Ann", "0", "5", "1234", "http://pics/11.png")).body,
            "Done");
  EXPECT_EQ(Do(RequestHandler::kPost, Score("22", "Bob", "0", "5", "1100")).body, "Done");
  // The same player now posts an endless run. It must be kept beside her level 5 result, not
  // replace it: the level 5 list below still shows 1234.
  EXPECT_EQ(Do(RequestHandler::kPost, Score("11", "Ann", "1500", "0", "6000", "http://pics/11.png")).body,
            "Done");
  // Fields 3, 4 and 5 are what the client reads: picture, metres, hundredths.
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"level", "5"}}).body,
            "22;Bob;5;Null;0;1100\n11;Ann;5;http://pics/11.png;0;1234\n");
  // Leaving out the level asks for endless results. Bob has only a level result, so he does not
  // appear.
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}}).body,
            "11;Ann;0;http://pics/11.png;1500;6000\n");
  // Field order does not matter to the server.
  EXPECT_EQ(Do(RequestHandler::kTop, {{"limit", "1"}, {"level", "5"}, {"table", "Player"}}).body,
            "22;Bob;5;Null;0;1100\n");
  // The friend reply has its own shorter layout, id;score;name, and takes the endless score of
  // 1500.
  EXPECT_EQ(Do(RequestHandler::kFriend, {{"table", "Player"}, {"idFace", "11"}}).body, "11;1500;Ann\n");
}

// An empty answer is the four-letter text "null", not an empty body. It covers an empty table, a
// level without results and an unknown player alike.
TEST_P(RequestHandlerTest, NothingToSayIsNull) {
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}}).body, "null");
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"level", "9"}}).body, "null");
  EXPECT_EQ(Do(RequestHandler::kFriend, {{"table", "Player"}, {"idFace", "nobody"}}).body, "null");
  // A player with only level results has no endless score for the friends' ranking.
  Do(RequestHandler::kPost, Score("33", "Cy", "0", "2", "999"));
  EXPECT_EQ(Do(RequestHandler::kFriend, {{"table", "Player"}, {"idFace", "33"}}).body, "null");
}

TEST_P(RequestHandlerTest, MoreGamesAreRowsOfTheFile) {
  HttpReply r = Do(RequestHandler::kMoreGame, {{"table", "MoreGame"}});
  EXPECT_EQ(r.status, 200);
  // Platforms are joined with commas inside the third field. Reef has none, but its last separator
  // stays, so each row keeps three fields.
  EXPECT_EQ(r.body, "Jungle Jam;http://x/jam.png;android,ios\nReef;Null;\n");
  // A second handler on the same store, this time with an empty games list, shows that no games
  // also gives "null".
  RequestHandler empty(*store_, ScoreRules(Limits{}), MoreGames{});
  EXPECT_EQ(empty.Handle(Post(RequestHandler::kMoreGame, {{"table", "MoreGame"}})).body, "null");
}

TEST_P(RequestHandlerTest, BadRequestsAreRefusedAndStoreNothing) {
  // 65 characters are too many for a name, and the same length is used below for an id.
  const std::string longName(65, 'n');
  struct Case {
    const char* what;
    std::string path;
    FormFields fields;
    int status;
  };
  // Field lists are written out by hand where a field must be missing, repeated or unknown, since
  // Score always sends the full set. The name with a NUL passes its length of 3, because a plain C
  // string would end at the NUL and arrive as the valid name "A". For the speed case, time 1000 is
  // 10 s, so 1000 m means 100 m/s, above the 60 m/s allowed.
  const std::vector<Case> cases = {
      {"unknown table", RequestHandler::kTop, {{"table", "Users"}, {"limit", "3"}}, 400},
      {"table with SQL",
       RequestHandler::kTop,
       {{"table", "Player; DROP TABLE player_best"}, {"limit", "3"}},
       400},
      {"other endpoint's table", RequestHandler::kMoreGame, {{"table", "Player"}}, 400},
      {"no table", RequestHandler::kTop, {{"limit", "3"}}, 400},
      {"unknown field", RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"x", "1"}}, 400},
      {"field twice", RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"limit", "2"}}, 400},
      {"limit 0", RequestHandler::kTop, {{"table", "Player"}, {"limit", "0"}}, 400},
      {"limit too big", RequestHandler::kTop, {{"table", "Player"}, {"limit", "51"}}, 400},
      {"limit with SQL", RequestHandler::kTop, {{"table", "Player"}, {"limit", "3 OR 1=1"}}, 400},
      {"level 61", RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"level", "61"}}, 400},
      {"friend id with quote",
       RequestHandler::kFriend,
       {{"table", "Player"}, {"idFace", "1' OR '1'='1"}},
       400},
      {"no friend id", RequestHandler::kFriend, {{"table", "Player"}}, 400},
      {"id with quote", RequestHandler::kPost, Score("1'--", "Ann", "0", "1", "500"), 400},
      {"id too long", RequestHandler::kPost, Score(std::string(65, '1'), "Ann", "0", "1", "500"), 400},
      {"empty name", RequestHandler::kPost, Score("1", "", "0", "1", "500"), 400},
      {"name too long", RequestHandler::kPost, Score("1", longName, "0", "1", "500"), 400},
      {"name with ;", RequestHandler::kPost, Score("1", "A;B", "0", "1", "500"), 400},
      {"name with line feed", RequestHandler::kPost, Score("1", "A\nB", "0", "1", "500"), 400},
      {"name not UTF-8", RequestHandler::kPost, Score("1", "A\xC3", "0", "1", "500"), 400},
      {"name with NUL", RequestHandler::kPost, Score("1", std::string("A\0B", 3), "0", "1", "500"), 400},
      {"avatar not http", RequestHandler::kPost, Score("1", "Ann", "0", "1", "500", "file:///etc/passwd"),
       400},
      {"avatar with ;", RequestHandler::kPost, Score("1", "Ann", "0", "1", "500", "http://a/b;c"), 400},
      {"negative score", RequestHandler::kPost, Score("1", "Ann", "-5", "0", "500"), 400},
      {"score not a number", RequestHandler::kPost, Score("1", "Ann", "12abc", "0", "500"), 400},
      {"score with SQL", RequestHandler::kPost, Score("1", "Ann", "1; DELETE FROM player_best", "0", "500"),
       400},
      {"score huge", RequestHandler::kPost, Score("1", "Ann", "99999999999999999999", "0", "500"), 400},
      {"metres out of range", RequestHandler::kPost, Score("1", "Ann", "1000001", "0", "360000"), 400},
      {"too fast: 1000 m in 10 s", RequestHandler::kPost, Score("1", "Ann", "1000", "0", "1000"), 400},
      {"metres with no time", RequestHandler::kPost, Score("1", "Ann", "10", "0", "0"), 400},
      {"level 0.5", RequestHandler::kPost, Score("1", "Ann", "0", "0.5", "500"), 400},
      {"level past the last", RequestHandler::kPost, Score("1", "Ann", "0", "61", "500"), 400},
      {"level in under a second", RequestHandler::kPost, Score("1", "Ann", "0", "3", "99"), 400},
      {"time over an hour", RequestHandler::kPost, Score("1", "Ann", "0", "3", "360001"), 400},
      {"no time",
       RequestHandler::kPost,
       {{"table", "Player"}, {"idFace", "1"}, {"nameFace", "A"}, {"score", "1"}, {"level", "1"}},
       400},
      {"unknown path", "/Vorplex/Other.php", {{"table", "Player"}}, 404},
      {"path with ..", "/Vorplex/../GetFBScore.php", {{"table", "Player"}, {"limit", "3"}}, 404},
  };
  for (const Case& c : cases) {
    HttpReply r = Do(c.path, c.fields);
    EXPECT_EQ(r.status, c.status) << c.what;
    // rfind with start position 0 can match only at the beginning, so this tests that the body
    // starts with "Error: ".
    EXPECT_EQ(r.body.rfind("Error: ", 0), 0u) << c.what << ": " << r.body;
  }
  // Nothing refused above may have left an endless row. This also pins the upper bound: a limit of
  // 50 is accepted, while 51 was refused.
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "50"}}).body, "null");
  // Levels 1 and 3 are the valid levels that the refused posts named, so a row stored despite the
  // error would show up here.
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(
        Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}, {"level", std::to_string(level)}})
            .body,
        "null");
  // Only POST speaks the protocol; the health check is a GET.
  EXPECT_EQ(handler_->Handle({"GET", RequestHandler::kTop, {}, ""}).status, 405);
  // A known path with the wrong method gives 405, unlike an unknown path, which gives 404.
  EXPECT_EQ(handler_->Handle({"POST", RequestHandler::kHealth, {}, ""}).status, 405);
  HttpReply health = handler_->Handle({"GET", RequestHandler::kHealth, {}, ""});
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body, "ok");
}

// Values must come back byte for byte, which holds only if they never become part of the SQL text.
// The later posts sit on the edges of the rules, such as a level time of 100, exactly one second,
// where 99 is refused.
TEST_P(RequestHandlerTest, SqlMetacharactersInEveryAcceptedFieldAreKeptAsText) {
  // ';' is the row separator and refused; every other SQL metacharacter is plain text.
  const std::string name = "O'Brien\") OR 1=1 -- %_\\ /* $1 ?";
  const std::string avatar = "http://x/a'b\"c--d/*e*/.png";
  EXPECT_EQ(Do(RequestHandler::kPost, Score("a.b-c_d", name, "10", "0", "1000", avatar)).body, "Done");
  // Comparing the whole body also proves that there is just one row.
  EXPECT_EQ(Do(RequestHandler::kTop, {{"table", "Player"}, {"limit", "3"}}).body,
            "a.b-c_d;" + name + ";0;" + avatar + ";10;1000\n");
  // The plausible edge: exactly the fastest speed (60 m/s) passes.
  EXPECT_EQ(Do(RequestHandler::kPost, Score("fast", "F", "600", "0", "1000")).body, "Done");
  // No metres in no time is accepted, though 10 metres in no time is refused. The one-second
  // minimum for levels does not apply to level 0.
  EXPECT_EQ(Do(RequestHandler::kPost, Score("zero", "Z", "0", "0", "0")).body, "Done");
  // A UTF-8 name with accents and an emoji is a name.
  EXPECT_EQ(Do(RequestHandler::kPost, Score("v", "Nguyễn 🐒", "0", "1", "100")).body, "Done");
}

// Runs each TEST_P once per backend, with BackendName supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Databases, RequestHandlerTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

// ParseCount takes digits only: leading zeros are fine, but a sign, space, exponent or hex prefix
// gives nullopt, as does empty text. Eighteen nines fit in 64 bits, while nineteen exceed the
// largest signed value, 9223372036854775807, and must be refused rather than wrap.
TEST(ScoreRules, NumbersAndUtf8) {
  struct N {
    const char* text;
    std::optional<std::int64_t> value;
  };
  for (const N& n : std::vector<N>{{"0", 0},
                                   {"1234", 1234},
                                   {"007", 7},
                                   {"", std::nullopt},
                                   {"-1", std::nullopt},
                                   {"+1", std::nullopt},
                                   {" 1", std::nullopt},
                                   {"1e3", std::nullopt},
                                   {"0x10", std::nullopt},
                                   {"999999999999999999", 999999999999999999},
                                   {"9999999999999999999", std::nullopt}})
    EXPECT_EQ(ScoreRules::ParseCount(n.text), n.value) << n.text;
  EXPECT_TRUE(ScoreRules::ValidUtf8("Nguyễn"));
  EXPECT_TRUE(ScoreRules::ValidUtf8("\xF0\x9F\x90\x92"));
  // This and the next two have a correct lead byte and the right number of continuation bytes, so
  // counting bytes is not enough. They decode to 0, 0xD800 and 0x110000, and it is the decoded
  // value that rules them out.
  EXPECT_FALSE(ScoreRules::ValidUtf8("\xC0\x80"));          // overlong NUL
  EXPECT_FALSE(ScoreRules::ValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(ScoreRules::ValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_FALSE(ScoreRules::ValidUtf8("\xE2\x82"));          // cut short
}

// One bad entry rejects the file instead of being skipped. A ';' in a name or a ',' in a platform
// would shift the fields of the rows sent to clients, so both are stopped at loading.
TEST(MoreGamesFile, AMalformedFileIsRefusedWhole) {
  for (const char* bad : {"[]", "{\"games\": 3}", "{\"games\": [{\"name\": \"a;b\"}]}",
                          "{\"games\": [{\"name\": \"a\", \"platforms\": [\"x,y\"]}]}",
                          "{\"games\": [{\"name\": 5}]}", "not json"})
    EXPECT_THROW(MoreGames::FromJson(bad, "t"), std::runtime_error) << bad;
  // An empty list is valid. It has no "version" key either, so the missing version is not what
  // made the files above fail.
  EXPECT_EQ(MoreGames::FromJson("{\"games\": []}", "t").count(), 0u);
}

}  // namespace
