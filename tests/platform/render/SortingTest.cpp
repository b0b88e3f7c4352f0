/*
 * Creates sprite renderers in a fresh engine and compares the names returned by SortedRenderers
 * with the expected draw order, back to front. Nothing is drawn and no frame is stepped, so
 * changes to enabled state, activity and existence must show in the very next query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {
namespace {

// The cases are created out of draw order on purpose. The layer outweighs the number: "ui" at -100
// still comes last and "fg" at -5 follows "chr" at 0. "def0" and "def0b" tie on both keys and keep
// their creation order.
TEST(SortingTest, DrawOrderIsLayerThenOrderThenEnableOrder) {
  EngineScope scope;
  struct Case {
    const char* name;
    const char* layer;
    int order;
  } cases[] = {
      {"fg", "Foreground", -5}, {"bg2", "Background", 2}, {"def0", "Default", 0},   {"bg1", "Background", 1},
      {"def0b", "Default", 0},  {"ui", "UI", -100},       {"chr", "Characters", 0}, {"defm", "Default", -1},
  };
  for (auto& c : cases) {
    auto* sr = scope->CreateGameObject(c.name)->AddComponent<SpriteRenderer>();
    sr->sortingLayer = c.layer;
    sr->sortingOrder = c.order;
  }
  std::vector<std::string> order;
  for (Renderer2D* r : scope->System<RenderSystem>()->SortedRenderers()) order.push_back(r->name());
  EXPECT_EQ(order, (std::vector<std::string>{"bg1", "bg2", "defm", "def0", "def0b", "chr", "fg", "ui"}));
}

TEST(SortingTest, DisabledAndInactiveRenderersAreLeftOutAndComeBackAtTheEnd) {
  EngineScope scope;
  auto* a = scope->CreateGameObject("a")->AddComponent<SpriteRenderer>();
  auto* b = scope->CreateGameObject("b")->AddComponent<SpriteRenderer>();
  auto* c = scope->CreateGameObject("c")->AddComponent<SpriteRenderer>();
  auto names = [&] {
    std::vector<std::string> n;
    for (Renderer2D* r : scope->System<RenderSystem>()->SortedRenderers()) n.push_back(r->name());
    return n;
  };
  // Each call of names() queries the system again, so the lists below reflect the state at that
  // moment.
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"c"}));
  // Coming back counts as a new enable: "a" and then "b" line up behind "c", which never left,
  // instead of regaining their old places.
  a->SetEnabled(true);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "b"}));
  scope->DestroyImmediate(c->gameObject());
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST(SortingTest, UnknownLayerSortsAsDefault) {
  EXPECT_EQ(SortingLayers::IndexOf("NoSuchLayer"), SortingLayers::IndexOf("Default"));
  EXPECT_LT(SortingLayers::IndexOf("Background"), SortingLayers::IndexOf("Default"));
  EXPECT_LT(SortingLayers::IndexOf("Foreground"), SortingLayers::IndexOf("UI"));
}

}  // namespace
}  // namespace vp
