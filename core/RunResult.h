#pragma once
// What a run ended with. The end screens broadcast it by name to what they hold ("ShowRunResult"),
// so a screen can host a result panel from a higher layer without knowing its type.
struct RunResult {
  static constexpr const char* kMessage = "ShowRunResult";
  int level = 0;  // 0: an endless run
  float seconds = 0;
  int metres = 0;
};
