#pragma once
// Pixels loaded once and uploaded lazily to whichever SDL renderer draws them. The CPU copy
// stays, so a texture survives the renderer being replaced (window re-created, headless
// screenshot target) and tests can read sizes without any renderer.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace vp {

class Texture {
 public:
  // Takes ownership of `surface` (converted to RGBA32 if it is not already).
  Texture(SDL_Surface* surface, std::string name, bool placeholder = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // True for the checkerboard that stands in for a picture that failed to load.
  bool placeholder() const { return placeholder_; }
  SDL_Surface* surface() const { return surface_; }

  // The GPU copy for the current renderer (see SetActiveRenderer), made on first use.
  SDL_Texture* Get(SDL_Renderer* renderer);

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
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
  uint64_t gpuGeneration_ = 0;
  int width_ = 0, height_ = 0;
  std::string name_;
  bool placeholder_ = false;
};

}  // namespace vp
