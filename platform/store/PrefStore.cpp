#include "platform/store/PrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace vp {
namespace {

// The kind column: which of ivalue/svalue holds the value.
enum Kind : int { kString = 1, kInt = 2 };

std::mutex gSharedMutex;
std::unique_ptr<PrefStore> gShared;
// Long enough for another program's commit or backup of the file to finish.
std::atomic<double> gLockWait{15.0};

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { Reset(); }
  void Reset() {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
  bool Prepare(sqlite3* db, const char* sql) {
    Reset();
    return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool BindText(sqlite3_stmt* s, int index, const std::string& text) {
  return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  if (!p) return {};
  return std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

// Runs a statement without parameters, stepping through its rows; the first column of the
// first row (if any) goes to *firstValue.
bool Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
  Statement st;
  if (!st.Prepare(db, sql)) return false;
  bool first = true;
  for (;;) {
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) return false;
    if (first && firstValue) *firstValue = ColumnText(st.get(), 0);
    first = false;
  }
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

}  // namespace

struct PrefStore::Impl {
  struct Value {
    int kind = kString;
    int ivalue = 0;
    std::string svalue;
  };

  sqlite3* db = nullptr;
  Statement upsert, remove, clear;
  std::map<std::string, Value, std::less<>> values;
  // Changes since the last successful Save: a value to write, or nullopt to delete.
  std::map<std::string, std::optional<Value>> pending;
  bool clearAll = false;
  // The file stayed locked by another program through the whole wait at open: its values were
  // never read, so this session never writes it (defaults must not land on real values).
  bool unread = false;
  bool existed = false;
  bool unreadReported = false;
  int openError = SQLITE_OK;
  dev_t fileDev = 0;
  ino_t fileIno = 0;

  ~Impl() { Close(); }

  void Close() {
    upsert.Reset();
    remove.Reset();
    clear.Reset();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "cannot open the file"; }

  // Opens the file, checks it and (when asked) loads every value. On failure the connection is
  // closed and *reason says why.
  bool TryOpen(const fs::path& file, bool load, std::string* reason) {
    Close();
    openError = SQLITE_CORRUPT;
    std::error_code ec;
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec) {
      // SQLite would take a zero-length file as a new database; ours never leaves one behind
      // with data (the schema is written before any value), but an empty -wal is harmless.
      fs::path wal = WithSuffix(file, "-wal");
      if (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0) {
        *reason = "empty file";
        return false;
      }
    }
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      openError = rc & 0xff;
      *reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      Close();
      return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    std::string mode, check;
    bool good = Exec(db, "PRAGMA journal_mode=WAL", &mode) && mode == "wal" &&
                Exec(db, "PRAGMA synchronous=FULL") &&
                Exec(db,
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                     "ivalue INTEGER, svalue TEXT)") &&
                Exec(db, "PRAGMA quick_check", &check);
    if (good && check != "ok") {
      *reason = "integrity check failed: " + check;
      Close();
      return false;
    }
    good = good &&
           upsert.Prepare(
               db, "INSERT OR REPLACE INTO prefs (key, kind, ivalue, svalue) VALUES (?1, ?2, ?3, ?4)") &&
           remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1") && clear.Prepare(db, "DELETE FROM prefs");
    if (good && load) good = Load(file);
    struct stat st {};
    if (good && ::stat(file.c_str(), &st) == 0) {
      fileDev = st.st_dev;
      fileIno = st.st_ino;
    }
    if (!good) {
      openError = sqlite3_errcode(db) & 0xff;
      *reason = mode.empty() || mode == "wal" ? LastError() : "cannot use WAL journal (" + mode + ")";
      Close();
      return false;
    }
    return true;
  }

  bool Load(const fs::path& file) {
    values.clear();
    Statement st;
    if (!st.Prepare(db, "SELECT key, kind, ivalue, svalue FROM prefs")) return false;
    for (;;) {
      int rc = sqlite3_step(st.get());
      if (rc == SQLITE_DONE) return true;
      if (rc != SQLITE_ROW) return false;
      Value v;
      v.kind = sqlite3_column_int(st.get(), 1);
      if (v.kind == kInt) {
        sqlite3_int64 i = sqlite3_column_int64(st.get(), 2);
        v.ivalue = static_cast<int>(i < INT_MIN ? INT_MIN : i > INT_MAX ? INT_MAX : i);
      } else if (v.kind == kString) {
        v.svalue = ColumnText(st.get(), 3);
      } else {
        Log::Error("preference store ", file.string(), ": skipping key '", ColumnText(st.get(), 0),
                   "' of unknown kind ", v.kind);
        continue;
      }
      values[ColumnText(st.get(), 0)] = std::move(v);
    }
  }

  // Renames the file (and its -wal/-shm, so the copy stays readable) to <file>.corrupt-<time>.
  static void MoveAside(const fs::path& file) {
    std::error_code ec;
    std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path aside = WithSuffix(file, stamp);
    for (int n = 1; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
      aside = WithSuffix(file, stamp + "-" + std::to_string(n));
    for (const char* part : {"", "-wal", "-shm"}) {
      fs::path from = WithSuffix(file, part);
      if (!fs::exists(from, ec) && !fs::is_symlink(from, ec)) continue;
      fs::rename(from, WithSuffix(aside, part), ec);
      if (ec) {
        Log::Error("cannot move ", from.string(), " aside: ", ec.message(), "; removing it");
        fs::remove_all(from, ec);
      }
    }
    Log::Error("preference store: the bad file was kept as ", aside.string());
  }

  static bool Locked(int error) { return error == SQLITE_BUSY || error == SQLITE_LOCKED; }

  void Open(const fs::path& file) {
    std::error_code ec;
    existed = fs::exists(fs::symlink_status(file, ec)) || fs::exists(WithSuffix(file, "-wal"), ec);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string reason;
    if (TryOpen(file, true, &reason)) return;
    if (Locked(openError)) {
      // Locked is not broken: wait for the other program, and never take its file for empty.
      const double wait = gLockWait.load();
      Log::Error("preference store ", file.string(), " is locked by another program (", reason,
                 "); waiting up to ", wait, " s");
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
      while (Locked(openError) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (TryOpen(file, true, &reason)) {
          Log::Info("preference store ", file.string(), " opened after the lock was released");
          return;
        }
      }
      if (Locked(openError)) {
        Log::Error("preference store ", file.string(),
                   " stayed locked; its values are left as they are and this session's changes "
                   "are not saved");
        values.clear();
        unread = true;
        return;
      }
    }
    Log::Error("preference store ", file.string(), " is unreadable (", reason,
               "); starting with an empty store");
    values.clear();
    if (existed) MoveAside(file);
    if (!TryOpen(file, true, &reason))
      Log::Error("cannot create preference store ", file.string(), " (", reason,
                 "); preferences are kept in memory until a save succeeds");
  }

  bool Put(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* s = value ? upsert.get() : remove.get();
    bool good = BindText(s, 1, key);
    if (good && value) {
      good = sqlite3_bind_int(s, 2, value->kind) == SQLITE_OK &&
             (value->kind == kInt ? sqlite3_bind_int(s, 3, value->ivalue) : sqlite3_bind_null(s, 3)) ==
                 SQLITE_OK &&
             (value->kind == kString ? BindText(s, 4, value->svalue) : sqlite3_bind_null(s, 4) == SQLITE_OK);
    }
    good = good && sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return good;
  }

  // One transaction with the pending changes. A connection opened here starts from a file that
  // may not hold what memory was loaded from, so it gets every value instead.
  bool WriteOnce(const fs::path& file, std::string* reason) {
    bool full = !db;
    if (!db && !TryOpen(file, false, reason)) return false;
    if (!Exec(db, "BEGIN IMMEDIATE")) {
      *reason = LastError();
      return false;
    }
    bool good = true;
    if (clearAll || full) {
      good = sqlite3_step(clear.get()) == SQLITE_DONE;
      sqlite3_reset(clear.get());
    }
    if (full) {
      for (auto it = values.begin(); good && it != values.end(); ++it) good = Put(it->first, it->second);
    } else {
      for (auto it = pending.begin(); good && it != pending.end(); ++it) good = Put(it->first, it->second);
    }
    good = good && Exec(db, "COMMIT");
    if (!good) {
      *reason = LastError();
      if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
      return false;
    }
    pending.clear();
    clearAll = false;
    return true;
  }

  // Whether the file at the path is still the one the connection has open; SQLite would go on
  // writing to a deleted or replaced file without a word.
  bool SameFile(const fs::path& file) const {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && st.st_dev == fileDev && st.st_ino == fileIno;
  }

  bool Write(const fs::path& file) {
    if (unread) {
      if (!unreadReported)
        Log::Error("preference store ", file.string(),
                   " was locked at start and never read: changes are kept in memory only");
      unreadReported = true;
      return false;
    }
    if (db && !SameFile(file)) {
      // A cleared data folder: start a new file with everything in memory.
      Log::Info("preference store ", file.string(), " was moved or deleted; writing a new one");
      Close();
    }
    std::string reason;
    if (WriteOnce(file, &reason)) return true;
    Log::Error("cannot save preferences to ", file.string(), ": ", reason);
    return false;
  }
};

PrefStore& PrefStore::Get() {
  std::lock_guard lock(gSharedMutex);
  if (!gShared) gShared = std::make_unique<PrefStore>(Paths::DataDir() / "prefs.db");
  return *gShared;
}

void PrefStore::ResetShared() {
  std::lock_guard lock(gSharedMutex);
  gShared.reset();
}

PrefStore::PrefStore(fs::path file) : impl_(std::make_unique<Impl>()), file_(std::move(file)) {
  impl_->Open(file_);
}

PrefStore::~PrefStore() = default;

bool PrefStore::existedAtOpen() const {
  return impl_->existed;
}

bool PrefStore::unread() const {
  return impl_->unread;
}

double PrefStore::lockWait() {
  return gLockWait.load();
}

void PrefStore::SetLockWait(double seconds) {
  gLockWait.store(seconds < 0 ? 0 : seconds);
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
  Impl::Value v{kString, 0, value};
  impl_->values[key] = v;
  impl_->pending[key] = std::move(v);
}

void PrefStore::SetInt(const std::string& key, int value) {
  Impl::Value v{kInt, value, {}};
  impl_->values[key] = v;
  impl_->pending[key] = std::move(v);
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && it->second.kind == kString ? it->second.svalue : def;
}

int PrefStore::GetInt(const std::string& key, int def) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && it->second.kind == kInt ? it->second.ivalue : def;
}

bool PrefStore::HasKey(const std::string& key) const {
  return impl_->values.count(key) != 0;
}

void PrefStore::DeleteKey(const std::string& key) {
  impl_->values.erase(key);
  impl_->pending[key] = std::nullopt;
}

void PrefStore::DeleteAll() {
  impl_->values.clear();
  impl_->pending.clear();
  impl_->clearAll = true;
}

bool PrefStore::Save() {
  // Nothing changed and the file is still there: nothing to write.
  if (impl_->pending.empty() && !impl_->clearAll && (!impl_->db || impl_->SameFile(file_))) return true;
  return impl_->Write(file_);
}

}  // namespace vp
