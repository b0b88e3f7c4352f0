#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PictureDecoder.h"

namespace vp {

namespace {
SDL_Renderer* gRenderer = nullptr;
uint64_t gGeneration = 1;
double gScaledPixels = 0;
bool gKeepPixels = true;
int gScaledThisFrame = 0;
uint64_t gFrame = 0;
// SDL's format names are an enum; the formats handled here are plain numbers.
constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888;
Uint32 gOpaqueFormat = kArgb;

// Every texture, for ReleaseIdle. Never destroyed: textures in static caches are destroyed
// at exit, after a static list made later would be gone.
std::vector<Texture*>& live() {
  static auto* all = new std::vector<Texture*>();
  return *all;
}

SDL_Surface* Checkerboard(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x)
      row[x] = ((x / 16 + y / 16) % 2) ? SDL_MapRGBA(s->format, 255, 0, 200, 255)
                                       : SDL_MapRGBA(s->format, 40, 0, 40, 255);
  }
  return s;
}
}  // namespace

bool Texture::AllOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_MUSTLOCK(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) return false;
  }
  return true;
}

void Texture::FindContentRows() {
  contentTop_ = 0;
  contentBottom_ = -1;
  SDL_Surface* s = surface_;
  if (!s || !s->format->Amask || SDL_MUSTLOCK(s) || s->format->BytesPerPixel != 4) return;
  auto empty = [s](int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] & s->format->Amask) return false;
    return true;
  };
  int top = 0, bottom = s->h;
  while (top < bottom && empty(top)) ++top;
  while (bottom > top && empty(bottom - 1)) --bottom;
  contentTop_ = top;
  contentBottom_ = bottom;
}

namespace {
// RGBA32 and the window's ARGB8888 / XRGB8888 differ only by the order of red and blue: the
// swap is done in place rather than in a second copy of a picture that may be 8 MB.
bool SwapRedBlue(SDL_Surface* s, Uint32 to) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(s))
    return false;
  if (to != SDL_PIXELFORMAT_ARGB8888 && to != SDL_PIXELFORMAT_RGB888) return false;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
    }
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
  live().push_back(this);
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = AllOpaque(surface_);
    FindContentRows();
  }
}

Texture::Texture(std::string file, int width, int height)
    : width_(width), height_(height), name_(file), file_(std::move(file)) {
  live().push_back(this);
  PictureDecoder::Instance().Enqueue(this);
}

Texture::~Texture() {
  auto& all = live();
  if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) {
    *it = all.back();
    all.pop_back();
  }
  PictureDecoder::Instance().Forget(this);
  DropBase();
  DropScaled();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::DropBase() {
  if (gpu_ && gpuGeneration_ == gGeneration && gRenderer) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
}

bool Texture::uploaded() const {
  return gpu_ && gpuGeneration_ == gGeneration;
}

int Texture::scaledCopies() const {
  if (scaledGeneration_ != gGeneration) return 0;
  return static_cast<int>(
      std::count_if(scaled_.begin(), scaled_.end(), [](const Scaled& c) { return c.gpu; }));
}

void Texture::ReleaseIfIdle() {
  if (scaledGeneration_ == gGeneration)
    for (auto it = scaled_.begin(); it != scaled_.end();) {
      if (it->gpu && gFrame - it->lastFrame > kScaledIdleFrames) {
        if (gRenderer) SDL_DestroyTexture(it->gpu);
        gScaledPixels -= static_cast<double>(it->kw) * it->kh;
        it = scaled_.erase(it);
      } else {
        ++it;
      }
    }
  if (file_.empty()) return;  // made in memory: nothing to read it back from
  bool copiesInUse = false, drawnWhole = false;
  if (scaledGeneration_ == gGeneration)
    for (const Scaled& c : scaled_)
      if (c.gpu && gFrame - c.lastFrame <= kBaseIdleFrames) {
        copiesInUse = true;
        drawnWhole |= c.x == 0 && c.y == 0 && c.sw == width_ && c.sh == height_;
      }
  uint64_t idle = gFrame - lastBaseFrame_;
  if (uploaded() && ((drawnWhole && idle > kBaseIdleFrames) || (!copiesInUse && idle > kIdleFrames)))
    DropBase();
  if (surface_ && !uploaded() && !copiesInUse && idle > kIdleFrames) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
}

