/*
 * Closes the SDL_ttf face with its owner, unless SDL_ttf has already shut down, and measures text,
 * with fallbacks when there is no face.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

namespace vp {

Font::~Font() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

int Font::lineHeight() const {
  return font_ ? TTF_FontLineSkip(font_) : size_;
}

void Font::Measure(const std::string& utf8, int& w, int& h) const {
  w = h = 0;
  if (font_) TTF_SizeUTF8(font_, utf8.c_str(), &w, &h);
}

}  // namespace vp
