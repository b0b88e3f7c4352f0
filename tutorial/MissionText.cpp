/*
 * Builds a mission's text from its type and target count; the type's number picks the verb by
 * range and the name by index.
 */
#include "tutorial/MissionText.h"

#include "core/Modules.h"
#include "play/LocalText.h"

const char* MissionText::Verb(MISSION_TYPE type) {
  // Tested in rising order, so each line needs only its upper bound: 17 fails the test for 15 and
  // gives "Jump up ".
  int t = static_cast<int>(type);
  if (t <= 2) return "Collect ";
  if (t <= 14) return "Destroy ";
  if (t == 15) return "Do ";
  if (t <= 19) return "Jump up ";
  if (t <= 28) return "Slowed by ";
  if (t <= 35) return "Kill ";
  if (t <= 39) return "Use ";
  if (t == 40) return "Do ";
  if (t == 41) return "Kill ";
  return "";
}

std::string MissionText::Describe(MISSION_TYPE type, int numberNeed) {
  size_t t = static_cast<size_t>(type);
  if (type == MISSION_TYPE::None || t >= Modules::missionName.size()) return "";
  return LocalText::Get(Verb(type)) + std::to_string(numberNeed) + " " +
         LocalText::Get(Modules::missionName[t]);
}
