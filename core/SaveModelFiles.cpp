#include "core/SaveModelFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/DataManager.h"
#include "core/Enums.h"
#include "core/MissonOnGameModel.h"
#include "core/Modules.h"
#include "core/ObjectUnlockModel.h"
#include "core/SaveID.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

// The same bound the game puts on a model file it reads.
constexpr std::uintmax_t kMaxModelBytes = 16u << 20;
// Problems listed per model; a file broken all through would otherwise give thousands.
constexpr size_t kMaxProblems = 20;
const char* const kStagedSuffix = ".import-tmp";

enum class Type { Int, Text, List };

struct Field {
  const char* name;
  Type type;
  long long min = 0;
  long long max = INT_MAX;                   // Int: the range; List: the most entries
  const std::vector<Field>* item = nullptr;  // List: the fields of each entry
};

const std::vector<Field>& MissionFields() {
  static const std::vector<Field> reward = {
      {"TYPE", Type::Int, 0, 4},
      {"number", Type::Int},
  };
  static const std::vector<Field> info = {
      {"TYPE", Type::Int, 0, kMissionTypeCount - 1},
      {"numberNeed", Type::Int},
      {"State", Type::Int, 0, 2},
      {"ItemRewards", Type::List, 0, INT_MAX, &reward},
  };
  static const std::vector<Field> level = {
      {"level", Type::Int, 1, Modules::totalLevel},
      {"missionInfos", Type::List, 0, INT_MAX, &info},
  };
  static const std::vector<Field> model = {
      {"missionLevels", Type::List, 0, Modules::totalLevel, &level},
  };
  return model;
}

const std::vector<Field>& RideFields() {
  static const std::vector<Field> ride = {
      {"Name", Type::Text},
      {"levelUnlock", Type::Int, 0, Modules::totalLevel},
      {"type", Type::Int, 0, kObjectNewCount - 1},
      {"state", Type::Int, 0, 2},
      {"Desc_Unlock", Type::Text},
      {"Desc_Object", Type::Text},
      {"Desc_Tips", Type::Text},
  };
  static const std::vector<Field> model = {
      {"NewObjects", Type::List, 0, kObjectNewCount, &ride},
  };
  return model;
}

// The model class reads the JSON and writes the text the game itself writes; "" or what failed.
template <class Model>
std::string ParseWith(const vp::Json& j, std::string* text) {
  try {
    Model m;
    m.FromJsonOverwrite(j);
    *text = m.ToJson().dump();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

struct ModelSpec {
  const char* name;
  const std::vector<Field>& fields;
  std::string (*parse)(const vp::Json&, std::string*);
};

const std::vector<ModelSpec>& Specs() {
  static const std::vector<ModelSpec> specs = {
      {SaveID::SaveMissionOnGameModel, MissionFields(), &ParseWith<MissonOnGameModel>},
      {SaveID::SaveObjectUnlockModel, RideFields(), &ParseWith<ObjectUnlockModel>},
  };
  return specs;
}

std::string Show(const vp::Json& v) {
  std::string s = v.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

std::string IntProblem(const vp::Json& x, long long min, long long max) {
  if (!x.is_number_integer()) return "expects an integer, not " + Show(x);
  const long long n =
      x.is_number_unsigned()
          ? static_cast<long long>(std::min<unsigned long long>(x.get<unsigned long long>(), LLONG_MAX))
          : x.get<long long>();
  if (n >= min && n <= max) return "";
  const std::string range =
      max == INT_MAX ? std::to_string(min) + " or more" : std::to_string(min) + " to " + std::to_string(max);
  return Show(x) + " is out of range (" + range + ")";
}

std::string Join(const std::string& at, const std::string& name) {
  return at.empty() ? name : at + "." + name;
}

// Every field present, none unknown, each of its type and range.
void CheckObject(const vp::Json& j, const std::vector<Field>& fields, const std::string& at,
                 std::vector<std::string>& out) {
  if (!j.is_object()) {
    out.push_back((at.empty() ? "the model" : at) + ": expects an object, not " + Show(j));
    return;
  }
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    for (const Field& f : fields) known = known || name == f.name;
    if (!known) out.push_back(Join(at, name) + ": not a field of this model");
  }
  for (const Field& f : fields) {
    const std::string here = Join(at, f.name);
    if (!j.contains(f.name)) {
      out.push_back(here + ": missing");
      continue;
    }
    const vp::Json& v = j[f.name];
    switch (f.type) {
      case Type::Int:
        if (std::string e = IntProblem(v, f.min, f.max); !e.empty()) out.push_back(here + ": " + e);
        break;
      case Type::Text:
        if (!v.is_string()) out.push_back(here + ": expects a text, not " + Show(v));
        break;
      case Type::List:
        if (!v.is_array()) {
          out.push_back(here + ": expects a list, not " + Show(v));
          break;
        }
        if (v.size() > static_cast<size_t>(f.max))
          out.push_back(here + ": expects at most " + std::to_string(f.max) + " entries, not " +
                        std::to_string(v.size()));
        for (size_t i = 0; i < v.size(); ++i)
          CheckObject(v[i], *f.item, here + "[" + std::to_string(i) + "]", out);
        break;
    }
  }
}

std::vector<std::string> Problems(const ModelSpec& m, const vp::Json& j, const std::string& at) {
  std::vector<std::string> problems;
  CheckObject(j, m.fields, at, problems);
  if (problems.size() > kMaxProblems) {
    const size_t more = problems.size() - kMaxProblems;
    problems.resize(kMaxProblems);
    problems.push_back((at.empty() ? std::string(m.name) : at) + ": and " + std::to_string(more) +
                       " more problems");
  }
  return problems;
}

// One JSON object with the fields in the order of `fields` (any others after them).
std::string InOrder(const vp::Json& j, const std::vector<Field>& fields) {
  if (!j.is_object()) return j.dump();
  std::vector<std::string> parts;
  for (const Field& f : fields) {
    if (!j.contains(f.name)) continue;
    const vp::Json& v = j[f.name];
    std::string text = v.dump();
    if (f.type == Type::List && v.is_array()) {
      text = "[";
      for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + InOrder(v[i], *f.item);
      text += "]";
    }
    parts.push_back(vp::Json(f.name).dump() + ":" + text);
  }
  for (const auto& [name, v] : j.items()) {
    bool known = false;
    for (const Field& f : fields) known = known || name == f.name;
    if (!known) parts.push_back(vp::Json(name).dump() + ":" + v.dump());
  }
  std::string out = "{";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out + "}";
}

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
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    *why = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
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

const std::vector<std::string>& SaveModelFiles::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const ModelSpec& m : Specs()) n.push_back(m.name);
    return n;
  }();
  return names;
}

