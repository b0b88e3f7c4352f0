/*
 * Owns the current service and creates LocalGameServices only when Get() finds the slot empty.
 */
#include "platform/services/GameServices.h"

#include "platform/services/LocalGameServices.h"

namespace vp {
namespace {
std::unique_ptr<GameServices>& Slot() {
  static std::unique_ptr<GameServices> service;
  return service;
}
}  // namespace

GameServices& GameServices::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<LocalGameServices>();
  return *s;
}

// The old service is destroyed here; do not keep a Get() reference across this call.
void GameServices::Install(std::unique_ptr<GameServices> service) {
  Slot() = std::move(service);
}

}  // namespace vp
