#pragma once
// A pressable UI element: tints its target graphic and shrinks a little while pressed, plays
// its click sound and runs its listeners on click. Data can also name messages to send:
//   "onClickMessages": [{"target": "@menu", "message": "OpenShop"}]
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

namespace vp {

class Graphic;

struct ButtonMessage {
  Handle<GameObject> target;
  std::string message;
  void Serialize(Fields& f) { f("target", target)("message", message); }
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.74f, 0.7f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.7f};
  float pressedScale = 0.94f;
  std::string clickSound = "click";  // "Sounds/<name>"; empty for silence
  Handle<Graphic> targetGraphic;     // default: the Graphic on this object
  std::vector<ButtonMessage> onClickMessages;
  std::vector<std::function<void()>> onClick;

  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  // What a click does, without any pointer (keyboard confirm, tests).
  void Press();
  bool pressed() const { return pressed_; }

  void Serialize(Fields& f) override;
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerClick(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;

 private:
  Graphic* target() const;
  void Refresh();
  bool pressed_ = false;
  bool inside_ = false;
  Vec2 baseScale_{1, 1};
  bool shrunk_ = false;
};

}  // namespace vp