vp::Json SaveModelFiles::Export(vp::Json& unverified) {
  vp::Json out = vp::Json::object();
  for (const ModelSpec& m : Specs()) {
    out[m.name] = nullptr;
    const fs::path file = DataManager::ModelPath(m.name);
    auto note = [&](const std::string& why) { unverified[m.name] = {{"file", file.string()}, {"why", why}}; };
    std::error_code ec;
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
    const std::vector<std::string> problems = Problems(m, *json, "");
    // Without its list the game keeps its catalogue: there is nothing of the player's to show.
    if (!json->is_object() || !json->contains(m.fields.front().name)) {
      note(problems.empty() ? "has no " + std::string(m.fields.front().name) : problems.front());
      continue;
    }
    std::string parsed;
    if (std::string e = m.parse(*json, &parsed); !e.empty()) {
      note("cannot be parsed: " + e);
      continue;
    }
    out[m.name] = vp::Json::parse(parsed);
    if (!problems.empty())
      note(problems.front() +
           (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
  }
  return out;
}

std::string SaveModelFiles::Text(const vp::Json& models) {
  std::string out = "{\n";
  const std::vector<ModelSpec>& specs = Specs();
  for (size_t i = 0; i < specs.size(); ++i) {
    const ModelSpec& m = specs[i];
    const vp::Json model = models.is_object() && models.contains(m.name) ? models[m.name] : vp::Json();
    const Field& list = m.fields.front();
    out += "    " + vp::Json(m.name).dump() + ": ";
    if (model.is_object() && model.size() == 1 && model.contains(list.name) && model[list.name].is_array() &&
        !model[list.name].empty()) {
      const vp::Json& entries = model[list.name];
      out += "{" + vp::Json(list.name).dump() + ": [\n";
      for (size_t e = 0; e < entries.size(); ++e)
        out += "      " + InOrder(entries[e], *list.item) + (e + 1 < entries.size() ? ",\n" : "\n");
      out += "    ]}";
    } else {
      out += InOrder(model, m.fields);
    }
    out += i + 1 < specs.size() ? ",\n" : "\n";
  }
  return out + "  }";
}

std::vector<std::string> SaveModelFiles::Validate(const vp::Json& models) {
  if (models.is_null()) return {};
  if (!models.is_object()) return {"models: expects an object of model files, not " + Show(models)};
  std::vector<std::string> errors;
  for (const auto& [name, value] : models.items()) {
    bool known = false;
    for (const ModelSpec& m : Specs()) known = known || name == m.name;
    if (!known)
      errors.push_back("models." + name + ": not a model of the saved state (" +
                       std::string(SaveID::SaveMissionOnGameModel) + ", " + SaveID::SaveObjectUnlockModel +
                       ")");
  }
  for (const ModelSpec& m : Specs()) {
    if (!models.contains(m.name) || models[m.name].is_null()) continue;
    const std::string at = "models." + std::string(m.name);
    std::vector<std::string> problems = Problems(m, models[m.name], at);
    if (problems.empty()) {
      std::string text;
      if (std::string e = m.parse(models[m.name], &text); !e.empty()) problems.push_back(at + ": " + e);
    }
    errors.insert(errors.end(), problems.begin(), problems.end());
  }
  return errors;
}

SaveModelFiles::SaveModelFiles(const vp::Json& models) {
  if (!models.is_object()) return;
  for (const ModelSpec& m : Specs()) {
    if (!models.contains(m.name) || models[m.name].is_null()) continue;
    File f;
    f.target = DataManager::ModelPath(m.name);
    m.parse(models[m.name], &f.text);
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
    if (f.text.empty()) {
      *why = f.target.filename().string() + " could not be made from the file";
      return false;
    }
    std::error_code ec;
    fs::create_directories(f.target.parent_path(), ec);
    fs::path staged = f.target;
    staged += kStagedSuffix;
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
    f.staged.clear();
    SyncFolder(f.target.parent_path());
  }
  return true;
}
