#pragma once
// The mission catalogue against the level grounds (see README.md, "Mission satisfiability
// rules"): catalogue shape, reward rule, whether each mission can be done in its level, placed
// actors whose missionType can never count, and ride pick-ups before their introduction level.
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"
#include "tools/level_check/Finding.h"
#include "tools/level_check/GroundMap.h"

namespace vp::tools {

class MissionRules {
 public:
  // A smashing pick-up reaches this far past itself.
  static constexpr float kSmashReach = 30;

  // How many times the ground lets the mission be done (bananas / surfs / kills …); -1 when it
  // is always possible (Doublejump). `how` says what was counted.
  static int Available(MISSION_TYPE type, const GroundMap& ground, int bananasPerSurf,
                       std::string* how = nullptr);
  // Bananas the ground offers (bananas plus what the bunches give).
  static int Bananas(const GroundMap& ground);

  // `levels`: how many levels the scene has; `groundOf(level)` the level's ground (null when it
  // is missing, which is reported elsewhere). `margins`, when given, gets one line per level:
  // each mission's need and what the ground offers ("level 3: CollectBanana 10 of 37, …").
  static void CheckCatalogue(const Json& catalogue, const std::string& file, int levels,
                             const std::function<const GroundMap*(int)>& groundOf, int bananasPerSurf,
                             Findings& out, std::vector<std::string>* margins = nullptr);
  // Placed actors: a missionType the actor's kind never credits, a bunch without its banana.
  static void CheckActors(const GroundMap& ground, Findings& out);
  // Ride pick-ups on a level before their introduction level.
  static void CheckRides(const GroundMap& ground, int level, Findings& out);
};

}  // namespace vp::tools
