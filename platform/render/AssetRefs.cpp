/*
 * Resolves sprite and font names to assets on request, and reads both kinds of reference from
 * scene JSON.
 */
#include "platform/render/AssetRefs.h"

#include "platform/render/RenderAssets.h"

namespace vp {

const Sprite* SpriteRef::get() const {
  return shared().get();
}

std::shared_ptr<const Sprite> SpriteRef::shared() const {
  // The result is kept in the mutable sprite_, so later calls skip the lookup.
  if (!sprite_ && !name_.empty()) sprite_ = RenderAssets::LoadSprite(name_);
  return sprite_;
}

std::shared_ptr<Font> FontRef::At(int pixelSize) const {
  return RenderAssets::LoadFont(name_, pixelSize);
}

void ReadField(const Json& j, SpriteRef& v, Fields& f) {
  // Null clears a sprite reference, whereas a font must be a string.
  if (j.is_null())
    v = SpriteRef();
  else if (j.is_string())
    v = SpriteRef(j.get<std::string>());
  else
    f.Error("expected a sprite name");
}

void ReadField(const Json& j, FontRef& v, Fields& f) {
  if (j.is_string())
    v = FontRef(j.get<std::string>());
  else
    f.Error("expected a font name");
}

}  // namespace vp
