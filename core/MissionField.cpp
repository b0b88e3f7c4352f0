/*
 * Serializes a mission field, matching string values against the EnumName spellings, case
 * included, and leaving the variable unassigned when no name matches.
 */
#include "core/MissionField.h"

#include <string>

#include "platform/core/Fields.h"

void SerializeMission(vp::Fields& f, const char* key, MISSION_TYPE& v) {
  if (!f.has(key) || !f.data()[key].is_string()) {
    f(key, v);
    return;
  }
  std::string name;
  f(key, name);
  for (int i = 0; i < kMissionTypeCount; ++i)
    if (EnumName(static_cast<MISSION_TYPE>(i)) == name) {
      v = static_cast<MISSION_TYPE>(i);
      return;
    }
  f.Error("unknown mission \"" + name + "\"");
}
