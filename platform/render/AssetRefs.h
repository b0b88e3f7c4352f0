#pragma once
// References to pictures and fonts by name, as scene data writes them:
//   "sprite": "demo/crate"      (atlas region, or a picture path such as "Textures/jungle_far")
//   "font": "DejaVuSans-Bold"   (under Fonts/)
// The asset loads on first use and is cached.
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace vp {

class SpriteRef {
 public:
  SpriteRef() = default;
  SpriteRef(std::string name) : name_(std::move(name)) {}  // NOLINT: names read naturally
  SpriteRef(std::shared_ptr<const Sprite> s) : name_(s ? s->name : ""), sprite_(std::move(s)) {}  // NOLINT
  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty() && !sprite_; }
  // Null when empty; the placeholder sprite when the name is unknown.
  const Sprite* get() const;
  std::shared_ptr<const Sprite> shared() const;
  bool operator==(const SpriteRef& o) const { return name_ == o.name_; }

 private:
  std::string name_;
  mutable std::shared_ptr<const Sprite> sprite_;
};

class FontRef {
 public:
  FontRef() = default;
  FontRef(std::string name) : name_(std::move(name)) {}  // NOLINT
  const std::string& name() const { return name_; }
  // The face at `pixelSize`; null (logged once) when it cannot be loaded.
  std::shared_ptr<Font> At(int pixelSize) const;

 private:
  std::string name_ = "DejaVuSans-Bold";
};

void ReadField(const Json& j, SpriteRef& v, Fields& f);
void ReadField(const Json& j, FontRef& v, Fields& f);

}  // namespace vp
