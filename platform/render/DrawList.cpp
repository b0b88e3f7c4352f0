#include "platform/render/DrawList.h"

namespace vp {

SDL_Color ToSDLColor(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void DrawList::Use(Texture* tex) {
  if (tex != current_) {
    Flush();
    current_ = tex;
  }
}

void DrawList::Quad(Texture* tex, const Vec2 pos[4], const Vec2 uv[4], Color c) {
  if (c.a <= 0) return;
  Use(tex);
  SDL_Color col = ToSDLColor(c);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{pos[i].x, pos[i].y}, col, {uv[i].x, uv[i].y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  ++stats_.quads;
  stats_.triangles += 2;
}

void DrawList::Rectangle(Texture* tex, Rect dst, Rect src, Color c) {
  float tw = tex ? static_cast<float>(std::max(1, tex->width())) : 1;
  float th = tex ? static_cast<float>(std::max(1, tex->height())) : 1;
  Vec2 pos[4] = {{dst.x, dst.y + dst.h}, {dst.x + dst.w, dst.y + dst.h}, {dst.x + dst.w, dst.y}, {dst.x, dst.y}};
  float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  Quad(tex, pos, uv, c);
}

void DrawList::Triangles(Texture* tex, const SDL_Vertex* v, int count) {
  if (count < 3) return;
  Use(tex);
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + count);
  for (int i = 0; i < count - count % 3; ++i) indices_.push_back(base + i);
  stats_.triangles += count / 3;
}

void DrawList::Flush() {
  if (indices_.empty()) return;
  if (renderer_) {
    SDL_Texture* t = current_ ? current_->Get(renderer_) : nullptr;
    SDL_RenderGeometry(renderer_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  ++stats_.drawCalls;
  vertices_.clear();
  indices_.clear();
}

}  // namespace vp
