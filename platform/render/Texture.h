#pragma once
// Pixels loaded once and uploaded lazily to whichever SDL renderer draws them. The CPU copy
// stays, so a texture survives the renderer being replaced (window re-created, headless
// screenshot target) and tests can read sizes without any renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Rect;

namespace vp {

class Texture {
 public:
  // Takes ownership of `surface` (converted to RGBA32 if it is not already).
  Texture(SDL_Surface* surface, std::string name, bool placeholder = false);
  // A picture file of the size its header gives, decoded when first drawn (or ahead of that by
  // the PictureDecoder while a window is open). One that then fails to decode is logged and
  // drawn as the checkerboard.
  Texture(std::string file, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // True for the checkerboard that stands in for a picture that failed to load.
  bool placeholder() const { return placeholder_; }
  // The CPU copy; null once dropped (see SetKeepPixels) or before a file is decoded.
  SDL_Surface* surface() const { return surface_; }
  // Decodes a file-backed picture now if it is not; false when there are no pixels.
  bool EnsurePixels();
  // While on (a window is open), pictures from files are decoded ahead on a background
  // thread in the order they were loaded; off joins it.
  static void SetDecodeAhead(bool on);
  // Off (a window's game): file-backed textures free their CPU copy once uploaded, so a
  // picture is held once, by the renderer, not twice. On by default (headless, tests).
  static void SetKeepPixels(bool keep);
  // The window's pixel format: opaque pictures are held in it on the software renderer, so
  // drawing them is a plain copy. ARGB8888 until set (or when it is not a 32-bit format).
  static void SetOpaqueFormat(uint32_t format);

  // True when every pixel is fully opaque (such a picture can be drawn without blending);
  // known once decoded.
  bool opaque() const { return opaque_; }
  // Rows [contentTop, contentBottom) hold every pixel that is not fully transparent (a
  // background's empty sky above them draws nothing); all rows until decoded.
  int contentTop() const { return contentTop_; }
  int contentBottom() const { return contentBottom_ < 0 ? height_ : contentBottom_; }

  // The GPU copy for the current renderer (see SetActiveRenderer), made on first use.
  SDL_Texture* Get(SDL_Renderer* renderer);
  // The region `src` of the picture (null: all of it) resampled once to w x h, for a renderer
  // that would otherwise stretch it on every frame (SDL's software renderer). Made only after
  // the same region and size have been asked for kStableAsks times, so a picture whose size
  // is animating is never resampled; null until then (and with `onlyIfMade`, null unless made
  // already, without counting an ask). Sizes unused the longest are dropped past a few.
  // `keep` (null: all) is the part of the w x h result that is kept: a picture much taller
  // than the window keeps only the rows it shows.
  // `tint` (0xRRGGBB) is a colour modulation baked into the copy.
  SDL_Texture* GetScaled(SDL_Renderer* renderer, const SDL_Rect* src, int w, int h, bool onlyIfMade = false,
                         const SDL_Rect* keep = nullptr, uint32_t tint = 0xffffff);
  static constexpr int kStableAsks = 20;
  // At most this many are made per frame, so the frame where a screen's worth become due
  // does not stall; the rest follow on the next frames. NewFrame() starts a frame's count.
  static constexpr int kScaledPerFrame = 6;
  static void NewFrame();
  static constexpr size_t kScaledPerTexture = 48;
  // Pixels held by every texture's resampled copies together, and the most they may hold.
  static double scaledPixels();
  static constexpr double kScaledPixelBudget = 8.0 * 1024 * 1024;
  int scaledCopies() const;
  // True while the renderer holds the picture at its own size (not only resampled copies).
  bool uploaded() const;

  // Memory a window need not hold, given back at most once a second (from NewFrame, when
  // pixels are not kept): the copy at its own size of a picture that is only ever drawn
  // resampled whole (a background), once unused for kBaseIdleFrames; resampled copies unused
  // for kScaledIdleFrames; and everything of a picture from a file that nothing has drawn for
  // kIdleFrames (the screens left behind), read again if it comes back.
  static constexpr uint64_t kBaseIdleFrames = 120;
  static constexpr uint64_t kScaledIdleFrames = 180;
  static constexpr uint64_t kIdleFrames = 1800;
  static void ReleaseIdle();
  static uint64_t frame();

  // The renderer textures upload to. Every new renderer gets a new generation, so copies made
  // for a destroyed renderer (which SDL freed with it) are never touched again.
  static void SetActiveRenderer(SDL_Renderer* renderer);
  static SDL_Renderer* activeRenderer();
  static uint64_t generation();

  // A magenta and dark checkerboard, shared.
  static std::shared_ptr<Texture> Placeholder();
  // A 4x4 opaque white texture for flat-coloured quads.
  static std::shared_ptr<Texture> White();

 private:
  friend class PictureDecoder;
  static bool AllOpaque(SDL_Surface* s);
  void FindContentRows();
  struct Scaled {
    int x = 0, y = 0, sw = 0, sh = 0;  // the region
    int w = 0, h = 0;
    int kx = 0, ky = 0, kw = 0, kh = 0;  // the part of w x h held
    uint32_t tint = 0xffffff;
    int asks = 0;
    uint64_t lastUse = 0;
    uint64_t lastFrame = 0;
    SDL_Texture* gpu = nullptr;
  };
  void DropScaled();
  void DropBase();
  void ReleaseIfIdle();
  // `dropAfter`: the pixels are freed right after, so they may be left reordered.
  SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* pixels, bool dropAfter);

  SDL_Surface* surface_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
  std::vector<Scaled> scaled_;
  uint64_t scaledGeneration_ = 0;
  bool opaque_ = false;
  int contentTop_ = 0, contentBottom_ = -1;
  uint64_t gpuGeneration_ = 0;
  uint64_t lastBaseFrame_ = 0;
  int width_ = 0, height_ = 0;
  std::string name_;
  std::string file_;
  bool placeholder_ = false;
  // Shared with the decoder thread, under its lock.
  SDL_Surface* decoded_ = nullptr;
  bool decodedOpaque_ = false;
  bool queued_ = false;
};

}  // namespace vp
