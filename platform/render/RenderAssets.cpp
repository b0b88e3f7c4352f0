/*
 * Loads render assets by name and keeps one shared object for each. A loader looks in its own map
 * first and stores what it made; sprites are built on LoadAtlas or LoadTextureFile, and textures
 * found by resource path go through LoadTextureFile too. Failures are remembered as well, as
 * placeholders, null atlases or missingFonts entries, so repeated requests neither search the disk
 * nor log again until ClearCache.
 */
#include "platform/render/RenderAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/ImageHeader.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {

namespace {

struct Caches {
  std::map<std::string, std::shared_ptr<Texture>> files;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  std::map<std::string, std::shared_ptr<Atlas>> atlases;  // null entries remember failures
  std::map<std::string, std::shared_ptr<const Sprite>> sprites;
  std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
  std::map<std::string, bool> missingFonts;
};

// A function-local static is built on first use, so loading from another file's static initialiser
// works too.
Caches& caches() {
  static Caches c;
  return c;
}

std::shared_ptr<const Sprite> WholeTexture(const std::string& name, std::shared_ptr<Texture> tex) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  s->missing = tex->placeholder();
  // Moved last, because the lines above still read through tex.
  s->texture = std::move(tex);
  return s;
}

}  // namespace

std::shared_ptr<Texture> RenderAssets::LoadTextureFile(const std::string& file) {
  auto& c = caches();
  if (auto it = c.files.find(file); it != c.files.end()) return it->second;
  // Only the header is read here: the pixels are decoded when first drawn (a scene names
  // more pictures than its first screens show; headless runs draw none).
  auto header = ImageHeader::CheckedFile(file);  // logs why not
  std::shared_ptr<Texture> tex;
  if (!header)
    tex = Texture::Placeholder();
  else
    tex = std::make_shared<Texture>(file, header->width, header->height);
  // Keyed by the full file path, so a texture request and a sprite request that lead to the same
  // file share one Texture.
  c.files[file] = tex;
  return tex;
}

std::shared_ptr<Texture> RenderAssets::LoadTexture(const std::string& path) {
  auto& c = caches();
  if (auto it = c.textures.find(path); it != c.textures.end()) return it->second;
  std::shared_ptr<Texture> tex;
  if (auto file = Resources::Find(path, {".png", ".jpg", ""});
      file && std::filesystem::is_regular_file(*file)) {
    tex = LoadTextureFile(file->string());
  } else {
    Log::Error("RenderAssets: missing picture ", path);
    tex = Texture::Placeholder();
  }
  c.textures[path] = tex;
  return tex;
}

std::shared_ptr<Atlas> RenderAssets::LoadAtlas(const std::string& name) {
  auto& c = caches();
  if (auto it = c.atlases.find(name); it != c.atlases.end()) return it->second;
  std::shared_ptr<Atlas> atlas;
  if (auto file = Resources::Find("Atlases/" + name, {".json"})) {
    if (auto text = ReadFile(*file))
      atlas = Atlas::Parse(name, *text, file->string(), file->parent_path().string());
    else
      Log::Error("RenderAssets: cannot read atlas ", file->string());
  }
  c.atlases[name] = atlas;
  return atlas;
}

std::shared_ptr<const Sprite> RenderAssets::LoadSprite(const std::string& name) {
  auto& c = caches();
  if (auto it = c.sprites.find(name); it != c.sprites.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  // Only the first slash separates atlas from region: "a/b/c" means region "b/c" of atlas "a".
  if (auto slash = name.find('/'); slash != std::string::npos) {
    std::string atlasName = name.substr(0, slash);
    // A slash may just as well belong to a plain picture path. Without an atlas file called
    // "Textures", "Textures/x" goes on to the picture lookup below and leaves no null entry in the
    // atlas map.
    if (Resources::Find("Atlases/" + atlasName, {".json"}))
      if (auto atlas = LoadAtlas(atlasName)) sprite = atlas->Find(name.substr(slash + 1));
  }
  if (!sprite) {
    auto file = Resources::Find(name, {".png", ".jpg"});
    if (file && std::filesystem::is_regular_file(*file))
      sprite = WholeTexture(name, LoadTextureFile(file->string()));
  }
  if (!sprite) {
    Log::Error("RenderAssets: missing sprite ", name);
    sprite = WholeTexture(name, Texture::Placeholder());
  }
  c.sprites[name] = sprite;
  return sprite;
}

std::shared_ptr<Font> RenderAssets::LoadFont(const std::string& name, int pixelSize) {
  auto& c = caches();
  // Clamped before the key is made, so sizes 0 and -5 share the entry for size 1.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(name, pixelSize);
  if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second;
  // Failures are keyed by name alone: once a font fails at one size, other sizes are not tried
  // either, though sizes already loaded are still found above.
  if (c.missingFonts.count(name)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("RenderAssets: SDL_ttf cannot start: ", TTF_GetError());
    c.missingFonts[name] = true;
    return nullptr;
  }
  std::string path = name.find('/') == std::string::npos ? "Fonts/" + name : name;
  auto file = Resources::Find(path, {".ttf", ".otf", ""});
  TTF_Font* f = file && std::filesystem::is_regular_file(*file)
                    ? TTF_OpenFont(file->string().c_str(), pixelSize)
                    : nullptr;
  if (!f) {
    Log::Error("RenderAssets: missing font ", path);
    c.missingFonts[name] = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  auto font = std::make_shared<Font>(f, name, pixelSize);
  c.fonts[key] = font;
  return font;
}

// Drops only the cache's own references. Assets still held elsewhere live on, and the next request
// builds a separate object. Remembered failures go too, so missing files are looked for again.
void RenderAssets::ClearCache() {
  auto& c = caches();
  c.files.clear();
  c.textures.clear();
  c.atlases.clear();
  c.sprites.clear();
  c.fonts.clear();
  c.missingFonts.clear();
}

}  // namespace vp
