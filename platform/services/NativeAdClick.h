#pragma once
// Put on the objects of a native-ad panel: a touch on one is a click on the ad it shows.
#include <memory>

#include "platform/core/Component.h"
#include "platform/services/NativeAd.h"
#include "platform/ui/PointerHandler.h"

namespace vp {

class NativeAdClick : public Component, public PointerHandler {
 public:
  std::weak_ptr<NativeAd> ad;
  void OnPointerClick(PointerEventData&) override;
};

}  // namespace vp
