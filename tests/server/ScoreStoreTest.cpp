// The storage rules on both databases: one best per player and mode, top lists with ties,
// migrations, a restart keeping everything, text stored as sent.
#include <gtest/gtest.h>

#include <thread>

#include "server/ScoreStore.h"
#include "tests/server/TestDatabase.h"

using namespace scores;

namespace {

// Each parameterised case gets an empty database and a store already migrated to the newest step,
// posts hand-made rows and reads them back through Find and Top. Result builds those rows and
// derives name and picture from the id, so a case spells out just the numbers it is about. Level 0
// is the endless mode, ranked by score; other levels are ranked by timeCs. Ids reduces a list to
// its order, so one comparison checks ranking, limit and filtering together. Cases about restarts
// drop the old store and open another on the same spec.
PlayerBest Result(std::string id, int level, std::int64_t score, std::int64_t timeCs, std::int64_t at,
                  std::string name = "") {
  PlayerBest p;
  p.idFace = id;
  p.nameFace = name.empty() ? "N" + id : name;
  p.avatarFace = "http://pics/" + id + ".png";
  p.level = level;
  p.score = score;
  p.timeCs = timeCs;
  p.bestAtMs = at;
  return p;
}

std::vector<std::string> Ids(const std::vector<PlayerBest>& rows) {
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r.idFace);
  return ids;
}

class ScoreStoreTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    db_ = std::make_unique<TestDatabase>(GetParam());
    // The macro returns from SetUp when there is no database, leaving store_ null; gtest then
    // skips the test body but still runs TearDown.
    VP_REQUIRE_DATABASE(*db_);
    store_ = OpenStore(db_->spec(), 2, false);
    ASSERT_EQ(store_->Migrate(Migrations()), Migrations().back().version);
  }
  void TearDown() override {
    // The store goes first, because destroying db_ deletes the folder or drops the schema it works
    // on.
    store_.reset();
    db_.reset();
  }
  std::unique_ptr<TestDatabase> db_;
  std::unique_ptr<ScoreStore> store_;
};

TEST_P(ScoreStoreTest, EndlessKeepsTheMostMetresAndLevelsTheLeastTime) {
  store_->Post(Result("a", 0, 500, 3000, 1));
  store_->Post(Result("a", 0, 400, 2000, 2));  // worse: stays 500
  store_->Post(Result("a", 0, 700, 5000, 3));  // better
  store_->Post(Result("a", 4, 10, 1500, 4));
  store_->Post(Result("a", 4, 99, 1600, 5));  // slower: stays 1500
  store_->Post(Result("a", 4, 20, 1200, 6));  // faster
  auto endless = store_->Find("a", 0);
  ASSERT_TRUE(endless);
  // All three values must come from one post: 700 with 5000 and 3. Keeping the best of each column
  // separately would give time 2000.
  EXPECT_EQ(endless->score, 700);
  EXPECT_EQ(endless->timeCs, 5000);
  EXPECT_EQ(endless->bestAtMs, 3);
  auto level = store_->Find("a", 4);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->timeCs, 1200);
  // Score does not count on a level: the post with 99 took 1600 and loses to the one with 20 in
  // 1200.
  EXPECT_EQ(level->score, 20);
  EXPECT_EQ(level->bestAtMs, 6);
  EXPECT_FALSE(store_->Find("a", 5));
  EXPECT_FALSE(store_->Find("b", 0));
}

TEST_P(ScoreStoreTest, AnEqualResultKeepsTheFirstButTheNameFollowsTheLatestPost) {
  store_->Post(Result("a", 2, 0, 1500, 10, "Ann"));
  store_->Post(Result("a", 2, 0, 1500, 20, "Annie"));
  auto best = store_->Find("a", 2);
  ASSERT_TRUE(best);
  // A tie must not move the date, since the earlier date wins ties in the top lists.
  EXPECT_EQ(best->bestAtMs, 10);
  EXPECT_EQ(best->nameFace, "Annie");
}

