#pragma once
// What a mission reads as: its verb, its target count and its name ("Collect 50 Bananas"). The
// verb and the name are looked up as text keys, so a language file can translate them (the
// English text is the key itself).
#include <string>

#include "core/Enums.h"

class MissionText {
 public:
  // The verb of a mission type ("Collect ", "Destroy ", …; "" for None).
  static const char* Verb(MISSION_TYPE type);
  // The description; "" for None or a type without a name.
  static std::string Describe(MISSION_TYPE type, int numberNeed);
};
