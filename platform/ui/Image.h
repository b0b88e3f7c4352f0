#pragma once
// A UI picture: a sprite (or a plain colour when none) stretched over its rect, optionally
// keeping the sprite's aspect, optionally filled partly (bars, radial timers).
#include "platform/render/AssetRefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"

namespace vp {

// Scene data names it "imageType" ("type" is the component's own).
enum class ImageType { Simple, Filled };
VP_ENUM_NAMES(ImageType, "Simple", "Filled")

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Serialize(Fields& f) override;
  void DrawGraphic(UIDrawContext& ctx, Rect rect) override;
  // The rectangle actually drawn inside `rect` (preserveAspect shrinks it to the sprite's shape).
  Rect DrawnRect(Rect rect) const;
};

}  // namespace vp
