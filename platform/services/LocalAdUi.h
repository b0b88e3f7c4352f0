#pragma once
// Small builders for the screens the local services draw over the game (ad overlays, the
// banner, the store's dialog): a canvas above every game canvas, panels, pictures, texts and
// buttons, all in canvas units of a 1920x1080 reference.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/AssetRefs.h"

namespace vp {

class GameObject;
class Image;
class Text;
class Button;

namespace adui {

// Above every canvas the scenes have.
constexpr int kOverlayOrder = 30000;

// A root object with its own canvas, kept across scene loads.
GameObject* MakeCanvas(const std::string& name, int order);
// A child stretched over its parent less `inset` canvas units on every side.
GameObject* MakeFill(GameObject* parent, const std::string& name, Color color, float inset = 0);
// A child of a fixed size at `anchor` (0..1 of the parent) moved by `offset`.
GameObject* MakeBox(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset = {});
Image* AddImage(GameObject* go, const SpriteRef& sprite, Color color = Color::White(), bool blocks = true);
Text* AddText(GameObject* go, const std::string& text, float size, Color color = Color::White());
// A pressable pill with a label; `label` (optional) receives the label's text.
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchor,
                   Vec2 size, Vec2 offset, Color color, std::function<void()> onClick,
                   Text** label = nullptr);

}  // namespace adui
}  // namespace vp
