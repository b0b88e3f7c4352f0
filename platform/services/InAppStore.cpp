/*
 * Turns failure reasons into text and picks the store: the installed one, which is held by plain
 * pointer and not owned, else the engine's LocalInAppStore.
 */
#include "platform/services/InAppStore.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalInAppStore.h"

namespace vp {

const char* ReasonName(PurchaseFailureReason r) {
  switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. With no default case,
  // compilers can warn when a new enumerator is left out.
  return "Unknown";
}

InAppStore& InAppStore::Get() {
  if (installed_) return *installed_;
  return *Engine::Get().System<LocalInAppStore>();
}

}  // namespace vp
