/*
 * Owns the current handler and falls back to a new LocalInvitations when Get() finds none.
 */
#include "platform/services/Invitations.h"

#include "platform/services/LocalInvitations.h"

namespace vp {
namespace {
std::unique_ptr<Invitations>& Slot() {
  static std::unique_ptr<Invitations> service;
  return service;
}
}  // namespace

Invitations& Invitations::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<LocalInvitations>();
  return *s;
}

// Installing null empties the slot, so the next Get() makes a local handler again.
void Invitations::Install(std::unique_ptr<Invitations> service) {
  Slot() = std::move(service);
}

}  // namespace vp
