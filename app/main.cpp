/*
 * Parses the arguments, then reports an error (exit code 2), prints the help (0) or runs the game
 * and passes on its code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/MainLoop.h"

int main(int argc, char** argv) {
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
  return vp::RunApp(*options);
}
