// The two saved model files (mission states, ride unlocks) as the data manager reads them, and
// the text each writes back.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/MissonOnGameModel.h"
#include "core/ModelReader.h"
#include "core/ObjectUnlockModel.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto json = vp::ParseJson(std::string(reinterpret_cast<const char*>(data), size), "fuzz.dat");
  if (!json) return 0;
  MissonOnGameModel missions;
  missions.missionLevels.resize(3);
  ObjectUnlockModel rides;
  rides.NewObjects.resize(7);
  ModelReader r;
  try {
    missions.FromJsonOverwrite(*json, r);
    rides.FromJsonOverwrite(*json, r);
  } catch (const std::invalid_argument&) {
    return 0;  // not an object: the file is set aside by the caller
  }
  // What is written back must read back the same.
  MissonOnGameModel again;
  again.FromJsonOverwrite(vp::Json::parse(missions.ToJson().dump()));
  if (again.ToJson() != missions.ToJson()) __builtin_trap();
  ObjectUnlockModel ridesAgain;
  ridesAgain.FromJsonOverwrite(vp::Json::parse(rides.ToJson().dump()));
  if (ridesAgain.ToJson() != rides.ToJson()) __builtin_trap();
  return 0;
}
