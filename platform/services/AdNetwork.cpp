/*
 * Uses the installed network if there is one, else the LocalAdNetwork system of the engine.
 */
#include "platform/services/AdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalAdNetwork.h"

namespace vp {

AdNetwork& AdNetwork::Get() {
  if (installed_) return *installed_;
  return *Engine::Get().System<LocalAdNetwork>();
}

}  // namespace vp
