#pragma once
// The press-scale button of the menus: it grows to 1.2 times its size while pressed and runs
// exactly the actions it was set up with. Sits beside the engine's Button on the same object,
// which routes the pointer (and keyboard confirm) to it.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vp {
class Button;
class Transform;
}  // namespace vp

class UIButton : public vp::Component {
 public:
  vp::Transform* parent = nullptr;
  vp::Vec2 localScaleOld{1, 1};
  std::vector<std::function<void()>> ClickEvent;

  void Awake() override;
  void Start() override;

  // From now on a click runs exactly `action`.
  void SetUpEvent(std::function<void()> action);
  void ClearEvent();
  void ReturnParent();
  // What a click does.
  void Click();

  vp::Button* button() const;
};
