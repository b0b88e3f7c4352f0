#pragma once
// The two model files (mission states, ride unlocks) in the saved-state export and import:
//
//   "models": {"SaveMissionOnGameModel": {"missionLevels": [...]},
//              "SaveObjectUnlockModel": {"NewObjects": [...]}}
//
// Each model is the JSON the game reads from its file, through the model class's own parser; a
// model whose file is not there is null. What an import may hold is checked by SaveModelCheck
// before anything changes; a new file is written only for a model the import holds: a model that
// is null or left out, or a file with no "models" at all, leaves that file as it is.
//
// Replacing goes in steps so the files land together with the keys: KeepOld copies each file
// that will be replaced to <file><suffix>, Stage writes each new file beside its target and
// flushes it to disk, Commit renames them into place. Staged files not committed are removed
// when the object goes.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

class SaveModelFiles {
 public:
  // Every model as the game reads it. A file that cannot be read or parsed exports as null; one
  // that fails the import's checks exports as the game reads it; both are noted in `unverified`
  // under the model's name ({"file": ..., "why": ...}).
  static vp::Json Export(vp::Json& unverified);

  // `files`: each model to replace and the text the game writes for it, as an accepted import
  // gives them (SaveImportCheck::Result::models).
  explicit SaveModelFiles(const std::vector<std::pair<std::string, std::string>>& files);
  ~SaveModelFiles();
  SaveModelFiles(const SaveModelFiles&) = delete;
  SaveModelFiles& operator=(const SaveModelFiles&) = delete;

  // The files this import replaces (existing or not).
  std::vector<std::filesystem::path> Targets() const;
  // Copies each target that exists to <target><suffix>; `kept` gets the copies.
  bool KeepOld(const std::string& suffix, std::vector<std::filesystem::path>* kept, std::string* why);
  bool Stage(std::string* why);
  bool Commit(std::string* why);

 private:
  struct File {
    std::filesystem::path target;
    std::filesystem::path staged;  // "" until staged
    std::string text;              // what the game writes for this model
  };
  std::vector<File> files_;
};
