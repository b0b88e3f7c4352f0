// level_check [--assets DIR] [--missions]: checks the level grounds, endless blocks, the play
// scene's ground lists and the mission catalogue; one line per finding, exit 1 when there is any.
// --missions also lists, per level, each mission's need and what its ground offers.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/level_check/LevelChecker.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = VP_LEVEL_CHECK_ASSETS;
  bool margins = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      assets = argv[++i];
    } else if (std::strcmp(argv[i], "--missions") == 0) {
      margins = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: level_check [--assets DIR] [--missions]   (default %s)\n", VP_LEVEL_CHECK_ASSETS);
      return 0;
    } else {
      std::fprintf(stderr,
                   "level_check: unknown argument \"%s\" (usage: level_check [--assets DIR] [--missions])\n",
                   argv[i]);
      return 2;
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) {
    std::fprintf(stderr, "level_check: %s is not a folder\n", assets.string().c_str());
    return 2;
  }
  vp::tools::LevelChecker checker(assets);
  const vp::tools::Findings findings = checker.Run();
  if (margins)
    for (const auto& line : checker.missionMargins()) std::printf("%s\n", line.c_str());
  for (const auto& f : findings)
    std::printf("%s: %s: %s\n", (assets / f.file).lexically_normal().string().c_str(), f.object.c_str(),
                f.message.c_str());
  if (!findings.empty()) {
    std::printf("level_check: %zu finding%s in %s\n", findings.size(), findings.size() == 1 ? "" : "s",
                assets.string().c_str());
    return 1;
  }
  std::printf("level_check: %s is clean (scene lists, level grounds, endless blocks, missions)\n",
              assets.string().c_str());
  return 0;
}
