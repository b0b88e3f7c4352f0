#include "platform/services/InAppStore.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalInAppStore.h"

namespace vp {

InAppStore& InAppStore::Get() {
  if (installed_) return *installed_;
  return *Engine::Get().System<LocalInAppStore>();
}

}  // namespace vp