TEST_P(ScoreStoreTest, TopListsOrderBestFirstThenWhoGotThereFirstThenId) {
  // Endless: b and c tie on metres, c got there first; e and d tie on both, d < e by id.
  store_->Post(Result("a", 0, 100, 1000, 1));
  store_->Post(Result("b", 0, 900, 9000, 5));
  store_->Post(Result("c", 0, 900, 9000, 3));
  store_->Post(Result("e", 0, 300, 3000, 7));
  store_->Post(Result("d", 0, 300, 3000, 7));
  // The limit cuts between d and e, equal in score and date, so the id alone decides who gets in.
  EXPECT_EQ(Ids(store_->Top(0, 3)), (std::vector<std::string>{"c", "b", "d"}));
  EXPECT_EQ(Ids(store_->Top(0, 10)), (std::vector<std::string>{"c", "b", "d", "e", "a"}));
  // A level: least time first; another level's and endless results stay out.
  store_->Post(Result("a", 7, 0, 2000, 1));
  store_->Post(Result("b", 7, 0, 1500, 2));
  store_->Post(Result("c", 7, 0, 1500, 1));
  store_->Post(Result("d", 8, 0, 100, 1));
  // The date only breaks ties: a has date 1 but time 2000, so it still ranks below b.
  EXPECT_EQ(Ids(store_->Top(7, 3)), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_TRUE(store_->Top(9, 3).empty());
}

TEST_P(ScoreStoreTest, TextWithSqlMetacharactersIsStoredAsSent) {
  // Quotes and the DROP would break a statement glued together from text; $1 and ? are
  // placeholders, % and _ are LIKE wildcards.
  const std::string nasty = "Robert'); DROP TABLE player_best; -- \" \\ % _ $1 ?";
  PlayerBest p = Result("x", 0, 5, 100, 1, nasty);
  p.avatarFace = "http://x/'\";--.png";
  store_->Post(p);
  auto back = store_->Find("x", 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nameFace, nasty);
  EXPECT_EQ(back->avatarFace, p.avatarFace);
  // One row shows that the table survived and the post added nothing else.
  EXPECT_EQ(store_->Top(0, 3).size(), 1u);
  // Pasted into a query, this id would match every row; as a plain value it matches none.
  EXPECT_FALSE(store_->Find("x' OR '1'='1", 0));
}

TEST_P(ScoreStoreTest, ARestartKeepsEverythingAndMigratesNothingTwice) {
  store_->Post(Result("a", 0, 123, 1000, 1));
  store_->Post(Result("a", 3, 0, 4567, 2));
  store_.reset();
  store_ = OpenStore(db_->spec(), 1, false);
  // A new store needs its own Migrate call even when the database is up to date.
  EXPECT_EQ(store_->Migrate(Migrations()), Migrations().back().version);
  EXPECT_EQ(store_->Find("a", 0)->score, 123);
  EXPECT_EQ(store_->Find("a", 3)->timeCs, 4567);
}

TEST_P(ScoreStoreTest, MigrationsApplyOnlyTheNewStepsAndANewerDatabaseIsRefused) {
  std::vector<Migration> next = Migrations();
  // Numbering from the last known step keeps this one the newest however long the real list grows.
  next.push_back(
      {next.back().version + 1, "note", {"CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT)"}});
  store_.reset();
  store_ = OpenStore(db_->spec(), 1, false);
  EXPECT_EQ(store_->Migrate(next), next.back().version);  // would fail if step 1 ran again
  store_.reset();
  store_ = OpenStore(db_->spec(), 1, false);
  // Nothing is left to apply here; a second CREATE TABLE note would fail, as it lacks IF NOT
  // EXISTS.
  EXPECT_EQ(store_->Migrate(next), next.back().version);
  store_.reset();
  // A server that knows fewer steps than the database holds must not touch it.
  store_ = OpenStore(db_->spec(), 1, false);
  EXPECT_THROW(store_->Migrate(Migrations()), StoreError);
}

TEST_P(ScoreStoreTest, BeforeMigratingNothingIsReadOrWritten) {
  // SetUp has already migrated this database, so the refusal comes from the new store's own state,
  // not from missing tables.
  auto fresh = OpenStore(db_->spec(), 1, false);
  EXPECT_THROW(fresh->Post(Result("a", 0, 1, 100, 1)), StoreError);
  EXPECT_FALSE(fresh->Healthy());
  EXPECT_TRUE(store_->Healthy());
}

TEST_P(ScoreStoreTest, PostsFromManyThreadsAtOnceKeepTheBest) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      // All 200 posts compete for one row, so a lower score must not overwrite a higher one
      // written in between. The highest is 3 * 1000 + 49 = 3049.
      for (int i = 0; i < 50; ++i) store_->Post(Result("a", 0, t * 1000 + i, 100000, i));
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(store_->Find("a", 0)->score, 3049);
}

INSTANTIATE_TEST_SUITE_P(Databases, ScoreStoreTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

TEST(ScoreStoreOpen, TheSpecChoosesTheDatabase) {
  EXPECT_TRUE(IsPostgresSpec("postgresql://u@h/db"));
  EXPECT_TRUE(IsPostgresSpec("postgres://h/db"));
  EXPECT_TRUE(IsPostgresSpec("host=127.0.0.1 dbname=scores"));
  EXPECT_FALSE(IsPostgresSpec("scores.db"));
  EXPECT_FALSE(IsPostgresSpec("/var/lib/vorplex/scores.db"));
  // Opening fails at once, not at the first query; connect_timeout bounds the wait in the
  // PostgreSQL case.
  EXPECT_THROW(OpenStore("/nonexistent-folder/x/scores.db", 1, false), StoreError);
  EXPECT_THROW(OpenStore("host=127.0.0.1 port=1 dbname=none connect_timeout=2", 1, false), StoreError);
}

}  // namespace
