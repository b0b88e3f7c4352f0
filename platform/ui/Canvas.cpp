/*
 * Works out the scale between canvas units and output pixels and draws the canvas's graphics with
 * it. Draw() collects them from the hierarchy on each call, so there is no cached list to keep up
 * to date. Layout queries use the render system's size, while Draw() uses the size of the list it
 * draws into.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace vp {

void Canvas::Serialize(Fields& f) {
  Renderer2D::Serialize(f);
  f("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::Awake() {
  Engine::Get().System<UISystem>();
}

Vec2 Canvas::screenSize() {
  if (Engine::Exists())
    if (auto* rs = Engine::Get().FindSystem<RenderSystem>()) return rs->screenSize();
  return {1280, 720};
}

// With a 1920x1080 reference, a 3840x1080 screen and a match of 0.5, lw = 1 and lh = 0, giving
// 2^0.5, about 1.41. In log space, ratios of 2 and 0.5 cancel to exactly 1, where a plain average
// would give 1.25. Sizes are raised to at least 1 to keep the divisions and logarithms finite.
float Canvas::ScaleFactorFor(Vec2 screen) const {
  float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
  float lw = std::log2(std::max(1.0f, screen.x) / rw), lh = std::log2(std::max(1.0f, screen.y) / rh);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(lw + (lh - lw) * m);
}

float Canvas::scaleFactor() const {
  return ScaleFactorFor(screenSize());
}

Rect Canvas::canvasRect() const {
  Vec2 s = screenSize();
  float k = ScaleFactorFor(s);
  return {0, 0, s.x / k, s.y / k};
}

namespace {
// Adds an object's own graphics before its children's, so children paint over parents. An inactive
// object drops its whole subtree, a disabled graphic only itself. Without the root flag the walk
// would stop at the starting canvas.
void Collect(const GameObject* go, std::vector<Graphic*>& out, bool root) {
  if (!go->activeInHierarchy()) return;
  if (!root && go->GetComponent<Canvas>()) return;
  for (auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
  for (Transform* child : go->transform().children()) Collect(child->gameObject(), out, false);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
  std::vector<Graphic*> out;
  Collect(gameObject(), out, true);
  return out;
}

void Canvas::Draw(DrawContext& ctx) {
  Vec2 screen = ctx.list.size();
  UIDrawContext ui{ctx.list, ScaleFactorFor(screen), screen};
  for (Graphic* g : GraphicsInOrder()) {
    Rect r;
    UIFrame f;
    RectTransform::Resolve(g->gameObject(), r, f, nullptr);
    g->DrawGraphic(ui, f.Apply(r));
  }
}

}  // namespace vp
