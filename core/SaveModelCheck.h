#pragma once
// What the "models" object of a saved-state file may hold, checked without touching the model
// files (SaveModelFiles reads and writes those):
//
//   "models": {"SaveMissionOnGameModel": {"missionLevels": [...]},
//              "SaveObjectUnlockModel": {"NewObjects": [...]}}
//
// Each model is the JSON the game reads from its file. Every field of every entry must be there
// (the export writes them all, so one left out is a mistake that would reset it), none may be
// unknown, integers are 32-bit and within their enumeration, and the model class's own parser
// must accept the result. A model that is null or left out is not replaced.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

class SaveModelCheck {
 public:
  // The model names, in the order they are written.
  static const std::vector<std::string>& Names();
  // The list a model's file holds ("missionLevels", "NewObjects"); "" for a name that is none.
  static std::string ListName(const std::string& model);

  // Every problem of a "models" object ("models.SaveObjectUnlockModel.NewObjects[2].state: 5 is
  // out of range (0 to 2)"); empty = valid. At most 20 per model, then "and N more problems".
  // When it is valid, `files` gets each model it replaces (not null, not left out) with the text
  // the game writes for it, in the order of Names().
  static std::vector<std::string> Validate(const vp::Json& models,
                                           std::vector<std::pair<std::string, std::string>>* files = nullptr);
  // The problems of one model's JSON against its fields, each starting with `at` (the model's
  // name when `at` is "").
  static std::vector<std::string> Problems(const std::string& model, const vp::Json& j,
                                           const std::string& at);
  // The text the game writes for the model read from `j` through the model class's parser;
  // "" with *why when the class refuses it.
  static std::string FileText(const std::string& model, const vp::Json& j, std::string* why);
  // A "models" object as text to read and edit: each list one entry a line (a level's missions,
  // a ride), the fields in the order the game writes them.
  static std::string Text(const vp::Json& models);
};
