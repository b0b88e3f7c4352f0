#pragma once
// A link button of the native-ad panel: opens its address in the system browser.
#include <string>

#include "platform/core/Component.h"

class ButOpenNativeAd : public vp::Component {
 public:
  std::string urlLink;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void ButLinkClick();
};
