/*
 * Renders text through SDL_ttf and keeps the results in a map keyed by everything that affects the
 * picture. A hit just refreshes the entry's use stamp; a miss renders the fill, then an optional
 * outline, stores both and trims the map. The stamps come from a counter, not from real time.
 * Callers share ownership of a raster, so one they hold outlives its eviction.
 */
#include "platform/render/TextCache.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/core/Log.h"

namespace vp {

size_t TextCache::limit = 512;

namespace {
struct Entry {
  std::shared_ptr<const TextRaster> raster;
  uint64_t lastUse = 0;
};
std::unordered_map<std::string, Entry>& cache() {
  static std::unordered_map<std::string, Entry> c;
  return c;
}
uint64_t gClock = 0;

SDL_Surface* RenderLines(TTF_Font* f, const std::string& text, int wrapPx) {
  SDL_Color white{255, 255, 255, 255};
  return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapPx)));
}

void Evict() {
  auto& c = cache();
  if (c.size() <= TextCache::limit) return;
  // Drop the older half; cheap and rare.
  std::vector<uint64_t> uses;
  uses.reserve(c.size());
  for (auto& [k, e] : c) uses.push_back(e.lastUse);
  // Puts the median stamp in the middle without a full sort. With 513 entries the cut is the 257th
  // oldest stamp, so 256 entries go and 257 stay.
  std::nth_element(uses.begin(), uses.begin() + static_cast<long>(uses.size() / 2), uses.end());
  uint64_t cut = uses[uses.size() / 2];
  // Strictly older than the cut, so the newest entry survives even with a limit of 0.
  for (auto it = c.begin(); it != c.end();) it = it->second.lastUse < cut ? c.erase(it) : std::next(it);
}
}  // namespace

std::shared_ptr<const TextRaster> TextCache::Get(const std::shared_ptr<Font>& font, const std::string& utf8,
                                                 int wrapPx, int outlinePx, TextLineAlign align) {
  if (!font || !font->ttf() || utf8.empty()) return nullptr;
  // The text goes last, so a separator inside it cannot shift the other fields.
  std::string key = font->name() + '\x1f' + std::to_string(font->pixelSize()) + '\x1f' +
                    std::to_string(wrapPx) + '\x1f' + std::to_string(outlinePx) + '\x1f' +
                    std::to_string(static_cast<int>(align)) + '\x1f' + utf8;
  auto& c = cache();
  if (auto it = c.find(key); it != c.end()) {
    it->second.lastUse = ++gClock;
    return it->second.raster;
  }
  TTF_Font* f = font->ttf();
  // Alignment is state on the shared font, so it is set before each render instead of relying on
  // what the last caller left.
  TTF_SetFontWrappedAlign(f, align == TextLineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
  auto raster = std::make_shared<TextRaster>();
  SDL_Surface* fill = RenderLines(f, utf8, wrapPx);
  if (!fill) {
    Log::Error("TextCache: cannot render text in ", font->name(), ": ", TTF_GetError());
    // The failure is cached too, so the same text is not retried and logged on each call.
    c[key] = {nullptr, ++gClock};
    return nullptr;
  }
  raster->width = fill->w;
  raster->height = fill->h;
  raster->fill = std::make_shared<Texture>(fill, "text");
  if (outlinePx > 0) {
    TTF_SetFontOutline(f, outlinePx);
    // The wrap width grows by the outline on both sides, 200 with a 2 pixel outline becoming 204;
    // 0 stays 0 to keep wrapping off.
    SDL_Surface* outline = RenderLines(f, utf8, wrapPx > 0 ? wrapPx + 2 * outlinePx : 0);
    // Back to no outline, or the next fill rendered with this font would be outlined as well.
    TTF_SetFontOutline(f, 0);
    if (outline) {
      raster->outline = std::make_shared<Texture>(outline, "text-outline");
      raster->outlinePx = outlinePx;
    }
  }
  c[key] = {raster, ++gClock};
  Evict();
  return raster;
}

size_t TextCache::size() {
  return cache().size();
}
void TextCache::Clear() {
  cache().clear();
}

}  // namespace vp
