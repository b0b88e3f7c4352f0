/*
 * Holds pixels on the CPU and uploads them when a renderer first asks. A global generation counter
 * rises whenever the active renderer changes, and each texture remembers the generation of its
 * upload, so a mismatch marks the copy as stale. Stale copies are replaced on the next Get,
 * without visiting all textures at the switch.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace vp {

namespace {
SDL_Renderer* gRenderer = nullptr;
uint64_t gGeneration = 1;
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : name_(std::move(name)), placeholder_(placeholder) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The original is freed even if conversion fails; the texture then has no surface, size 0, and
    // Get returns null.
    SDL_FreeSurface(surface);
    surface = converted;
  }
  surface_ = surface;
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Texture::~Texture() {
  // A copy of an older generation belongs to a former renderer, so its pointer must not be passed
  // to SDL.
  if (gpu_ && gpuGeneration_ == gGeneration && gRenderer) SDL_DestroyTexture(gpu_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!renderer || !surface_) return nullptr;
  // Drawing with another renderer makes it the active one, which turns the copies of all other
  // textures stale too.
  if (renderer != gRenderer) SetActiveRenderer(renderer);
  if (gpu_ && gpuGeneration_ == gGeneration) return gpu_;
  // Overwrites a stale pointer without destroying it. After a failed upload gpu_ is null, so the
  // next Get tries again.
  gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
  gpuGeneration_ = gGeneration;
  if (!gpu_) {
    Log::Error("Texture: cannot upload ", name_, ": ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
  return gpu_;
}

void Texture::SetActiveRenderer(SDL_Renderer* renderer) {
  if (renderer == gRenderer) return;
  gRenderer = renderer;
  ++gGeneration;
}
SDL_Renderer* Texture::activeRenderer() {
  return gRenderer;
}
uint64_t Texture::generation() {
  return gGeneration;
}

std::shared_ptr<Texture> Texture::Placeholder() {
  static std::shared_ptr<Texture> tex = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y) {
      // Rows are stepped by pitch, in bytes, because a surface may pad its rows.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      // Squares of 16 pixels: (20, 5) gives 1 + 0, odd and magenta; (20, 20) gives 1 + 1, even and
      // dark.
      for (int x = 0; x < 64; ++x)
        row[x] = ((x / 16 + y / 16) % 2) ? SDL_MapRGBA(s->format, 255, 0, 200, 255)
                                         : SDL_MapRGBA(s->format, 40, 0, 40, 255);
    }
    return std::make_shared<Texture>(s, "placeholder", true);
  }();
  return tex;
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> tex = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return std::make_shared<Texture>(s, "white");
  }();
  return tex;
}

}  // namespace vp
