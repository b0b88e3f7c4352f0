#pragma once
// One icon of the more-games box: pressing it opens its store link through the platform's link
// opener (web addresses only).
#include <string>

#include "platform/core/Component.h"

class ButtonIconGame : public vp::Component {
 public:
  std::string linkClick;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void ButIconClick();

 private:
  bool wired_ = false;
};
