/*
 * Turns touches on registered objects into counted clicks, holding the ad weakly so that a panel
 * object does not keep it alive.
 */
#include "platform/services/NativeAdClick.h"

#include "platform/core/GameObject.h"

namespace vp {

void NativeAdClick::OnPointerClick(PointerEventData&) {
  auto a = ad.lock();
  if (!a) return;
  ++a->clicks;
  if (a->click) a->click();
}

void RegisterClickObject(const std::shared_ptr<NativeAd>& ad, GameObject* go) {
  if (!ad || !go) return;
  // Reuses an existing component, so registering an object again points it at the new ad instead
  // of counting twice.
  NativeAdClick* c = go->GetComponent<NativeAdClick>();
  if (!c) c = go->AddComponent<NativeAdClick>();
  c->ad = ad;
}

}  // namespace vp
