/*
 * Turns the preference store and the model files into one JSON document and back, with
 * SaveImportCheck saying which keys exist and what each may hold. Export walks those keys, reads
 * the guarded ones through the game's own loaders and gathers doubts in a side object that the
 * model export adds to. Import checks the document, copies the old files, stages the model files,
 * commits the store and then renames the model files. RunCommandLine wraps both and turns their
 * results into an exit code.
 */
#include "core/SaveTransfer.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "core/GameClock.h"
#include "core/SaveID.h"
#include "core/SaveImportCheck.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "core/SaveModelFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/store/PrefStore.h"
#include "platform/store/StoreBackup.h"

namespace fs = std::filesystem;

namespace {

using Kind = SaveImportCheck::Kind;
using KeySpec = SaveImportCheck::Key;

// Guarded values keep their check copy under the key followed by this.
const std::string kCheckSuffix = "mh";

// The check with the language codes this game knows.
const SaveImportCheck& Check() {
  // Built at the first call and shared by every later one.
  static const SaveImportCheck check = [] {
    std::vector<std::string> codes;
    for (const auto& [language, code] : SaveLoad::COUTRY_CODES()) codes.push_back(code);
    return SaveImportCheck(std::move(codes));
  }();
  return check;
}

// INT_MIN counts as a failure unless the text is exactly that number, so the value handed to
// ParseIntList is not mistaken for one that was read. Text that gives no entry or several fails
// too. On failure *out is left untouched, which lets callers preset a default.
bool ParseInt(const std::string& s, int* out) {
  if (s.empty()) return false;
  std::vector<int> one = SaveLoad::ParseIntList(s, INT_MIN);
  if (one.size() != 1 || (one[0] == INT_MIN && s != std::to_string(INT_MIN))) return false;
  *out = one[0];
  return true;
}

// Local time to the second. Two imports within one second get the same stamp, which is why
// BackupSuffix goes on to count.
std::string BackupStamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(GameClock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// ".backup-YYYYMMDD-HHMMSS", with "-2", "-3" ... added until no copy of `files` has that name, so
// the store and the model files of one import share it.
std::string BackupSuffix(const std::vector<fs::path>& files) {
  const std::string base = ".backup-" + BackupStamp();
  // One hit on any file rules the suffix out for all of them; a dangling link counts as taken too.
  auto taken = [&](const std::string& suffix) {
    std::error_code ec;
    for (const fs::path& f : files)
      if (fs::exists(fs::symlink_status(f.string() + suffix, ec))) return true;
    return false;
  };
  std::string suffix = base;
  for (int n = 2; taken(suffix); ++n) suffix = base + "-" + std::to_string(n);
  return suffix;
}

// One guarded value as the game reads it, with what is wrong with the stored copies.
struct Reading {
  vp::Json value;
  std::string why;  // "" when it reads as stored (or is simply not set)
  std::string stored;
};

Reading ReadGuarded(const KeySpec& k) {
  vp::PrefStore& store = vp::PrefStore::Get();
  Reading r;
  const std::string plain = store.GetString(k.name, "");
  const std::string check = store.GetString(k.name + kCheckSuffix, "");
  const std::string verified = SaveLoadData::LoadData(k.name, true);
  r.stored = plain;
  // An empty result while either copy holds text means the pair was refused. The tests run in
  // order, so a missing check copy is named first and a mismatch only when both are there. With
  // both empty the key is simply unset and gets no reason.
  if (verified.empty() && (!plain.empty() || !check.empty())) {
    r.why = check.empty()   ? "check copy is missing"
            : plain.empty() ? "plain copy is missing"
                            : "check copy does not match";
  }
  switch (k.kind) {
    case Kind::Int: {
      // Starting from the default covers an unset key. Text that is not an integer also gives the
      // default, but a number out of range is kept and only noted: with a range of 0 to 5, a
      // verified "7" exports as 7 with a reason.
      int n = k.def;
      if (!verified.empty() && !ParseInt(verified, &n)) {
        r.why = "not an integer";
        n = k.def;
      } else if (!verified.empty() && (n < k.min || n > k.max)) {
        r.why = "out of range (" + SaveImportCheck::Range(k) + ")";
      }
      r.value = n;
      break;
    }
    case Kind::Flag:
      if (!verified.empty() && verified != "1" && verified != "0") r.why = "not 0 or 1";
      // Only "1" is true; unset, refused or odd text reads as false.
      r.value = verified == "1";
      break;
    case Kind::LevelList:
      // The lists come from the game's loaders; `verified` only decides whether a reason is noted.
      r.value = SaveLoad::LoadLevelData();
      break;
    case Kind::TaskList:
      r.value = SaveLoad::LoadTaskState(SaveImportCheck::kTotalTask);
      break;
    default:
      break;
  }
  return r;
}

}  // namespace

std::vector<std::string> SaveTransfer::KeyNames() {
  std::vector<std::string> names;
  for (const KeySpec& k : SaveImportCheck::Keys()) names.push_back(k.name);
  return names;
}

vp::Json SaveTransfer::Export() {
  vp::PrefStore& store = vp::PrefStore::Get();
  vp::Json keys = vp::Json::object();
  vp::Json unverified = vp::Json::object();
  for (const KeySpec& k : SaveImportCheck::Keys()) {
    if (SaveImportCheck::IsGuarded(k.kind)) {
      Reading r = ReadGuarded(k);
      keys[k.name] = r.value;
      if (!r.why.empty()) unverified[k.name] = {{"stored", r.stored}, {"why", r.why}};
      continue;
    }
    if (!store.HasKey(k.name)) {
      keys[k.name] = nullptr;
      continue;
    }
    // A key written with the other type of the store reads as not set.
    const std::string noText = std::string(1, '\0');
    // HasKey has shown that the key exists, so getting the single NUL fallback back means it holds
    // a number. An empty fallback could not be told from stored empty text.
    const std::string text = store.GetString(k.name, noText);
    const bool isText = text != noText;
    if (k.kind == Kind::PlainInt) {
      if (isText) {
        keys[k.name] = nullptr;
        unverified[k.name] = {{"stored", text}, {"why", "stored as text, read as 0"}};
      } else {
        keys[k.name] = store.GetInt(k.name, 0);
      }
      continue;
    }
    if (!isText) {
      keys[k.name] = nullptr;
      unverified[k.name] = {{"stored", std::to_string(store.GetInt(k.name, 0))},
                            {"why", "stored as a number, read as not set"}};
      continue;
    }
    keys[k.name] = text;
    // Text that fails the check is still exported as stored; the check only adds the note.
    if (std::string e = Check().CheckValue(k, keys[k.name]); !e.empty())
      unverified[k.name] = {{"stored", text}, {"why", e}};
  }
  // Model notes go into the same object as the key notes, each under its own name.
  vp::Json models = SaveModelFiles::Export(unverified);
  vp::Json doc = {{"format", kFormat}, {"keys", std::move(keys)}, {"models", std::move(models)}};
  if (!unverified.empty()) doc["unverified"] = std::move(unverified);
  return doc;
}

std::vector<std::string> SaveTransfer::Validate(const vp::Json& doc) {
  return Check().Check(doc).problems;
}

SaveTransfer::ImportResult SaveTransfer::Import(const vp::Json& doc) {
  ImportResult result;
  const SaveImportCheck::Result check = Check().Check(doc);
  result.errors = check.problems;
  if (!result.errors.empty()) return result;
  // Each guarded value needs the cipher key for its check copy, so this is tested before any file
  // is touched.
  if (!SaveLoadData::ready()) {
    result.errors.push_back("the cipher setting is missing, so guarded values cannot be written");
    return result;
  }
  vp::PrefStore& store = vp::PrefStore::Get();
  // Lives until Import returns, so its destructor clears staged files on every early return below.
  SaveModelFiles models(check.models);
  // The suffix must be free for the store and every target, so all the paths are gathered before
  // it is chosen.
  std::vector<fs::path> backedUp = models.Targets();
  backedUp.push_back(store.file());
  const std::string suffix = BackupSuffix(backedUp);
  // Keep the old store and model files before anything changes; without a copy nothing is replaced.
  std::error_code ec;
  std::string why;
  // With no store file `result.backup` stays empty, which RunCommandLine reports as no old store.
  if (fs::exists(store.file(), ec)) {
    store.Save();  // what is pending belongs in the copy
    fs::path backup = store.file().string() + suffix;
    if (!vp::StoreBackup::Copy(store.file(), backup, &why)) {
      result.errors.push_back("the old store could not be kept (" + why + "); nothing was changed");
      return result;
    }
    result.backup = backup;
  }
  if (!models.KeepOld(suffix, &result.modelBackups, &why)) {
    result.errors.push_back("the old model files could not be kept (" + why + "); nothing was changed");
    return result;
  }
  // The new model files go to disk beside the old ones first and are put in place only once the
  // keys are committed.
  if (!models.Stage(&why)) {
    result.errors.push_back("the new model files could not be written (" + why + "); nothing was changed");
    return result;
  }
  for (const SaveImportCheck::Write& w : check.writes) {
    const KeySpec& k = *w.key;
    const bool guarded = SaveImportCheck::IsGuarded(k.kind);
    if (!w.given) {
      store.DeleteKey(k.name);
      // Both copies go together: a check copy left alone would read as "plain copy is missing" at
      // the next export.
      if (guarded) store.DeleteKey(k.name + kCheckSuffix);
      continue;
    }
    if (k.kind == Kind::PlainInt) {
      store.SetInt(k.name, w.number);
      continue;
    }
    store.SetString(k.name, w.text);
    // The check copy is the same text enciphered with the game's key. It must be rewritten with
    // the plain copy, or the value no longer verifies.
    if (guarded)
      store.SetString(k.name + kCheckSuffix, SaveLoadData::MaHoaVigenere(w.text, SaveLoadData::khoaBiMat()));
  }
  // One commit: the whole new state or, if it fails, the old one on disk.
  if (!store.Save()) {
    result.errors.push_back("the new state could not be written to " + store.file().string() +
                            "; the old state is unchanged on disk");
    return result;
  }
  // The keys are already committed here, so a failure leaves them new beside at least one old
  // model file, and `ok` stays false.
  if (!models.Commit(&why)) {
    result.errors.push_back("the keys were imported but a model file was not (" + why +
                            "); the old files are kept with the backup");
    return result;
  }
  result.ok = true;
  return result;
}

// Import runs first, so an export in the same run shows the imported state. A failed import
// returns before the export.
int SaveTransfer::RunCommandLine(const std::string& importFile, const std::string& exportTarget) {
  if (!importFile.empty()) {
    std::optional<std::string> text = vp::ReadFile(importFile);
    if (!text) {
      vp::Log::Error("--import-save: cannot read ", importFile, "; the saved state is unchanged");
      return 1;
    }
    vp::Json doc;
    // Only whether the text parsed matters here; Import checks the document itself and returns the
    // problems to log.
    if (!Check().CheckText(*text, importFile, &doc).json) {
      vp::Log::Error("--import-save: ", importFile, " is not JSON; the saved state is unchanged");
      return 1;
    }
    ImportResult r = Import(doc);
    if (!r.ok) {
      for (const std::string& e : r.errors) vp::Log::Error("--import-save: ", importFile, ": ", e);
      vp::Log::Error("--import-save: ", importFile, " was refused; the saved state is unchanged");
      return 1;
    }
    if (r.backup.empty())
      vp::Log::Info("--import-save: imported ", importFile, " (there was no old store to keep)");
    else
      vp::Log::Info("--import-save: imported ", importFile, "; the old store is kept as ", r.backup.string());
    for (const fs::path& kept : r.modelBackups)
      vp::Log::Info("--import-save: the old model file is kept as ", kept.string());
  }
  if (!exportTarget.empty()) {
    // Export does not test this itself, and without the cipher the check copies cannot be
    // compared.
    if (!SaveLoadData::ready()) {
      vp::Log::Error("--export-save: the cipher setting is missing, so guarded values cannot be checked");
      return 1;
    }
    const std::string text = SaveImportCheck::Text(Export());
    if (exportTarget == "-") {
      std::fputs(text.c_str(), stdout);
      std::fflush(stdout);
    } else if (!vp::WriteFileAtomic(exportTarget, text)) {
      vp::Log::Error("--export-save: cannot write ", exportTarget);
      return 1;
    }
  }
  return 0;
}
