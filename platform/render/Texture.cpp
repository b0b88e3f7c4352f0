#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace vp {

namespace {
SDL_Renderer* gRenderer = nullptr;
uint64_t gGeneration = 1;
double gScaledPixels = 0;
bool gKeepPixels = true;
int gScaledThisFrame = 0;

bool IsOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_MUSTLOCK(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) return false;
  }
  return true;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : name_(std::move(name)), placeholder_(placeholder) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  surface_ = surface;
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = IsOpaque(surface_);
  }
}

Texture::~Texture() {
  if (gpu_ && gpuGeneration_ == gGeneration && gRenderer) SDL_DestroyTexture(gpu_);
  DropScaled();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::DropScaled() {
  for (Scaled& s : scaled_)
    if (s.gpu) {
      if (scaledGeneration_ == gGeneration && gRenderer) SDL_DestroyTexture(s.gpu);
      gScaledPixels -= static_cast<double>(s.w) * s.h;
    }
  scaled_.clear();
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, SDL_Surface* pixels) {
  SDL_Texture* t = nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    // The software blitters blend fastest between pictures of the window's own channel order.
    if (SDL_Surface* native = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0)) {
      t = SDL_CreateTextureFromSurface(renderer, native);
      SDL_FreeSurface(native);
    }
  }
  if (!t) t = SDL_CreateTextureFromSurface(renderer, pixels);
  if (!t) {
    Log::Error("Texture: cannot upload ", name_, ": ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* Texture::GetScaled(SDL_Renderer* renderer, const SDL_Rect* src, int w, int h, bool onlyIfMade) {
  if (!renderer || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  if (renderer != gRenderer) SetActiveRenderer(renderer);
  if (scaledGeneration_ != gGeneration) {
    // Made for a renderer that is gone (SDL freed the textures with it).
    for (Scaled& s : scaled_)
      if (s.gpu) gScaledPixels -= static_cast<double>(s.w) * s.h;
    scaled_.clear();
    scaledGeneration_ = gGeneration;
  }
  SDL_Rect r = src ? *src : SDL_Rect{0, 0, width_, height_};
  static uint64_t clock = 0;
  ++clock;
  Scaled* hit = nullptr;
  for (Scaled& s : scaled_)
    if (s.w == w && s.h == h && s.x == r.x && s.y == r.y && s.sw == r.w && s.sh == r.h) hit = &s;
  if (onlyIfMade) {
    if (!hit || !hit->gpu) return nullptr;
    hit->lastUse = clock;
    return hit->gpu;
  }
  if (!hit) {
    if (scaled_.size() >= kScaledPerTexture) {
      auto old = std::min_element(scaled_.begin(), scaled_.end(),
                                  [](const Scaled& a, const Scaled& b) { return a.lastUse < b.lastUse; });
      if (old->gpu) {
        SDL_DestroyTexture(old->gpu);
        gScaledPixels -= static_cast<double>(old->w) * old->h;
      }
      scaled_.erase(old);
    }
    scaled_.push_back({r.x, r.y, r.w, r.h, w, h, 0, clock, nullptr});
    hit = &scaled_.back();
  }
  hit->lastUse = clock;
  if (hit->gpu) return hit->gpu;
  if (hit->asks < kStableAsks) ++hit->asks;
  if (hit->asks < kStableAsks || gScaledThisFrame >= kScaledPerFrame) return nullptr;
  if (gScaledPixels + static_cast<double>(w) * h > kScaledPixelBudget) return nullptr;
  ++gScaledThisFrame;
  // Drawn by the renderer itself, unblended into a picture of its own: the very resampling it
  // would do when stretching this region on every frame, done once.
  SDL_Texture* base = Get(renderer);
  SDL_Texture* made =
      base ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
  if (made) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    bool ok = SDL_SetRenderTarget(renderer, made) == 0;
    if (ok) {
      SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
      ok = SDL_RenderCopy(renderer, base, &r, nullptr) == 0;
      SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer, before);
    if (ok) {
      SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
      hit->gpu = made;
    } else {
      SDL_DestroyTexture(made);
    }
  }
  if (hit->gpu)
    gScaledPixels += static_cast<double>(w) * h;
  else
    hit->asks = -1000000;  // do not try again every frame
  return hit->gpu;
}

double Texture::scaledPixels() {
  return gScaledPixels;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  if (renderer != gRenderer) SetActiveRenderer(renderer);
  if (gpu_ && gpuGeneration_ == gGeneration) return gpu_;
  if (!EnsurePixels()) return nullptr;
  gpu_ = Upload(renderer, surface_);
  gpuGeneration_ = gGeneration;
  if (gpu_ && !gKeepPixels && !file_.empty()) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return gpu_;
}

bool Texture::EnsurePixels() {
  if (surface_) return true;
  if (file_.empty()) return false;
  SDL_Surface* s = IMG_Load(file_.c_str());
  if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  if (!s || s->w != width_ || s->h != height_) {
    Log::Error("Texture: cannot read ", file_, " again for a new renderer");
    if (s) SDL_FreeSurface(s);
    file_.clear();  // one log line, not one a frame
    return false;
  }
  surface_ = s;
  return true;
}

void Texture::NewFrame() {
  gScaledThisFrame = 0;
}

void Texture::SetKeepPixels(bool keep) {
  gKeepPixels = keep;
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
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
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
