#pragma once
// The whole saved state as one JSON document, for tests that read the save and for players who
// move their progress to another machine:
//
//   {"format": 1,
//    "keys": {"TotalCoin": 1234, "LevelData": [3, 2, 0, -1, ...], "RemoveAds": false,
//             "CodeLanguage": "US", "FreeSpin": "true", "TimeSpinCD": 120, "ClearDaily": null, ...},
//    "models": {"SaveMissionOnGameModel": {"missionLevels": [...]},
//               "SaveObjectUnlockModel": {"NewObjects": [...]}},
//    "unverified": {"TotalMagnet": {"stored": "999", "why": "check copy does not match"}}}
//
// "keys" holds every saved key, as the game reads it: guarded integers as numbers, guarded flags
// as true/false, the level and task lists as arrays of numbers, text keys as strings, plain
// integer keys as numbers; a plain or text key that is not set is null. A guarded value whose check
// copy is missing or wrong (or that is not of its kind) reads as its default, and "unverified"
// says which and what the store held. "models" holds the two model files, mission states and ride
// unlocks (SaveModelFiles); a model file that is not there is null.
//
// An import is checked whole first (format, every key name, type and range, every model);
// only a file that passes replaces the saved keys, all in one durable commit, after the old store
// file was copied to prefs.db.backup-YYYYMMDD-HHMMSS beside it. Keys the file leaves out go back
// to their defaults; "unverified" is ignored. Each model the file holds replaces its file (the old
// one kept beside it with the same backup suffix) once the keys are committed; a model that is
// null or left out, and every model of a file without "models" (as written before they were
// exported), stays as it is. Nothing changes when the file is refused. The check and the text
// form are SaveImportCheck's, which reads and writes nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "core/SaveImportCheck.h"
#include "platform/core/Json.h"

class SaveTransfer {
 public:
  static constexpr int kFormat = SaveImportCheck::kFormat;

  static vp::Json Export();
  // Every problem of a document to import ("keys.TotalCoin: -5 is below 0"); empty = valid.
  static std::vector<std::string> Validate(const vp::Json& doc);

  struct ImportResult {
    bool ok = false;
    std::vector<std::string> errors;
    std::filesystem::path backup;                     // the copy of the old store ("" when there was none)
    std::vector<std::filesystem::path> modelBackups;  // the copies of the old model files replaced
  };
  static ImportResult Import(const vp::Json& doc);

  // The command line: --import-save FILE (first, when given), then --export-save FILE|-.
  // Returns the process exit code (0 ok, 1 refused or failed).
  static int RunCommandLine(const std::string& importFile, const std::string& exportTarget);

  // The key names in the order they are written.
  static std::vector<std::string> KeyNames();
};
