#pragma once
// The native-ad panel: the ad's main image, ad-choices logo and icon, its call to action and
// headline, filled by AdMobManager::SetBanerNative.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp

class AdModBanner : public vp::Component {
 public:
  vp::Handle<vp::Image> ImageTextures, LogoTexture, IconTexture;
  vp::Handle<vp::Text> ActionText, HeadlineText;

  void Serialize(vp::Fields& f) override;
};
