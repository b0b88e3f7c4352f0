#pragma once
// The loading screen's picture: each visit shows the next of ListBG in turn.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/AssetRefs.h"

namespace vp {
class Image;
}

class LoadingSetMap : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Awake() override;

  // Advances the shared counter and shows its picture; -1 when there is nothing to show.
  int ChoosePicture();

 private:
  std::vector<vp::SpriteRef> ListBG;
  vp::Handle<vp::Image> imgBG;  // default: the Image on this object
};
