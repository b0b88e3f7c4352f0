/*
 * Answers with the installed video-ad network, or with the running engine's LocalVideoAdNetwork
 * when there is none.
 */
#include "platform/services/VideoAdNetwork.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalVideoAdNetwork.h"

namespace vp {

VideoAdNetwork& VideoAdNetwork::Get() {
  if (installed_) return *installed_;
  return *Engine::Get().System<LocalVideoAdNetwork>();
}

}  // namespace vp
