/*
 * Chooses the data and asset folders, resolves content names to files and reads or writes whole
 * files. The two folder settings live in file-level variables: each is worked out from the
 * environment when first needed and then kept, unless a setter has filled it. Content names must
 * pass SafeName before they are joined to a folder. Files that cannot be opened, read or written
 * are logged and reported as nullopt or false.
 */
#include "platform/core/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

#ifndef VP_DEFAULT_ASSETS
#define VP_DEFAULT_ASSETS "assets"
#endif
#ifndef VP_DEFAULT_GEN_ASSETS
#define VP_DEFAULT_GEN_ASSETS "build/assets"
#endif

namespace fs = std::filesystem;

namespace vp {
namespace {
fs::path gDataDir;
std::vector<fs::path> gRoots;
}  // namespace

// Takes the first non-empty choice of XDG_DATA_HOME, HOME and the current folder, so a HOME of
// /home/u gives /home/u/.local/share/vorplex.
fs::path Paths::DataDir() {
  if (gDataDir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      gDataDir = fs::path(xdg) / "vorplex";
    else if (const char* home = std::getenv("HOME"); home && *home)
      gDataDir = fs::path(home) / ".local/share/vorplex";
    else
      gDataDir = fs::current_path() / "vorplex-data";
  }
  // Runs on every call, so a folder given to SetDataDir or deleted meanwhile is created too. The
  // path is returned even when this fails.
  std::error_code ec;
  fs::create_directories(gDataDir, ec);
  if (ec) Log::Error("cannot create data folder ", gDataDir.string(), ": ", ec.message());
  return gDataDir;
}

// An empty path makes the next DataDir call choose from the environment again.
void Paths::SetDataDir(const fs::path& dir) {
  gDataDir = dir;
}

// The order matters, because Find searches the roots from front to back.
std::vector<fs::path> Paths::AssetRoots() {
  if (gRoots.empty()) {
    // The build's own folders; VORPLEX_ASSETS (a ':'-separated list) overrides them for
    // installed copies.
    if (const char* env = std::getenv("VORPLEX_ASSETS"); env && *env) {
      std::stringstream ss(env);
      std::string part;
      // Empty parts are dropped: "a::b" gives the two roots a and b.
      while (std::getline(ss, part, ':'))
        if (!part.empty()) gRoots.emplace_back(part);
    } else {
      gRoots = {VP_DEFAULT_ASSETS, VP_DEFAULT_GEN_ASSETS};
    }
  }
  return gRoots;
}

// An empty list makes the next AssetRoots call build the default one again.
void Paths::SetAssetRoots(std::vector<fs::path> roots) {
  gRoots = std::move(roots);
}

// Judges only the text of the name and does not look at the disk.
bool Resources::SafeName(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
    return false;
  // Refuses two dots anywhere, so "a..b" fails as well as "../a".
  if (path.find("..") != std::string::npos) return false;
  const fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // A trailing slash shows up as an empty last part, so "dir/" is refused, and so is "./a".
  for (const auto& part : p)
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

// Only joins the checked name to the folder; whether the file exists is left to the caller.
std::optional<fs::path> Resources::InFolder(const fs::path& folder, const std::string& name,
                                            const std::string& what) {
  if (!SafeName(name)) {
    Log::Error(what, ": \"", name, "\" leads out of its folder; not opened");
    return std::nullopt;
  }
  return folder / name;
}

// All extensions are tried in one root before the next root. With ".png" and ".jpg", a.jpg in the
// first root wins over a.png in the second.
std::optional<fs::path> Resources::Find(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafeName(path)) {
    if (!path.empty()) Log::Error("content name \"", path, "\" leads out of the asset folders; not opened");
    return std::nullopt;
  }
  for (const fs::path& root : Paths::AssetRoots())
    for (const std::string& ext : extensions) {
      fs::path p = root / (path + ext);
      std::error_code ec;
      // With the error code a missing or unreadable entry counts as no match instead of throwing.
      if (fs::is_regular_file(p, ec)) return p;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = Find(path);
  if (!file) {
    Log::Error("resource not found: ", path);
    return std::nullopt;
  }
  return ReadFile(*file);
}

// Asks for the size first, so a file that is too large is not loaded at all; one of exactly
// maxBytes is accepted. If the size cannot be found, the plain ReadFile below tries the file and
// logs a failure to open it.
std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (!ec && size > maxBytes) {
    Log::Error("file ", file.string(), " is ", size, " bytes, more than the ", maxBytes, " it may have");
    return std::nullopt;
  }
  return ReadFile(file);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read ", file.string());
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // Tests the file stream, not ss: copying an empty file sets a fail bit on ss only, so it
  // correctly returns an empty string.
  if (in.bad()) {
    Log::Error("error while reading ", file.string());
    return std::nullopt;
  }
  return ss.str();
}

// Writes a ".tmp" file beside the target and renames it over the target, so a reader finds either
// the old contents or the complete new ones. Being in the same folder lets the rename replace the
// file in one step.
bool WriteFileAtomic(const fs::path& file, const std::string& contents) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".tmp";
  // O_EXCL makes the open fail if the name already exists, so an old temporary file is never
  // written into; O_NOFOLLOW refuses a symbolic link.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by a write that was cut short, or put there: unlink removes a link, not its target.
    Log::Info("removing the stale ", tmp.string());
    ::unlink(tmp.c_str());
    // Tried just once more; if the name is taken again, the write is given up.
    fd = ::open(tmp.c_str(), kFlags, 0644);
  }
  if (fd < 0) {
    Log::Error("cannot write ", tmp.string(), ": ", std::strerror(errno));
    return false;
  }
  const char* p = contents.data();
  size_t left = contents.size();
  // write may accept fewer bytes than asked, so the loop moves on by what was taken.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      Log::Error("write failed for ", tmp.string());
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on incomplete contents.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Log::Error("flush failed for ", tmp.string());
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    Log::Error("cannot replace ", file.string());
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  if (file.has_parent_path()) {
    // Best effort: the file is already replaced, so a failure here does not change the result.
    int dfd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

}  // namespace vp
