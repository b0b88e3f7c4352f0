#pragma once
// The key-value preference store: strings and integers by key, kept in one SQLite file in the
// data folder. Set/Delete change memory at once; Save() is the write to disk, a durable commit:
// once it returns true the values survive a crash or power loss.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vp {

class PrefStore {
 public:
  // The store of the data folder (Paths::DataDir()/"prefs.db"), opened on first use.
  static PrefStore& Get();
  // Drops the shared store so the next Get() reopens it (tests, data-folder changes).
  static void ResetShared();

  // Opens (creating when absent) the store file. A corrupt or unreadable file is logged, moved
  // aside as <file>.corrupt-<time> and replaced by an empty store; this never fails hard.
  // A file another program holds locked is waited for (lockWait()); still locked after that,
  // it is left alone and never written in this session (see unread()).
  explicit PrefStore(std::filesystem::path file);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  // A missing key, or one holding the other type, reads as the default.
  std::string GetString(const std::string& key, const std::string& def = "") const;
  int GetInt(const std::string& key, int def = 0) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Durable commit of every change since the last Save. False (and logged) on failure; the
  // changes stay pending and the next Save retries them.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  // Something (file, folder, link) was at the path when the store opened: not a first launch,
  // even when what was there could not be read.
  bool existedAtOpen() const;
  // The file was locked through the whole wait at open: its values were never read, so no
  // save of this session may write over them. Changes stay in memory only.
  bool unread() const;

  // How long an open waits for a file that another program holds locked (seconds).
  static double lockWait();
  static void SetLockWait(double seconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
};

}  // namespace vp
