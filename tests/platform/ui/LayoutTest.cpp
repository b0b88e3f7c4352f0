/*
 * Checks where canvas elements end up for several window sizes. Ui starts an engine, sets the
 * output resolution and creates a canvas; Add then hangs RectTransforms under it or under another
 * element, and the tests read the resulting rectangles. Expected values are worked out from
 * anchors, pivot, size and offset, with x and y at a rectangle's lower left corner.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vp {
namespace {

struct Ui {
  EngineScope scope;
  Canvas* canvas;
  explicit Ui(int w, int h, float match = 0.5f) {
    scope->System<RenderSystem>()->SetResolution(w, h);
    canvas = scope->CreateGameObject("canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = match;
  }
  // The size is added to the span between the anchors, so it is the real size only where both
  // anchors coincide; pos moves the pivot away from the anchor.
  RectTransform* Add(const char* name, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 size, Vec2 pos,
                     Transform* parent = nullptr) {
    auto* go = scope->CreateGameObject(name, parent ? parent : &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = aMin, rt->anchorMax = aMax, rt->pivot = pivot, rt->sizeDelta = size,
    rt->anchoredPosition = pos;
    return rt;
  }
};

void ExpectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.05) << what;
  EXPECT_NEAR(got.y, want.y, 0.05) << what;
  EXPECT_NEAR(got.w, want.w, 0.05) << what;
  EXPECT_NEAR(got.h, want.h, 0.05) << what;
}

TEST(LayoutTest, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1920, 1080, 0.5f, 1.0f},    {1280, 720, 0.5f, 2.0f / 3}, {1280, 720, 0.0f, 2.0f / 3},
      {1080, 2340, 0.0f, 0.5625f}, {1080, 2340, 1.0f, 2.1667f}, {1080, 2340, 0.5f, 1.10397f},
  };
  for (auto& c : cases) {
    Ui ui(c.w, c.h, c.match);
    // Match 0 takes the width ratio to 1920 and match 1 the height ratio to 1080. At 0.5 the two
    // are blended geometrically: 1080x2340 gives sqrt(0.5625 * 2.1667) = 1.104.
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-3) << c.w << "x" << c.h << " match " << c.match;
    Rect r = ui.canvas->canvasRect();
    EXPECT_NEAR(r.w * c.scale, c.w, 0.5);
    EXPECT_NEAR(r.h * c.scale, c.h, 0.5);
  }
}

// Anchored elements keep their corners and margins whatever the window: a top-left score,
// a bottom-right button, a top bar stretched with 40-unit margins, a centred panel.
TEST(LayoutTest, AnchorsHoldUnderDifferentWindowSizes) {
  struct Case {
    int w, h;
  } windows[] = {{1280, 720}, {1920, 1080}, {1080, 2340}};
  for (auto& win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    Ui ui(win.w, win.h);
    float k = ui.canvas->scaleFactor();
    Rect c = ui.canvas->canvasRect();
    auto* score = ui.Add("score", {0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -20});
    auto* button = ui.Add("button", {1, 0}, {1, 0}, {1, 0}, {200, 120}, {-30, 30});
    auto* bar = ui.Add("bar", {0, 1}, {1, 1}, {0.5f, 1}, {-80, 60}, {0, -10});
    auto* panel = ui.Add("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 50});
    auto* inner = ui.Add("inner", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, &panel->transform());
    ExpectRect(score->canvasRect(), {20, c.h - 100, 300, 80}, "score");
    ExpectRect(button->canvasRect(), {c.w - 230, 30, 200, 120}, "button");
    // The width is the canvas minus 80, 40 at each side. The top edge hangs 10 below the canvas
    // top, so y is c.h - 10 - 60.
    ExpectRect(bar->canvasRect(), {40, c.h - 70, c.w - 80, 60}, "bar");
    Rect p{c.w / 2 - 300, c.h / 2 + 50 - 200, 600, 400};
    ExpectRect(panel->canvasRect(), p, "panel");
    // The anchors span the lower half of the panel, 600 by 200, and the size of -20 takes 10 off
    // each side.
    ExpectRect(inner->canvasRect(), {p.x + 10, p.y + 10, 580, 180}, "inner");
    Rect s = button->screenRect();
    EXPECT_NEAR(s.x + s.w, win.w - 30 * k, 0.1) << "screen pixels scale with the canvas";
    EXPECT_NEAR(s.y, 30 * k, 0.1);
  }
}

TEST(LayoutTest, TransformScaleShrinksAboutThePivotWithChildren) {
  Ui ui(1920, 1080);
  auto* b = ui.Add("b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
  auto* label = ui.Add("label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &b->transform());
  auto* corner = ui.Add("corner", {1, 1}, {1, 1}, {1, 1}, {20, 20}, {0, 0}, &b->transform());
  b->transform().SetLocalScale({0.5f, 0.5f});
  ExpectRect(b->canvasRect(), {910, 515, 100, 50}, "button");
  ExpectRect(label->canvasRect(), {910, 515, 100, 50}, "label");
  // The shrunken button's right and top edges are at 1010 and 565; the corner, halved to 10 by 10,
  // stays attached there.
  ExpectRect(corner->canvasRect(), {1000, 555, 10, 10}, "corner");
  ExpectRect(b->rect(), {860, 490, 200, 100}, "own frame stays unscaled");
}

}  // namespace
}  // namespace vp
