#pragma once
// The button a panel presses when the player confirms from the keyboard or a controller
// (Enter, Space, controller A): the play page presses the default button of the topmost open
// panel that has one.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DefaultButton : public vp::Component {
 public:
  vp::Handle<vp::GameObject> button;

  void Serialize(vp::Fields& f) override;
  // Presses the button when it is shown and can be pressed; false otherwise.
  bool Press() const;
};
