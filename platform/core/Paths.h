#pragma once
// Where things live on disk: the content roots (source assets, then what the build generates)
// and the user's data folder (preference store, model files, local service logs).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vp {

class Paths {
 public:
  // The data folder: --data-dir, else $XDG_DATA_HOME/vorplex, else ~/.local/share/vorplex.
  // Created on first use.
  static std::filesystem::path DataDir();
  static void SetDataDir(const std::filesystem::path& dir);
  static std::vector<std::filesystem::path> AssetRoots();
  static void SetAssetRoots(std::vector<std::filesystem::path> roots);
};

// Content by path under the asset roots, without extension as the game names it
// ("Languages/Info", "LanguagesVersion2/en", "Scenes/Play"). The first root holding a matching
// file wins; extensions are tried in the order given.
class Resources {
 public:
  static std::optional<std::filesystem::path> Find(const std::string& path,
                                                   const std::vector<std::string>& extensions = {
                                                       "", ".txt", ".json", ".xml", ".bytes"});
  // Reads a text resource; logs and returns nullopt when it is missing or unreadable.
  static std::optional<std::string> LoadText(const std::string& path);
  static bool Exists(const std::string& path) { return Find(path).has_value(); }
  // A content name stays inside the asset folders: relative, no "..", no empty or NUL parts.
  static bool SafeName(const std::string& path);
  // `name` (a file named by content, such as an atlas's picture) inside `folder`; nullopt
  // (logged with `what`) when the name would lead out of it.
  static std::optional<std::filesystem::path> InFolder(const std::filesystem::path& folder,
                                                       const std::string& name, const std::string& what);
};

// Whole-file helpers that report failure instead of throwing.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// The same, refusing (logged) a file larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes);
// Writes atomically: temp file in the same folder, flush, fsync, rename over the target. The
// temp file is always a new file of ours (O_EXCL | O_NOFOLLOW): whatever was left or planted
// under its name (a link to another file) is removed, never written through.
bool WriteFileAtomic(const std::filesystem::path& file, const std::string& contents);

}  // namespace vp
