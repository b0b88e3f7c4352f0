#pragma once
// Straight into a run from the command line (--level N, --endless, --bot).
#include <string>

// Sets the run (Modules::levelRun / Modules::runEndless), makes the autopilot join the "Play"
// scene, or any scene with a GroundController (--scene Gauntlet), when it loads when `bot` is
// set, and fills the run fields of the --report object.
// Call after the engine exists. Returns the scene to load first ("Play"); empty when neither a
// level nor an endless run was asked for (then only the report fields are installed).
std::string PrepareRun(int level, bool endless, bool bot);
