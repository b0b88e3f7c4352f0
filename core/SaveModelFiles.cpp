/*
 * Moves the model files between disk and the "models" object. Export reads each file, checks it
 * and renders it again through the model's parser, so the result is what the game would load and
 * not the raw bytes. For an import the constructor only resolves paths; the caller then runs
 * KeepOld, Stage and Commit in that order, and each stops at its first failure with *why set. The
 * `staged` path ties the steps together: Stage fills it, Commit clears it, and the destructor
 * unlinks whatever is still set.
 */
#include "core/SaveModelFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/DataManager.h"
#include "core/SaveModelCheck.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

// The same bound the game puts on a model file it reads.
constexpr std::uintmax_t kMaxModelBytes = 16u << 20;
const char* const kStagedSuffix = ".import-tmp";

// Makes a rename in `folder` durable, since a directory entry is flushed apart from the file's
// contents. Failure is not reported: the rename has already happened by then.
void SyncFolder(const fs::path& folder) {
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

// Writes `text` to a new file `path` and flushes it to disk. Never follows a link there; a file
// left by an import that died is replaced.
bool WriteNew(const fs::path& path, const std::string& text, std::string* why) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags, 0644);
  // O_EXCL refuses a name that is already there, even a dangling link, so a leftover is unlinked
  // and the create tried once more.
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    *why = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    // An interrupted write moved nothing and is repeated; a short one advances `p` and goes round
    // for the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = "cannot write " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    *why = "cannot flush " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

vp::Json SaveModelFiles::Export(vp::Json& unverified) {
  vp::Json out = vp::Json::object();
  for (const std::string& name : SaveModelCheck::Names()) {
    // Null is set first, so each `continue` below leaves the model exported as null.
    out[name] = nullptr;
    const fs::path file = DataManager::ModelPath(name);
    auto note = [&](const std::string& why) { unverified[name] = {{"file", file.string()}, {"why", why}}; };
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and is noted
    // below instead of passing for a file never saved.
    if (!fs::exists(fs::symlink_status(file, ec))) continue;  // never saved: the game uses its defaults
    if (!fs::is_regular_file(file, ec)) {
      note("is not a regular file");
      continue;
    }
    if (fs::file_size(file, ec) > kMaxModelBytes) {
      note("is larger than the game reads");
      continue;
    }
    std::optional<std::string> text = vp::ReadFile(file);
    if (!text) {
      note("cannot be read");
      continue;
    }
    std::optional<vp::Json> json = vp::ParseJson(*text, file.string());
    if (!json) {
      note("is not JSON");
      continue;
    }
    const std::vector<std::string> problems = SaveModelCheck::Problems(name, *json, "");
    // Without its list the game keeps its catalogue: there is nothing of the player's to show.
    const std::string list = SaveModelCheck::ListName(name);
    if (!json->is_object() || !json->contains(list)) {
      note(problems.empty() ? "has no " + list : problems.front());
      continue;
    }
    std::string why;
    const std::string parsed = SaveModelCheck::FileText(name, *json, &why);
    if (!why.empty()) {
      note("cannot be parsed: " + why);
      continue;
    }
    out[name] = vp::Json::parse(parsed);
    if (!problems.empty())
      note(problems.front() +
           (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
  }
  return out;
}

SaveModelFiles::SaveModelFiles(const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, text] : files) {
    File f;
    f.target = DataManager::ModelPath(name);
    f.text = text;
    files_.push_back(std::move(f));
  }
}

SaveModelFiles::~SaveModelFiles() {
  for (const File& f : files_)
    if (!f.staged.empty()) ::unlink(f.staged.c_str());
}

std::vector<fs::path> SaveModelFiles::Targets() const {
  std::vector<fs::path> out;
  for (const File& f : files_) out.push_back(f.target);
  return out;
}

bool SaveModelFiles::KeepOld(const std::string& suffix, std::vector<fs::path>* kept, std::string* why) {
  for (const File& f : files_) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(f.target, ec))) continue;
    fs::path copy = f.target;
    copy += suffix;
    if (!fs::copy_file(f.target, copy, fs::copy_options::none, ec)) {
      *why = "cannot copy " + f.target.string() + " to " + copy.string() + ": " + ec.message();
      fs::remove(copy, ec);
      return false;
    }
    kept->push_back(copy);
  }
  return true;
}

bool SaveModelFiles::Stage(std::string* why) {
  for (File& f : files_) {
    // FileText returns "" when the class refuses a model, so empty text must not replace a good
    // file.
    if (f.text.empty()) {
      *why = f.target.filename().string() + " could not be made from the file";
      return false;
    }
    std::error_code ec;
    fs::create_directories(f.target.parent_path(), ec);
    // The staged file shares the target's folder because rename cannot cross file systems.
    fs::path staged = f.target;
    staged += kStagedSuffix;
    // `f.staged` is not set until the write succeeds, so a partial file must be unlinked here; the
    // destructor would not know of it.
    if (!WriteNew(staged, f.text, why)) {
      ::unlink(staged.c_str());
      return false;
    }
    f.staged = staged;
  }
  return true;
}

bool SaveModelFiles::Commit(std::string* why) {
  for (File& f : files_) {
    if (std::rename(f.staged.c_str(), f.target.c_str()) != 0) {
      *why = "cannot replace " + f.target.string() + ": " + std::strerror(errno);
      return false;
    }
    // Cleared so the destructor leaves it alone. If a later rename fails, the files already
    // renamed stay replaced.
    f.staged.clear();
    SyncFolder(f.target.parent_path());
  }
  return true;
}
