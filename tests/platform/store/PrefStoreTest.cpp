#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"

namespace fs = std::filesystem;
using vp::PrefStore;

namespace {

// A fresh folder per test and a capture of the error lines logged meanwhile.
class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vp-prefs-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.db";
    oldSink_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    vp::Log::SetSink(oldSink_);
    PrefStore::ResetShared();
    fs::remove_all(dir_);
  }
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  fs::path dir_, file_;
  std::vector<std::string> errors_;
  vp::Log::Sink oldSink_;
};

const std::vector<std::pair<std::string, std::string>> kStrings = {
    {"empty", ""},
    {"plain", "hello"},
    {"unicode", "Tiếng Việt — ñ 日本 🎮"},
    {"sqlish", "'; DROP TABLE prefs; --"},
    {"dashes", "--;;--;-;--;;"},
    {"'; DELETE FROM prefs; --", "key is SQL too"},
    {"", "empty key"},
    {"quotes\"and'", "a\"b'c"},
    {"newlines", "line1\nline2\r\n\tend"},
    {"nul-inside", std::string("a\0b", 3)},
    {"long", std::string(100000, 'x')},
};
const std::vector<std::pair<std::string, int>> kInts = {
    {"zero", 0},      {"one", 1},       {"minus", -1},           {"big", 123456789},
    {"min", INT_MIN}, {"max", INT_MAX}, {"neg-big", -987654321},
};

TEST_F(PrefStoreTest, ValuesRoundTripThroughTheFile) {
  {
    PrefStore s(file_);
    for (const auto& [k, v] : kStrings) s.SetString(k, v);
    for (const auto& [k, v] : kInts) s.SetInt("i:" + k, v);
    // Visible at once, before any save.
    for (const auto& [k, v] : kStrings) EXPECT_EQ(s.GetString(k, "def"), v) << k;
    ASSERT_TRUE(s.Save());
  }
  PrefStore s(file_);
  for (const auto& [k, v] : kStrings) {
    EXPECT_TRUE(s.HasKey(k)) << k;
    EXPECT_EQ(s.GetString(k, "def"), v) << k;
  }
  for (const auto& [k, v] : kInts) EXPECT_EQ(s.GetInt("i:" + k, 42), v) << k;
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, MissingKeysAndOtherTypesReadAsDefault) {
  PrefStore s(file_);
  s.SetString("s", "text");
  s.SetInt("i", 7);
  ASSERT_TRUE(s.Save());
  PrefStore r(file_);
  EXPECT_EQ(r.GetInt("s", -5), -5);
  EXPECT_EQ(r.GetString("i", "dflt"), "dflt");
  EXPECT_EQ(r.GetInt("nothing", 3), 3);
  EXPECT_EQ(r.GetString("nothing", "x"), "x");
  EXPECT_FALSE(r.HasKey("nothing"));
  // A key changing type keeps only its newest kind.
  r.SetInt("s", 9);
  ASSERT_TRUE(r.Save());
  PrefStore t(file_);
  EXPECT_EQ(t.GetInt("s"), 9);
  EXPECT_EQ(t.GetString("s", "gone"), "gone");
}

