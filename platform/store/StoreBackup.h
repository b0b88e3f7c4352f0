#pragma once
// A consistent copy of a preference-store file (what its write-ahead log holds included), taken
// through SQLite's online backup while the store may be open. Used to keep the old store before
// it is replaced.
#include <filesystem>
#include <string>

namespace vp {

class StoreBackup {
 public:
  // Copies `store` to `target` (which must not exist). False with the reason in `why` when the
  // copy could not be made; a partial target is removed.
  static bool Copy(const std::filesystem::path& store, const std::filesystem::path& target, std::string* why);
};

}  // namespace vp
