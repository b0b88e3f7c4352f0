/*
 * Keeps one owned service in a function-local static, made as LocalAnalytics by the first Get()
 * that finds none.
 */
#include "platform/services/Analytics.h"

#include "platform/services/LocalAnalytics.h"

namespace vp {
namespace {
std::unique_ptr<Analytics>& Slot() {
  static std::unique_ptr<Analytics> service;
  return service;
}
}  // namespace

Analytics& Analytics::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<LocalAnalytics>();
  return *s;
}

// Destroys the previous service, so references from earlier Get() calls dangle.
void Analytics::Install(std::unique_ptr<Analytics> service) {
  Slot() = std::move(service);
}

}  // namespace vp
