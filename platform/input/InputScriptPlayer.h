#pragma once
// Plays an InputScript into the input system, frame-exact: at the start of each frame (before
// input is applied) every event whose time has been reached is injected, so it takes effect in
// that same frame. Gestures that span frames (tap, swipes, pause) continue on the frames after.
// Same script + same frame times = the same input on the same frames.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

namespace vp {

class InputScriptPlayer : public EngineSystem {
 public:
  // Where a `click` line presses: the element's centre in screen pixels, or why it cannot be
  // pressed (empty `problem` = found).
  struct ClickTarget {
    Vec2 centre;
    std::string path;     // the element found, for the trace
    std::string problem;  // "no UI element named ...; clickable now: ..."
  };
  // The UI module answers `click` lines (the input layer knows nothing of the UI).
  using ClickLookup = std::function<ClickTarget(const std::string& nameOrPath)>;
  static void SetClickLookup(ClickLookup lookup);

  InputScriptPlayer();
  int Order() const override { return -1100; }  // before InputSystem
  void BeginFrame() override;

  void Load(InputScript script);
  // Loads a file into the current engine's player; false when it could not be read or had errors
  // (the well-formed lines still play).
  static bool PlayFile(const std::filesystem::path& file);

  // Every event fired and every gesture finished.
  bool done() const { return next_ >= script_.events.size() && pending_.empty(); }
  size_t fired() const { return next_; }
  const InputScript& script() const { return script_; }
  // Whether a script was given (Load or PlayFile), even an empty or unreadable one.
  bool loaded() const { return loaded_; }
  // Every problem of the script: its malformed lines, then each line that could not be played
  // (a click on a missing element), as "source:line: message", in the order they were met.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct Step {
    long frame;
    InputSystem::Event event;
  };
  void Fire(const InputScript::Event& e, long frame);
  void Pointer(InputSystem::Event::Type type, Vec2 pos, long frame);
  void Click(const InputScript::Event& ev, long frame);

  InputScript script_;
  size_t next_ = 0;
  std::deque<Step> pending_;  // gesture steps for later frames, in order
  Vec2 pointer_;
  bool loaded_ = false;
  std::vector<std::string> errors_;
};

}  // namespace vp
