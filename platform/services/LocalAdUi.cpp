/*
 * Assembles interface objects in code from the engine's UI components. Each builder creates an
 * object or adds a component, sets its fields and returns a pointer, so calls can be nested;
 * MakeButton is itself made from MakeBox, AddImage and AddText. MakeCanvas comes first, because
 * the other Make functions need a parent.
 */
#include "platform/services/LocalAdUi.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace vp::adui {

GameObject* MakeCanvas(const std::string& name, int order) {
  Engine& engine = Engine::Get();
  GameObject* go = engine.CreateGameObject(name);
  engine.DontDestroyOnLoad(go);
  go->AddComponent<RectTransform>()->Stretch();
  Canvas* c = go->AddComponent<Canvas>();
  c->sortingOrder = order;
  engine.System<UISystem>();
  return go;
}

GameObject* MakeFill(GameObject* parent, const std::string& name, Color color, float inset) {
  GameObject* go = Engine::Get().CreateGameObject(name, &parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->Stretch();
  // On a stretched rectangle sizeDelta is added to the parent's size, so an inset of 10 gives -20,
  // which takes 10 off each side.
  rt->sizeDelta = {-2 * inset, -2 * inset};
  AddImage(go, {}, color);
  return go;
}

GameObject* MakeBox(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset) {
  GameObject* go = Engine::Get().CreateGameObject(name, &parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  // With both anchors on one point the box no longer follows the parent's size, and sizeDelta is
  // its full size.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  rt->anchoredPosition = offset;
  return go;
}

Image* AddImage(GameObject* go, const SpriteRef& sprite, Color color, bool blocks) {
  Image* img = go->AddComponent<Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = blocks;
  // Only a real picture keeps its proportions; a plain colour has to fill its whole box.
  img->preserveAspect = !sprite.empty();
  return img;
}

Text* AddText(GameObject* go, const std::string& text, float size, Color color) {
  Text* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  // The outline grows with the text: size 28 gets a width of 2.
  t->outlineWidth = size / 14;
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchor,
                   Vec2 size, Vec2 offset, Color color, std::function<void()> onClick, Text** label) {
  GameObject* go = MakeBox(parent, name, anchor, size, offset);
  // This image blocks by default, which gives the button an area to be hit.
  AddImage(go, {}, color);
  Button* b = go->AddComponent<Button>();
  b->AddListener(std::move(onClick));
  GameObject* l = MakeBox(go, "Label", {0.5f, 0.5f}, size);
  Text* t = AddText(l, text, size.y * 0.42f);
  if (label) *label = t;
  return b;
}

}  // namespace vp::adui
