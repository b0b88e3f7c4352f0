#pragma once
// Straight into a run from the command line (--level N, --endless, --bot).
#include <string>

// Sets the run (Modules::levelRun / Modules::runEndless), makes the autopilot join the "Play"
// scene, or any scene with a GroundController (--scene Gauntlet), when it loads when `bot` is
// set, and fills the run fields of the --report object.
// Call after the engine exists. Returns the scene to load first ("Play"); empty when neither a
// level nor an endless run was asked for (then only the report fields are installed).
// With `botStopsAt` >= 0 the autopilot stops playing after that many simulated seconds, so the run
// ends through the game (a fall, giving up at the revive offer, the end screen).
std::string PrepareRun(int level, bool endless, bool bot, double botStopsAt = -1);

// Simulated seconds a bot run may take after its bot stopped playing, to die, give up, and let
// the end screen bank.
inline constexpr double kBotWindDownSeconds = 60;
