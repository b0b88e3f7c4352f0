#pragma once
// Rendered text, cached by content: the fill and (optionally) an outline, both white so the
// draw colour tints them and colour tweens never re-render. Entries unused for a while are
// dropped when the cache grows past its limit.
#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace vp {

enum class TextLineAlign { Left, Center, Right };

struct TextRaster {
  std::shared_ptr<Texture> fill;
  std::shared_ptr<Texture> outline;  // null without an outline; `outlinePx` larger on every side
  int outlinePx = 0;
  int width = 0, height = 0;  // of the fill
};

class TextCache {
 public:
  // wrapPx 0: lines break only at '\n'. Null for empty text or a missing font.
  static std::shared_ptr<const TextRaster> Get(const std::shared_ptr<Font>& font, const std::string& utf8,
                                               int wrapPx, int outlinePx, TextLineAlign align);
  static size_t size();
  static void Clear();
  static size_t limit;
};

}  // namespace vp
