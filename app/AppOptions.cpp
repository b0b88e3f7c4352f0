#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vp {
namespace {
// The whole string must be one decimal number. from_chars takes no leading space or plus sign,
// reports an empty string or an overflow in ec, and stops at the first foreign character, so "12x"
// fails on the ptr test. By then out already holds 12: use it only after true.
bool ToLong(const std::string& s, long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// Finite numbers only: "nan" would pass every later "< 0" check and "inf" never ends a run.
bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod on an empty string leaves end at the start, which is also the end, so emptiness needs
  // its own test. A value too large, such as "1e999", comes back as infinity and falls to
  // isfinite.
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

std::string HelpText() {
  // The raw string starts right after the parenthesis so that the text has no blank first line.
  // Limits and defaults such as 1-60, 1280x720 and 1200 are typed in by hand: change them together
  // with ParseOptions and AppOptions.
  return R"(vorplex - a jungle runner

Usage: vorplex [options]

Start:
  --scene NAME          start in scene NAME (e.g. Chapter, EngineDemo); without it the
                        game boots and opens on the menu
  --level N             straight into level N (1-60)
  --endless             straight into an endless run
  --tutorial            straight into the tutorial
  --bot                 let the autopilot play
  --input FILE          replay a timed input script
Running:
  --headless            no window, no sound; as fast as the CPU allows
  --seed N              make every random draw reproducible
  --frames N            stop after N frames
  --seconds S           stop after S simulated seconds. With --bot the run ends through
                        the game instead: the bot stops playing at S, gives up at the
                        revive offer, and the game exits once the end screen has banked
                        (at most 60 s later). A headless --bot run stops after 1200
                        unless told, so a stuck monkey cannot hold it forever
  --data-dir DIR        where saved progress lives (default: $XDG_DATA_HOME/vorplex)
Saved progress (these run instead of the game):
  --export-save FILE|-  write the whole saved state, deciphered and checked, as one JSON
                        object {"format": 1, "keys": {...}, "models": {...}} and exit
  --import-save FILE    check such a file whole and, only when all of it is valid, replace
                        the saved state with it (the old store and model files are kept as
                        dated backups beside them); with --export-save too, the import runs
                        first
  --offline             behave as if there were no network
  --ads KIND.FIELD=V    change one setting of the local ad networks for this run (KIND:
                        rewardedVideo, interstitial, videoNetwork, banner, native; FIELD:
                        fill, latency, error, seconds, skipAfter, autoClose, outcome =
                        watch|skip|fail), e.g. --ads rewardedVideo.outcome=skip
  --store FIELD=V       change the local test store for this run: outcome=ask|confirm|
                        cancel|fail (ask waits for a tap on the dialog), seconds, ready
  --lang CODE           system language to report (en, vi)
  --size WxH            window size (default 1280x720)
  --fullscreen          start fullscreen (F11 or Alt+Enter toggles)
  --renderer NAME       auto (default), software, or an SDL driver such as opengl
                        (this and the next two override render.json in the data folder)
  --battery-saver       draw at most 30 frames a second
  --no-vsync            do not wait for the display (frames are still paced by sleeping)
Output:
  --report FILE|-       one JSON object at exit (frames, timings, memory, run outcome,
                        scene, screen = the topmost open page/box/form, input_errors)
  --trace FILE|-        one JSON object per line for each engine and game event
  --screenshot FILE     write a PNG of a frame...
  --at S                ...the frame at simulated second S (default 0)
  --quiet               no information lines on stderr
  --help                this text

Controls (the settings pick the scheme; a new game uses the buttons):
  Button scheme: on-screen buttons; a click elsewhere does nothing.
    Space / Up / up button       jump (again in the air: double jump)
    Down / down button           drop through a platform, roll on flat ground
    Right / surf button          surf (when the gauge is full)
  Touch scheme: the whole picture is the touch surface (a mouse click is a tap).
    Space / Up / tap             jump (again in the air: double jump)
    Down / swipe down            drop, roll
    Right / swipe right          surf (also the surf button)
  Holding the jump climbs with the jetpack and glides with the parachute; on foot it is a jump.
  Flying carpet: jump and down steer it (touch: drag).
  Esc / P / pause button       pause
  Enter                        confirm
  F11 / Alt+Enter              fullscreen
  A game controller works in both: A = jump, d-pad down = drop, d-pad right = surf,
  Start = pause.
)";
}

// args must not include the program name, since a word that matches no option is an error. When an
// option is repeated the last value wins, except for --ads and --store, which collect. error is
// written only on failure.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i, so the loop skips the value; a stays bound to the option name for the messages.
    // The argument is taken as it stands, even if it begins with a dash, which lets "-" through as
    // stdout.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long n = 0;
    double d = 0;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--endless") {
      o.endless = true;
    } else if (a == "--tutorial") {
      o.tutorial = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--battery-saver") {
      o.batterySaver = true;
    } else if (a == "--no-vsync") {
      o.noVsync = true;
    } else if (a == "--renderer") {
      if (!value(o.renderer)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // n is signed, so the largest seed is the maximum of long; a bigger number fails in ToLong
      // instead of wrapping.
      if (!ToLong(v, n) || n < 0) {
        error = "--seed needs a non-negative number";
        return std::nullopt;
      }
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Zero is a real limit; negative input is refused because -1 stands for no limit.
      if (!ToLong(v, n) || n < 0) {
        error = "--frames needs a non-negative number";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!ToDouble(v, d) || d < 0) {
        error = "--seconds needs a non-negative number";
        return std::nullopt;
      }
      o.seconds = d;
    } else if (a == "--at") {
      if (!value(v)) return std::nullopt;
      if (!ToDouble(v, d) || d < 0) {
        error = "--at needs a non-negative number";
        return std::nullopt;
      }
      o.screenshotAt = d;
    } else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      // Zero is refused because RunApp reads level 0 as no level asked for.
      if (!ToLong(v, n) || n < 1 || n > 60) {
        error = "--level needs a level number from 1 to 60";
        return std::nullopt;
      }
      o.level = static_cast<int>(n);
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      long w = 0, h = 0;
      // Split at the first x: "1280x720" gives "1280" and "720", while "1280x720x2" leaves
      // "720x2", which ToLong rejects. The npos test must come first, because npos + 1 wraps to 0
      // and the second part would be the whole string.
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < 160 ||
          h < 120) {
        error = "--size needs WIDTHxHEIGHT, e.g. 1280x720";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      o.ads.push_back(v);
    } else if (a == "--store") {
      if (!value(v)) return std::nullopt;
      o.store.push_back(v);
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--report") {
      if (!value(o.report)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.input)) return std::nullopt;
    } else if (a == "--export-save") {
      if (!value(o.exportSave)) return std::nullopt;
    } else if (a == "--import-save") {
      if (!value(o.importSave)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else {
      // Values must be separate arguments: "--seed=5" ends up here as one unknown name.
      error = "unknown option " + a + " (see --help)";
      return std::nullopt;
    }
  }
  // Only after the loop is it known whether a limit was given, whatever the order. "--headless
  // --bot" gets 1200 seconds; adding "--frames 500" or even "--seconds 0" prevents that, because
  // only negative values mean unset. secondsByDefault tells RunApp that the limit was not asked
  // for.
  if (o.headless && o.bot && o.seconds < 0 && o.frames < 0) {
    o.seconds = AppOptions::kHeadlessBotSeconds;
    o.secondsByDefault = true;
  }
  return o;
}

}  // namespace vp
