#pragma once
// Plays an InputScript into the input system, frame-exact: at the start of each frame (before
// input is applied) every event whose time has been reached is injected, so it takes effect in
// that same frame. Gestures that span frames (tap, swipes, pause) continue on the frames after.
// Same script + same frame times = the same input on the same frames.
#include <deque>
#include <filesystem>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

namespace vp {

class InputScriptPlayer : public EngineSystem {
 public:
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

 private:
  struct Step {
    long frame;
    InputSystem::Event event;
  };
  void Fire(const InputScript::Event& e, long frame);
  void Pointer(InputSystem::Event::Type type, Vec2 pos, long frame);

  InputScript script_;
  size_t next_ = 0;
  std::deque<Step> pending_;  // gesture steps for later frames, in order
  Vec2 pointer_;
};

}  // namespace vp
