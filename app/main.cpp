#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/MainLoop.h"
#include "core/SaveTransfer.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are big blocks made and freed as screens come and go. glibc would move its
  // threshold up to the largest block freed and serve the next ones from the heap, whose
  // holes it keeps: fixed, every block past it is mapped on its own and given back on free.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = vp::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "vorplex: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(vp::HelpText().c_str(), stdout);
    return 0;
  }
  if (!options->exportSave.empty() || !options->importSave.empty()) {
    vp::Log::SetQuiet(options->quiet);
    if (!options->dataDir.empty()) vp::Paths::SetDataDir(options->dataDir);
    return SaveTransfer::RunCommandLine(options->importSave, options->exportSave);
  }
  return vp::RunApp(*options);
}
