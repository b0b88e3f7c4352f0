#pragma once
// Keyboard and controller use of a menu canvas: arrow keys / d-pad move a visible focus between
// the buttons of the topmost open layer, Enter / controller A presses the focused one, Esc /
// controller B presses that layer's back button. Pointer users never see the focus frame; it
// shows from the first navigation key and hides again when the pointer is used.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vp {
class Button;
class RectTransform;
}  // namespace vp

struct FocusLayer {
  vp::Handle<vp::GameObject> panel;  // the layer counts while this object is active
  vp::Handle<vp::GameObject> back;   // pressed by Esc / B while this layer is on top
  vp::Handle<vp::GameObject> first;  // focused first when the layer opens
  void Serialize(vp::Fields& f) { f("panel", panel)("back", back)("first", first); }
};

class MenuFocus : public vp::Component {
 public:
  // Later layers lie over earlier ones; the first open one from the end is on top. With none
  // open, the whole canvas is the layer and `back` / `first` below apply.
  std::vector<FocusLayer> layers;
  vp::Handle<vp::GameObject> back;
  vp::Handle<vp::GameObject> first;
  vp::Handle<vp::RectTransform> highlight;  // the focus frame, a child of the canvas
  float padding = 12;                       // canvas units round the focused button

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  enum class Move { Up, Down, Left, Right };
  // What the keys do, reachable without input (tests).
  void Navigate(Move m);
  void Confirm();
  void Back();

  vp::Button* focused() const;
  // The buttons that can take the focus now, in hierarchy order.
  std::vector<vp::Button*> Candidates() const;
  // The top open layer (-1: the base).
  int TopLayer() const;

 private:
  void Focus(vp::Button* b);
  void Place();
  vp::GameObject* LayerRoot() const;
  bool PadDown(int button);

  vp::Handle<vp::Button> focused_;
  int layerOfFocus_ = -2;
  bool visible_ = false;
  bool padHeld_[6] = {};
};