TEST_F(PrefStoreTest, DeletesReachTheFileOnlyWithSave) {
  {
    PrefStore s(file_);
    for (int i = 0; i < 10; ++i) s.SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(s.Save());
    s.DeleteKey("k3");
    EXPECT_FALSE(s.HasKey("k3"));
    ASSERT_TRUE(s.Save());
  }
  {
    PrefStore s(file_);
    EXPECT_FALSE(s.HasKey("k3"));
    EXPECT_EQ(s.GetInt("k4", -1), 4);
    // Unsaved: a delete, a DeleteAll and new values are all forgotten on reopen.
    s.DeleteKey("k4");
    s.SetInt("new", 1);
    s.SetInt("k5", 500);
  }
  {
    PrefStore s(file_);
    EXPECT_EQ(s.GetInt("k4", -1), 4);
    EXPECT_EQ(s.GetInt("k5", -1), 5);
    EXPECT_FALSE(s.HasKey("new"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("k0"));
  }
  {
    PrefStore s(file_);
    EXPECT_EQ(s.GetInt("k0", -1), 0);
    // DeleteAll then new values: after Save only the new ones remain.
    s.DeleteAll();
    s.SetString("after", "yes");
    ASSERT_TRUE(s.Save());
  }
  PrefStore s(file_);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(s.HasKey("k" + std::to_string(i))) << i;
  EXPECT_EQ(s.GetString("after"), "yes");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefStoreTest, SharedStoreLivesInTheDataFolder) {
  vp::Paths::SetDataDir(dir_ / "data");
  PrefStore::Get().SetInt("launches", 3);
  ASSERT_TRUE(PrefStore::Get().Save());
  EXPECT_EQ(PrefStore::Get().file(), dir_ / "data" / "prefs.db");
  PrefStore::ResetShared();
  EXPECT_EQ(PrefStore::Get().GetInt("launches"), 3);
  PrefStore::ResetShared();
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.db"));
}

TEST_F(PrefStoreTest, FailedSaveKeepsChangesPendingAndRetries) {
  PrefStore s(file_);
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Save());
  s.SetInt("b", 2);
  s.DeleteKey("a");
  // Another writer holds the write lock past the busy time-out: the save cannot commit.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(s.Save());
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find(file_.string()), std::string::npos) << errors_.back();
  EXPECT_EQ(s.GetInt("b"), 2);
  EXPECT_FALSE(s.HasKey("a"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  {
    PrefStore before(file_);
    EXPECT_EQ(before.GetInt("a"), 1);
    EXPECT_FALSE(before.HasKey("b"));
  }
  EXPECT_TRUE(s.Save());
  PrefStore after(file_);
  EXPECT_FALSE(after.HasKey("a"));
  EXPECT_EQ(after.GetInt("b"), 2);
}

// The data folder is cleared while the game runs: the next save writes a whole new file.
TEST_F(PrefStoreTest, SaveRecreatesADeletedFile) {
  PrefStore s(file_);
  s.SetInt("a", 1);
  s.SetString("gone", "x");
  ASSERT_TRUE(s.Save());
  s.DeleteKey("gone");
  for (const char* part : {"", "-wal", "-shm"}) fs::remove(file_.string() + part);
  s.SetInt("b", 2);
  EXPECT_TRUE(s.Save());
  {
    PrefStore r(file_);
    EXPECT_EQ(r.GetInt("a"), 1);
    EXPECT_EQ(r.GetInt("b"), 2);
    EXPECT_FALSE(r.HasKey("gone"));
  }
  // Even with nothing changed since, a save puts the values back.
  for (const char* part : {"", "-wal", "-shm"}) fs::remove(file_.string() + part);
  EXPECT_TRUE(s.Save());
  PrefStore r(file_);
  EXPECT_EQ(r.GetInt("b"), 2);
}

// A file another program holds locked is not broken: it stays. Released within the wait, it is
// read as usual; still locked after it, it is never written in that session, so values nobody
// read are never replaced by the defaults the game fell back to.
TEST_F(PrefStoreTest, LockedFileIsWaitedForAndNeverWrittenUnread) {
  {
    PrefStore s(file_);
    s.SetInt("kept", 1);
    s.SetInt("replaced", 2);
    ASSERT_TRUE(s.Save());
  }
  const double oldWait = PrefStore::lockWait();
  auto lock = [this] {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    return other;
  };
  {
    SCOPED_TRACE("released during the wait");
    PrefStore::SetLockWait(10);
    sqlite3* other = lock();
    std::thread release([other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      sqlite3_close(other);
    });
    PrefStore s(file_);
    release.join();
    EXPECT_FALSE(s.unread());
    EXPECT_EQ(s.GetInt("kept"), 1);
    EXPECT_TRUE(s.existedAtOpen());
    EXPECT_TRUE(Aside().empty());
  }
  {
    SCOPED_TRACE("locked through the wait");
    PrefStore::SetLockWait(0.3);
    sqlite3* other = lock();
    errors_.clear();
    PrefStore s(file_);
    EXPECT_TRUE(s.unread());
    EXPECT_TRUE(s.existedAtOpen());
    EXPECT_FALSE(errors_.empty());
    EXPECT_TRUE(Aside().empty());
    EXPECT_FALSE(s.HasKey("kept"));  // never read
    s.SetInt("replaced", 0);         // what a game running on defaults would save
    s.SetInt("new", 4);
    EXPECT_FALSE(s.Save());
    sqlite3_close(other);
    EXPECT_FALSE(s.Save());  // still never read: still not written
  }
  PrefStore::SetLockWait(oldWait);
  PrefStore r(file_);
  EXPECT_EQ(r.GetInt("kept"), 1);
  EXPECT_EQ(r.GetInt("replaced"), 2);
  EXPECT_FALSE(r.HasKey("new"));
}

// Broken files: each must open as an empty, working store, with an error line naming the file,
// and the bad bytes kept aside.
TEST_F(PrefStoreTest, BadFilesAreMovedAsideAndReplaced) {
  // A real store spanning many pages, to truncate.
  std::string goodDb;
  int indexPage = 0, pageSize = 0;
  {
    fs::path src = dir_ / "source.db";
    {
      PrefStore s(src);
      for (int i = 0; i < 300; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
      ASSERT_TRUE(s.Save());
    }
    goodDb = Slurp(src);
    ASSERT_GT(goodDb.size(), 40000u);
    ASSERT_FALSE(fs::exists(dir_ / "source.db-wal"));  // checkpointed on close
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(src.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(raw,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE type = 'index' AND tbl_name = 'prefs'",
                           -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    indexPage = sqlite3_column_int(st, 0);
    pageSize = sqlite3_column_int(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(raw);
  }
  // Only the key index is damaged: reading the table still works, the integrity check does not.
  std::string badIndex = goodDb;
  for (int i = 8; i < pageSize; ++i) badIndex[size_t(indexPage - 1) * pageSize + i] = '\x33';
  std::mt19937 rng(1234);
  std::string garbage(5000, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"garbage", garbage},
      {"text", "this is not a database\n"},
      {"truncated-half", goodDb.substr(0, goodDb.size() / 2)},
      {"truncated-header", goodDb.substr(0, 60)},
      {"damaged-pages", goodDb.substr(0, 4096) + std::string(goodDb.size() - 4096, '\x5a')},
      {"damaged-index", badIndex},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& p : Aside()) fs::remove(p);
    fs::remove(file_);
    Spit(file_, c.bytes);
    errors_.clear();
    {
      PrefStore s(file_);
      EXPECT_FALSE(s.HasKey("key1"));
      EXPECT_TRUE(s.existedAtOpen());  // a player was here, whatever the file now holds
      ASSERT_FALSE(errors_.empty());
      EXPECT_NE(errors_.front().find(file_.string()), std::string::npos) << errors_.front();
      auto aside = Aside();
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(Slurp(aside[0]), c.bytes);
      s.SetInt("fresh", 5);
      EXPECT_TRUE(s.Save());
    }
    errors_.clear();
    PrefStore again(file_);
    EXPECT_EQ(again.GetInt("fresh"), 5);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }
}

// The folder of the file is a plain file: nothing can be created, yet the store works in memory
// and Save reports the failure.
TEST_F(PrefStoreTest, UncreatableFileGivesAMemoryStore) {
  Spit(dir_ / "blocker", "x");
  PrefStore s(dir_ / "blocker" / "prefs.db");
  EXPECT_FALSE(errors_.empty());
  s.SetString("k", "v");
  EXPECT_EQ(s.GetString("k"), "v");
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(s.GetString("k"), "v");
}

// Runs `child` in a forked process whose stdout end of a pipe is `ack`; returns its pid.
template <class F>
pid_t Spawn(int fds[2], F child) {
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  return pid;
}

void Ack(int fd) {
  char b = 'x';
  if (write(fd, &b, 1) != 1) _exit(4);
}

size_t DrainAcks(int fd) {
  size_t n = 0;
  char buf[4096];
  for (ssize_t r; (r = read(fd, buf, sizeof buf)) > 0;) n += static_cast<size_t>(r);
  close(fd);
  return n;
}

std::string GenValue(int round, int gen, int j) {
  return "r" + std::to_string(round) + "g" + std::to_string(gen) + "j" + std::to_string(j) + "-; --'";
}

// Every value whose Save returned must survive a SIGKILL of the writer.
TEST_F(PrefStoreTest, SavedValuesSurviveSigkill) {
  constexpr int kValues = 40;
  // Killed as soon as the save is acknowledged.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("ack round " + std::to_string(round));
    int fds[2];
    pid_t pid = Spawn(fds, [&](int ack) {
      PrefStore s(file_);
      for (int j = 0; j < kValues; ++j) {
        s.SetInt("a" + std::to_string(round) + "/" + std::to_string(j), round * 1000 + j);
        s.SetString("as" + std::to_string(round) + "/" + std::to_string(j), GenValue(round, 0, j));
      }
      if (!s.Save()) _exit(3);
      Ack(ack);
      for (;;) pause();
    });
    ASSERT_GT(pid, 0);
    char b;
    ASSERT_EQ(read(fds[0], &b, 1), 1);
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(st));
    PrefStore s(file_);
    for (int r = 0; r <= round; ++r)
      for (int j = 0; j < kValues; ++j) {
        ASSERT_EQ(s.GetInt("a" + std::to_string(r) + "/" + std::to_string(j), -1), r * 1000 + j);
        ASSERT_EQ(s.GetString("as" + std::to_string(r) + "/" + std::to_string(j)), GenValue(r, 0, j));
      }
  }
  // Killed at a random moment while saving over and over.
  std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed());
  for (int round = 0; round < 8; ++round) {
    int delayUs = std::uniform_int_distribution<int>(0, 40000)(rng);
    SCOPED_TRACE("random round " + std::to_string(round) + " kill after " + std::to_string(delayUs) + "us");
    int fds[2];
    pid_t pid = Spawn(fds, [&](int ack) {
      PrefStore s(file_);
      for (int gen = 1; gen < 100000; ++gen) {
        s.SetInt("last" + std::to_string(round), gen);
        for (int j = 0; j < 5; ++j)
          s.SetString("m" + std::to_string(gen) + "/" + std::to_string(j), GenValue(round, gen, j));
        if (gen > 1) s.DeleteKey("m" + std::to_string(gen - 1) + "/0");
        if (!s.Save()) _exit(3);
        Ack(ack);
      }
    });
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_FALSE(WIFEXITED(st) && WEXITSTATUS(st) != 0) << "child failed " << WEXITSTATUS(st);
    int acked = static_cast<int>(DrainAcks(fds[0]));
    errors_.clear();
    PrefStore s(file_);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    int last = s.GetInt("last" + std::to_string(round), 0);
    ASSERT_GE(last, acked);
    // Every generation up to the last one written is there, with its own values.
    for (int gen = 1; gen <= last; ++gen)
      for (int j = 0; j < 5; ++j) {
        std::string key = "m" + std::to_string(gen) + "/" + std::to_string(j);
        if (j == 0 && gen < last) {
          ASSERT_FALSE(s.HasKey(key)) << key;
        } else {
          ASSERT_EQ(s.GetString(key), GenValue(round, gen, j)) << key;
        }
      }
    EXPECT_FALSE(s.HasKey("m" + std::to_string(last + 1) + "/1"));
    // The next round starts over its own keys.
    s.DeleteAll();
    ASSERT_TRUE(s.Save());
  }
}

}  // namespace
