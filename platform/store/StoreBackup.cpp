/*
 * Copies a store into a new file through two SQLite connections that live only for this call. Once
 * the target is known to be absent, a failure closes both connections, then removes the partial
 * files and passes back the reason.
 */
#include "platform/store/StoreBackup.h"

#include <sqlite3.h>

#include <system_error>

namespace fs = std::filesystem;

namespace vp {

bool StoreBackup::Copy(const fs::path& store, const fs::path& target, std::string* why) {
  // Call only after close(), so no connection still has the files open when they are removed.
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    std::error_code ec;
    for (const char* part : {"", "-wal", "-shm", "-journal"}) fs::remove(target.string() + part, ec);
    return false;
  };
  std::error_code ec;
  if (fs::exists(target, ec)) {
    // Skips fail(), which would delete the file already there.
    if (why) *why = target.string() + " already exists";
    return false;
  }
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  auto close = [&] {
    if (from) sqlite3_close_v2(from);
    if (to) sqlite3_close_v2(to);
    from = to = nullptr;
  };
  if (sqlite3_open_v2(store.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and needs closing.
    std::string reason = from ? sqlite3_errmsg(from) : "cannot open";
    close();
    return fail("cannot read " + store.string() + ": " + reason);
  }
  if (sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    std::string reason = to ? sqlite3_errmsg(to) : "cannot create";
    close();
    return fail("cannot create " + target.string() + ": " + reason);
  }
  sqlite3_busy_timeout(from, 1000);
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  if (!b) {
    // SQLite records a failed init on the destination connection.
    std::string reason = sqlite3_errmsg(to);
    close();
    return fail("cannot copy " + store.string() + ": " + reason);
  }
  // -1 asks for all pages in one step, so anything but SQLITE_DONE, such as SQLITE_BUSY, means an
  // incomplete copy.
  int rc = sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) {
    std::string reason = sqlite3_errstr(rc);
    close();
    return fail("cannot copy " + store.string() + ": " + reason);
  }
  // The copy is a plain rollback-journal file: one self-contained file, synced.
  rc = sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  close();
  if (rc != SQLITE_OK) return fail("cannot finish " + target.string());
  return true;
}

}  // namespace vp
