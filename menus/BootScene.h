#pragma once
// The first scene's own step: once the persistent managers of the boot scene are up, go on to
// the menu.
#include <string>

#include "platform/core/Component.h"

class BootScene : public vp::Component {
 public:
  std::string nextScene = "Menu";
  void Serialize(vp::Fields& f) override;
  void Start() override;
};