void Texture::ReleaseIdle() {
  if (gKeepPixels) return;
  // A copy is remade (or a file read again) only when it is drawn, so a snapshot of the list
  // is safe: nothing here creates or destroys textures.
  for (Texture* t : live()) t->ReleaseIfIdle();
}

uint64_t Texture::frame() {
  return gFrame;
}

void Texture::DropScaled() {
  for (Scaled& s : scaled_)
    if (s.gpu) {
      if (scaledGeneration_ == gGeneration && gRenderer) SDL_DestroyTexture(s.gpu);
      gScaledPixels -= static_cast<double>(s.kw) * s.kh;
    }
  scaled_.clear();
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, SDL_Surface* pixels, bool dropAfter) {
  SDL_Texture* t = nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    // The software blitters blend fastest between pictures of the window's own channel order,
    // and copy an opaque picture with a plain memcpy when it is in the window's very format.
    Uint32 format = opaque_ ? gOpaqueFormat : kArgb;
    if (SwapRedBlue(pixels, format)) {
      // The pixels are about to be dropped or kept: either way they were ours to reorder.
      SDL_Surface* view =
          SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch, format);
      if (view) {
        t = SDL_CreateTextureFromSurface(renderer, view);
        SDL_FreeSurface(view);
      }
      if (!(t && dropAfter)) SwapRedBlue(pixels, format);  // back to RGBA32 for whoever reads them next
    } else if (SDL_Surface* native = SDL_ConvertSurfaceFormat(pixels, format, 0)) {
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

SDL_Texture* Texture::GetScaled(SDL_Renderer* renderer, const SDL_Rect* src, int w, int h, bool onlyIfMade,
                                const SDL_Rect* keep, uint32_t tint) {
  if (!renderer || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  if (renderer != gRenderer) SetActiveRenderer(renderer);
  if (scaledGeneration_ != gGeneration) {
    // Made for a renderer that is gone (SDL freed the textures with it).
    for (Scaled& s : scaled_)
      if (s.gpu) gScaledPixels -= static_cast<double>(s.kw) * s.kh;
    scaled_.clear();
    scaledGeneration_ = gGeneration;
  }
  SDL_Rect r = src ? *src : SDL_Rect{0, 0, width_, height_};
  SDL_Rect k = keep ? *keep : SDL_Rect{0, 0, w, h};
  if (k.w <= 0 || k.h <= 0 || k.x < 0 || k.y < 0 || k.x + k.w > w || k.y + k.h > h) return nullptr;
  static uint64_t clock = 0;
  ++clock;
  Scaled* hit = nullptr;
  for (Scaled& s : scaled_)
    if (s.w == w && s.h == h && s.x == r.x && s.y == r.y && s.sw == r.w && s.sh == r.h && s.kx == k.x &&
        s.ky == k.y && s.kw == k.w && s.kh == k.h && s.tint == tint)
      hit = &s;
  if (onlyIfMade) {
    if (!hit || !hit->gpu) return nullptr;
    hit->lastUse = clock;
    hit->lastFrame = gFrame;
    return hit->gpu;
  }
  if (!hit) {
    if (scaled_.size() >= kScaledPerTexture) {
      auto old = std::min_element(scaled_.begin(), scaled_.end(),
                                  [](const Scaled& a, const Scaled& b) { return a.lastUse < b.lastUse; });
      if (old->gpu) {
        SDL_DestroyTexture(old->gpu);
        gScaledPixels -= static_cast<double>(old->kw) * old->kh;
      }
      scaled_.erase(old);
    }
    scaled_.push_back({r.x, r.y, r.w, r.h, w, h, k.x, k.y, k.w, k.h, tint, 0, clock, gFrame, nullptr});
    hit = &scaled_.back();
  }
  hit->lastUse = clock;
  hit->lastFrame = gFrame;
  if (hit->gpu) return hit->gpu;
  if (hit->asks < kStableAsks) ++hit->asks;
  if (hit->asks < kStableAsks || gScaledThisFrame >= kScaledPerFrame) return nullptr;
  if (gScaledPixels + static_cast<double>(k.w) * k.h > kScaledPixelBudget) return nullptr;
  ++gScaledThisFrame;
  // Drawn by the renderer itself, unblended into a picture of its own: the very resampling it
  // would do when stretching this region on every frame, done once.
  SDL_Texture* base = Get(renderer);
  SDL_Texture* made =
      base ? SDL_CreateTexture(renderer, opaque_ ? gOpaqueFormat : kArgb, SDL_TEXTUREACCESS_TARGET, k.w, k.h)
           : nullptr;
  if (made) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    bool ok = SDL_SetRenderTarget(renderer, made) == 0;
    if (ok) {
      SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
      // Drawn whole at w x h with the part kept at the target's origin: the rows kept are the
      // very rows of the whole resampled picture.
      SDL_Rect at{-k.x, -k.y, w, h};
      SDL_SetTextureColorMod(base, (tint >> 16) & 0xff, (tint >> 8) & 0xff, tint & 0xff);
      ok = SDL_RenderCopy(renderer, base, &r, &at) == 0;
      SDL_SetTextureColorMod(base, 255, 255, 255);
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
    gScaledPixels += static_cast<double>(k.w) * k.h;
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
  lastBaseFrame_ = gFrame;
  if (gpu_ && gpuGeneration_ == gGeneration) return gpu_;
  if (!EnsurePixels()) return nullptr;
  const bool drop = !gKeepPixels && !file_.empty();
  gpu_ = Upload(renderer, surface_, drop);
  gpuGeneration_ = gGeneration;
  if (gpu_ && drop) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return gpu_;
}

bool Texture::EnsurePixels() {
  if (surface_) return true;
  if (file_.empty()) return false;
  bool opaque = false;
  SDL_Surface* s = PictureDecoder::Instance().Take(this, opaque);
  if (!s) {
    s = PictureDecoder::Decode(file_);
    opaque = s && AllOpaque(s);
  }
  if (!s || s->w != width_ || s->h != height_) {
    if (s)
      Log::Error("Texture: ", file_, " decodes to ", s->w, "x", s->h, " pixels, not the ", width_, "x",
                 height_, " its header gave; drawn as the checkerboard");
    else
      Log::Error("Texture: cannot decode ", file_, " (", IMG_GetError(), "); drawn as the checkerboard");
    if (s) SDL_FreeSurface(s);
    file_.clear();  // one log line, not one a frame
    s = Checkerboard(std::max(1, width_), std::max(1, height_));
    placeholder_ = true;
    opaque = true;
    if (!s) return false;
  }
  surface_ = s;
  opaque_ = opaque;
  FindContentRows();
  return true;
}

void Texture::SetDecodeAhead(bool on) {
  if (on)
    PictureDecoder::Instance().Start();
  else
    PictureDecoder::Instance().Stop();
}

void Texture::NewFrame() {
  gScaledThisFrame = 0;
  if (++gFrame % 60 == 0) ReleaseIdle();
}

void Texture::SetOpaqueFormat(uint32_t format) {
  SDL_PixelFormat* f = SDL_AllocFormat(format);
  // Only a 32-bit format without alpha: an opaque picture loses nothing in it.
  bool fits = f && f->BytesPerPixel == 4 && f->Amask == 0;
  gOpaqueFormat = fits ? format : kArgb;
  if (f) SDL_FreeFormat(f);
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
