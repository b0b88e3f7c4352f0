#pragma once
// The whole saved state as one JSON document, for tests that read the save and for players who
// move their progress to another machine:
//
//   {"format": 1,
//    "keys": {"TotalCoin": 1234, "LevelData": [3, 2, 0, -1, ...], "RemoveAds": false,
//             "CodeLanguage": "US", "FreeSpin": "true", "TimeSpinCD": 120, "ClearDaily": null, ...},
//    "unverified": {"TotalMagnet": {"stored": "999", "why": "check copy does not match"}}}
//
// "keys" holds every saved key, as the game reads it: guarded integers as numbers, guarded flags
// as true/false, the level and task lists as arrays of numbers, text keys as strings, plain
// integer keys as numbers; a plain or text key that is not set is null. A guarded value whose check
// copy is missing or wrong (or that is not of its kind) reads as its default, and "unverified"
// says which and what the store held.
//
// An import is checked whole first (format, every key name, type and range); only a file that
// passes replaces the saved keys, all in one durable commit, after the old store file was copied
// to prefs.db.backup-YYYYMMDD-HHMMSS beside it. Keys the file leaves out go back to their
// defaults; "unverified" is ignored. Nothing of the store changes when the file is refused.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class SaveTransfer {
 public:
  static constexpr int kFormat = 1;

  static vp::Json Export();
  // Every problem of a document to import ("keys.TotalCoin: -5 is below 0"); empty = valid.
  static std::vector<std::string> Validate(const vp::Json& doc);

  struct ImportResult {
    bool ok = false;
    std::vector<std::string> errors;
    std::filesystem::path backup;  // the copy of the old store ("" when there was none)
  };
  static ImportResult Import(const vp::Json& doc);

  // The command line: --import-save FILE (first, when given), then --export-save FILE|-.
  // Returns the process exit code (0 ok, 1 refused or failed).
  static int RunCommandLine(const std::string& importFile, const std::string& exportTarget);

  // The key names in the order they are written.
  static std::vector<std::string> KeyNames();
};
