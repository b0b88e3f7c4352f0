#pragma once
// The vorplex command line.
#include <optional>
#include <string>
#include <vector>

namespace vp {

struct AppOptions {
  bool headless = false;
  uint64_t seed = 0;
  long frames = -1;     // stop after this many frames (-1: no limit)
  double seconds = -1;  // stop after this many simulated seconds (-1: no limit)
  bool secondsByDefault = false;
  static constexpr double kHeadlessBotSeconds = 1200;  // the limit a headless bot run gets unasked
  std::string dataDir;
  std::string scene;   // start in this scene instead of the first one
  std::string report;  // "-" = stdout
  std::string trace;
  std::string screenshot;
  double screenshotAt = 0;
  std::string input;       // timed input script
  std::string exportSave;  // write the saved state as JSON ("-" = stdout) and exit
  std::string importSave;  // replace the saved state from such a file and exit
  int level = 0;           // --level N (1..60)
  bool endless = false;
  bool tutorial = false;
  bool bot = false;
  bool offline = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::string renderer;  // empty: as render.json says
  bool batterySaver = false;
  bool noVsync = false;
  std::string lang;
  bool help = false;
  bool quiet = false;
  std::vector<std::string> ads;    // --ads KIND.FIELD=VALUE, in order
  std::vector<std::string> store;  // --store FIELD=VALUE, in order
};

// Parses argv; on an error returns nullopt and sets `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace vp
