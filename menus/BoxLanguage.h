#pragma once
// The language box: one flag per shipped language; the chosen one is applied on confirm, and
// every open screen reads its texts again at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class BoxLanguage : public vp::Component {
 public:
  vp::Handle<vp::GameObject> containFlag;  // child 0 is the template flag
  vp::Handle<UIButton> btnConfirm, btnClose;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void ButFlagClick(const std::string& data);
  void ButConfirmClick();
  void ButCloseClick();
  const std::string& chosen() const { return codeConfirm; }

 private:
  std::string codeConfirm = "EN";
};
