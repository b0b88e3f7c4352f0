#pragma once
// A fresh database for one test, on either backend. SQLite: a file in a temporary folder.
// PostgreSQL: a schema of its own in the database named by $VP_TEST_POSTGRES (a libpq string;
// scripts/test.sh starts a throw-away cluster and sets it), dropped at the end. Without that
// variable the PostgreSQL cases are skipped with a message.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

class TestDatabase {
 public:
  explicit TestDatabase(Backend b) : backend_(b) {
    static std::atomic<int> counter{0};
    std::string tag = std::to_string(getpid()) + "_" + std::to_string(counter++);
    if (b == Backend::Sqlite) {
      dir_ = std::filesystem::temp_directory_path() / ("vorplex-scores-test-" + tag);
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
      spec_ = (dir_ / "scores.db").string();
      return;
    }
    const char* base = std::getenv("VP_TEST_POSTGRES");
    if (!base || !*base) return;
    base_ = base;
    schema_ = "t_" + tag;
    if (!Exec("CREATE SCHEMA " + schema_)) return;
    spec_ = base_ + " options='-csearch_path=" + schema_ + "'";
  }
  ~TestDatabase() {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    if (!schema_.empty() && !spec_.empty()) Exec("DROP SCHEMA " + schema_ + " CASCADE");
  }
  // Empty when the backend is not available (the caller skips).
  const std::string& spec() const { return spec_; }
  const std::filesystem::path& dir() const { return dir_; }
  static bool PostgresConfigured() {
    const char* base = std::getenv("VP_TEST_POSTGRES");
    return base && *base;
  }

 private:
  bool Exec(const std::string& sql) {
    PGconn* c = PQconnectdb(base_.c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
      PQsetNoticeProcessor(
          c, [](void*, const char*) {}, nullptr);  // "drop cascades to ..."
      PGresult* r = PQexec(c, sql.c_str());
      ok = PQresultStatus(r) == PGRES_COMMAND_OK;
      if (!ok) ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
      PQclear(r);
    } else {
      ADD_FAILURE() << "cannot reach VP_TEST_POSTGRES: " << PQerrorMessage(c);
    }
    PQfinish(c);
    return ok;
  }
  Backend backend_;
  std::filesystem::path dir_;
  std::string base_, schema_, spec_;
};

// Skips a PostgreSQL case when no cluster was given. In CI a missing cluster is a failure.
#define VP_REQUIRE_DATABASE(db)                                                      \
  do {                                                                               \
    if ((db).spec().empty()) {                                                       \
      if (std::getenv("CI")) FAIL() << "CI without VP_TEST_POSTGRES";                \
      GTEST_SKIP() << "VP_TEST_POSTGRES not set (scripts/test.sh starts a cluster)"; \
    }                                                                                \
  } while (0)
