/*
 * Registers the game's and the demo's components once per process; later calls do nothing.
 */
#include "app/ComponentFactory.h"

#include "app/demo/EngineDemo.h"
#include "play/GameComponents.h"

namespace vp {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGameComponents();
  RegisterDemoComponents();
}

}  // namespace vp
